#pragma once
// What the game asks of the program that runs it. The loop that drives the engine (the window
// loop, the headless runner) reads QuitRequested after every frame and stops; nothing else does,
// so a request in a test changes nothing until the test reads or clears it.
namespace kw {

class Application {
 public:
  static void Quit();
  static bool QuitRequested();
  static void ClearQuitRequest();
};

}  // namespace kw
