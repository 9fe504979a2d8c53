#pragma once

#include <QTranslator>
#include <functional>

#include "ui/services.h"

class QApplication;
class QCoreApplication;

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

// Qt's own texts, such as the context menu of every text box, in Russian like
// all the program's texts, whatever the system's language, for as long as this
// lives. Where Qt's translation is not installed they stay in English.
class RussianQtTexts final {
 public:
  explicit RussianQtTexts(QCoreApplication& app);

 private:
  QTranslator translator_;
};

// Runs the quiz with its real windows, dialogs, clock, random numbers and files:
// the title screen first, then the event loop until the program ends.
// afterStart runs once, as soon as the title screen has been shown. Given
// dialogs take the place of the real ones.
int runQuiz(QApplication& app, const std::function<void()>& afterStart = {},
            ui::Dialogs* dialogs = nullptr);

}  // namespace qtui
