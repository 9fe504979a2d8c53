#pragma once

#include <QTranslator>

#include "qt/qt_clock.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_window_system.h"
#include "quiz/bank_file.h"
#include "quiz/quiz_state.h"
#include "screens/startup.h"
#include "ui/services.h"
#include "ui/std_random.h"

class QApplication;
class QCoreApplication;

namespace qtui {

// Ends the program by leaving the event loop with the exit status; the windows
// go with the window system afterwards.
class QtProgramEnd final : public ui::ProgramEnd {
 public:
  void end(ui::ExitStatus status) override;
  bool ended() const { return ended_; }
  int exitStatus() const { return exitStatus_; }

 private:
  bool ended_ = false;
  int exitStatus_ = 0;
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

// The whole program on Qt: the quiz state and the program's logic with its real
// windows, dialogs, clock, random numbers and files, and Qt's own texts in
// Russian: the one way the program is put together. It lives inside the
// application and goes before it.
class QuizProgram final {
 public:
  // Services that stand in for the real ones; a null one keeps the real one.
  struct Replacements {
    ui::Dialogs* dialogs = nullptr;
    ui::Clock* clock = nullptr;
  };

  explicit QuizProgram(QApplication& app);
  QuizProgram(QApplication& app, Replacements replacements);
  QuizProgram(const QuizProgram&) = delete;
  QuizProgram& operator=(const QuizProgram&) = delete;

  // Shows the title screen.
  void start();
  // Runs the event loop until the program ends, and gives its exit status.
  int run();

  // The window system, for the windows it built ahead and the pictures it
  // decoded: the only count of both, which the hand-over benchmark reports.
  const QtWindowSystem& windows() const { return windows_; }

 private:
  // Destroyed from the last up: the logic and its windows go first, then the
  // quiz state they worked on, then the window system with any leftover
  // widgets, then Qt's Russian texts, all before the application.
  RussianQtTexts qtTexts_;
  QtWindowSystem windows_;
  QtDialogs dialogs_;
  QtClock clock_;
  ui::StdRandom random_;
  quiz::BankFiles files_;
  QtProgramEnd end_;
  quiz::Module1 state_;
  screens::ProgramLogic logic_;
};

}  // namespace qtui
