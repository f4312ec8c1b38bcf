/*
 * A quit request is one process-wide flag, which stays set until it is cleared.
 */
#include "platform/core/application.h"

namespace kw {

namespace {
bool quitRequested = false;
}  // namespace

void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ClearQuitRequest() { quitRequested = false; }

}  // namespace kw
