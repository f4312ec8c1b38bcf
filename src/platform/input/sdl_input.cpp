/*
 * Turns SDL events into InputState queue calls, merging mouse and touch into one pointer. The
 * first finger down owns that pointer until it lifts, which _fingerDown and _finger remember from
 * one call to the next, so events have to be fed in the order they came. Event kinds not handled
 * here are dropped.
 */
#include "platform/input/sdl_input.h"

#include <string>

#include "platform/input/input.h"

namespace kw {

void SdlInputFeed::Feed(InputState& input, const SDL_Event& e, int w, int h) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as fingers
      input.QueuePointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      Vector2 p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        input.QueuePointerDown(p);
      } else {
        input.QueuePointerUp(p);
      }
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: x = 0.5 with w = 1080 becomes 540.
      Vector2 p{e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)};
      if (e.type == SDL_FINGERDOWN) {
        // A further finger is ignored, and its motion and lift then fail the id check below. If
        // the first lifts, one still resting does not take over; only a new touch does.
        if (_fingerDown) return;
        _fingerDown = true;
        _finger = e.tfinger.fingerId;
        input.QueuePointerDown(p);
      } else if (_fingerDown && e.tfinger.fingerId == _finger) {
        if (e.type == SDL_FINGERUP) {
          _fingerDown = false;
          input.QueuePointerUp(p);
        } else {
          input.QueuePointerMove(p);
        }
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // As the system gives them: with "natural" scrolling the system has flipped them already,
      // and lists should follow the player's choice.
      input.QueueWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    }
    case SDL_DROPFILE:
      // SDL hands over the path (UTF-8) for us to free.
      if (e.drop.file) {
        // Copied before SDL_free releases the buffer; the u8string below makes path read the bytes
        // as UTF-8 on each platform.
        const std::string utf8 = e.drop.file;
        SDL_free(e.drop.file);
        input.QueueDroppedFile(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())));
      }
      break;
    case SDL_TEXTINPUT: input.QueueText(e.text.text); break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        // Key repeats pass through here, so a held key is queued again and again.
        case SDLK_BACKSPACE: input.QueueKey(Key::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.QueueKey(Key::Return); break;
        case SDLK_ESCAPE:
          if (!e.key.repeat) input.QueueKey(Key::Escape);  // one step back per press
          break;
        case SDLK_LEFT: input.QueueKey(Key::Left); break;
        case SDLK_RIGHT: input.QueueKey(Key::Right); break;
        case SDLK_DELETE: input.QueueKey(Key::Delete); break;
        case SDLK_HOME: input.QueueKey(Key::Home); break;
        case SDLK_END: input.QueueKey(Key::End); break;
        default: break;
      }
      break;
    default: break;
  }
}

}  // namespace kw
