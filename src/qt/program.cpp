#include "qt/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

#include "qt/qt_clock.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_window_system.h"
#include "quiz/bank_file.h"
#include "screens/startup.h"
#include "ui/std_random.h"

namespace qtui {

void QtProgramEnd::end() {
  ended_ = true;
  QCoreApplication::exit(0);
}

RussianQtTexts::RussianQtTexts(QCoreApplication& app) {
  // One file, whatever the system's language; the translator takes itself off
  // the application when it goes.
  if (translator_.load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&translator_);
  }
}

int runQuiz(QApplication& app, const std::function<void()>& afterStart, ui::Dialogs* dialogs) {
  // The program ends itself: when an unload leaves no screen, and on "Выход".
  app.setQuitOnLastWindowClosed(false);
  app.setApplicationName(QStringLiteral("Квизор"));

  // The program and its windows go first, then the window system with any
  // leftover widgets, then Qt's Russian texts, all before the application.
  const RussianQtTexts qtTexts(app);
  QtWindowSystem windows;
  QtDialogs realDialogs;
  QtClock clock;
  ui::StdRandom random;
  quiz::BankFiles files;
  QtProgramEnd end;
  screens::Program program(windows, end, {dialogs ? *dialogs : realDialogs, clock, random, files});
  program.start();
  if (afterStart) afterStart();
  // Leaving an event loop that has not started yet does nothing.
  if (end.ended()) return 0;
  return app.exec();
}

}  // namespace qtui
