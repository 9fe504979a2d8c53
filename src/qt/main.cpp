#include <QApplication>
#include <QString>

#include "qt/program.h"
#include "qt/qt_clock.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_window_system.h"
#include "quiz/bank_file.h"
#include "screens/startup.h"
#include "ui/std_random.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The program ends itself: when an unload leaves no screen, and on "Выход".
  app.setQuitOnLastWindowClosed(false);
  app.setApplicationName(QStringLiteral("Квизор"));

  // Declared after the application, so that they go before it: the program
  // and its windows first, then the window system with any leftover widgets.
  qtui::QtWindowSystem windows;
  qtui::QtDialogs dialogs;
  qtui::QtClock clock;
  ui::StdRandom random;
  quiz::BankFiles files;
  qtui::QtProgramEnd end;
  screens::Program program(windows, end, {dialogs, clock, random, files});
  program.start();
  // Leaving an event loop that has not started yet does nothing.
  if (end.ended()) return 0;
  return app.exec();
}
