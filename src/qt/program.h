#pragma once

#include <functional>

#include "ui/services.h"

class QApplication;

namespace qtui {

// Ends the program by leaving the event loop; the windows go with the window
// system afterwards.
class QtProgramEnd final : public ui::ProgramEnd {
 public:
  void end() override;
  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

// Runs the quiz with its real windows, dialogs, clock, random numbers and files:
// the title screen first, then the event loop until the program ends.
// afterStart runs once, as soon as the title screen has been shown. Given
// dialogs take the place of the real ones.
int runQuiz(QApplication& app, const std::function<void()>& afterStart = {},
            ui::Dialogs* dialogs = nullptr);

}  // namespace qtui
