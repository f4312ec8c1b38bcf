#pragma once
// The editor's copies of the placeable items ("sandbox/<item>"): each the item's picture with
// the box the editor's pointer queries find it by, and its SandboxItem. The trench and the train
// are bound to the ground line; the trench alone keeps the spacing rule.
namespace kw {

void RegisterSandboxItemTemplates();

}  // namespace kw
