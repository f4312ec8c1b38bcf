#pragma once
// The folder --data-dir names, made ready before anything is stored in it.
#include <filesystem>
#include <string>

namespace kw {

// Creates the folder when missing; false with *error saying why when it is not a folder or
// cannot be made, so the run stops before play instead of losing every save.
bool PrepareDataDir(const std::filesystem::path& dir, std::string* error);

}  // namespace kw
