// SDL events as the engine's input reads them: the wheel, keys and dropped files.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

namespace kw {
namespace {

// The default which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks the events SDL
// makes up from touches.
SDL_Event Wheel(int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.x = x;
  e.wheel.y = y;
  e.wheel.direction = direction;
  e.wheel.which = which;
  return e;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(SdlInput, TheWheelSumsItsNotchesForOneFrame) {
  InputState input;
  SdlInputFeed feed;
  feed.Feed(input, Wheel(0, 1), 100, 100);
  feed.Feed(input, Wheel(0, 2), 100, 100);
  feed.Feed(input, Wheel(-1, 0, SDL_MOUSEWHEEL_FLIPPED), 100, 100);  // "natural" scrolling: as given
  feed.Feed(input, Wheel(0, 5, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), 100, 100);  // a touch pad's copy
  // Fed events gather until BeginFrame publishes them, so it has to run before the first read.
  input.BeginFrame();
  // x is the flipped -1 taken without negating it; y is 1 + 2, with the touch event's 5 left out.
  EXPECT_EQ(input.WheelDelta(), (Vector2{-1, 3}));
  input.BeginFrame();
  EXPECT_EQ(input.WheelDelta(), (Vector2{0, 0}));
}

// Repeats are handled per key: Escape's is dropped, so one long hold cannot act as several
// presses, while Backspace's still counts.
TEST(SdlInput, EscapeHeldDownIsOnePress) {
  InputState input;
  SdlInputFeed feed;
  feed.Feed(input, KeyDown(SDLK_ESCAPE, false), 100, 100);
  feed.Feed(input, KeyDown(SDLK_ESCAPE, true), 100, 100);
  feed.Feed(input, KeyDown(SDLK_BACKSPACE, true), 100, 100);  // repeats, for editing
  input.BeginFrame();
  int escapes = 0, backspaces = 0;
  for (Key k : input.KeysPressed()) {
    escapes += k == Key::Escape;
    backspaces += k == Key::Backspace;
  }
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(backspaces, 1);
}

// Each event carries its own heap copy of the path, so feed it exactly once; a second feed would
// free the same memory again.
SDL_Event Drop(const char* path) {
  SDL_Event e{};
  e.type = SDL_DROPFILE;
  e.drop.file = SDL_strdup(path);  // the feed frees it, as SDL's own
  return e;
}

TEST(SdlInput, DroppedFilesShowForOneFrameInTheOrderDropped) {
  InputState input;
  SdlInputFeed feed;
  feed.Feed(input, Drop("/tmp/a.kwlevel"), 100, 100);
  feed.Feed(input, Drop("/tmp/C\xc3\xb4te 304.kwlevel"), 100, 100);
  input.BeginFrame();
  ASSERT_EQ(input.FilesDropped().size(), 2u);
  EXPECT_EQ(input.FilesDropped()[0], std::filesystem::path("/tmp/a.kwlevel"));
  // Compared as UTF-8, the encoding SDL uses for paths, so the result does not depend on the
  // platform's native path encoding.
  EXPECT_TRUE(input.FilesDropped()[1].filename().u8string() == u8"C\u00f4te 304.kwlevel");
  input.BeginFrame();
  EXPECT_TRUE(input.FilesDropped().empty());
}

}  // namespace
}  // namespace kw
