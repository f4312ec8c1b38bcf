#pragma once
// The "Sandbox" scene: the editor of the sandbox's working level record.
namespace kw {

class ContentCatalog;

void BuildSandboxScene(ContentCatalog& content);

}  // namespace kw
