#pragma once

#include "quiz/quiz_state.h"
#include "ui/screen_cycle.h"
#include "ui/services.h"
#include "ui/window.h"

namespace screens {

// The platform services that the screens use.
struct Services {
  ui::Dialogs& dialogs;
  ui::Clock& clock;
  ui::Random& random;
  ui::FileOpener& files;
};

// The whole program: the quiz state and the screen cycle with its four screens.
class Program {
 public:
  Program(ui::WindowSystem& windows, ui::ProgramEnd& programEnd, Services services);

  // Shows the title screen; nothing else runs until the participant acts on it.
  void start();

  quiz::Module1& state() { return state_; }
  const quiz::Module1& state() const { return state_; }
  ui::ScreenCycle& cycle() { return cycle_; }

 private:
  quiz::Module1 state_;
  Services services_;
  ui::ScreenCycle cycle_;
};

}  // namespace screens
