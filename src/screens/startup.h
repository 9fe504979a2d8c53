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

// The program's logic, no platform: the cycle of its four screens on the owner's quiz state.
class ProgramLogic {
 public:
  // The quiz state outlives the logic.
  ProgramLogic(quiz::Module1& state, ui::WindowSystem& windows, ui::ProgramEnd& programEnd,
               Services services);

  // Shows the title screen; nothing else runs until the participant acts on it.
  void start();

  // For the tests: to open a screen on a quiz state that the participant cannot
  // reach, and to reach the quiz screen's form-level tables, which no window shows.
  ui::ScreenCycle& cycle() { return cycle_; }

 private:
  quiz::Module1& state_;
  Services services_;
  ui::ScreenCycle cycle_;
};

}  // namespace screens
