// Anchors the game library so it exists before any subsystem has sources.
namespace kw {
const char* GameLibraryName() { return "kestrowan_game"; }
}  // namespace kw
