// --check-save FILE: the save file loaded as the game loads it, its problems printed by the log,
// then what it holds. Nothing is written: not the file, not the data dir, not the log file.
#include <cstdio>

#include "app/app_modes.h"
#include "battle/game_content.h"
#include "core/game_run.h"
#include "core/save_check.h"
#include "platform/log/log.h"

namespace kw {

int RunCheckSave(const AppOptions& options, const std::filesystem::path& assetsDir) {
  InitLogging("kestrowan", "", true);
  GameRun run;  // loading the content names its templates
  auto content = LoadGameContent(assetsDir);
  if (!content) {
    std::fprintf(stderr, "kestrowan: invalid content: %s\n", content.Error.c_str());
    return 1;
  }
  SaveCheckResult result = CheckSaveFile(*content.Catalog, options.checkSave);
  for (const std::string& line : result.Summary) std::printf("%s\n", line.c_str());
  if (result.Clean()) std::printf("%s: loads cleanly\n", options.checkSave.c_str());
  else
    std::printf("%s: %zu problem%s\n", options.checkSave.c_str(), result.Problems.size(),
                result.Problems.size() == 1 ? "" : "s");
  return result.Clean() ? 0 : 1;
}

}  // namespace kw
