#include "qt/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

namespace qtui {

void QtProgramEnd::end(ui::ExitStatus status) {
  ended_ = true;
  exitStatus_ = static_cast<int>(status);
  QCoreApplication::exit(exitStatus_);
}

RussianQtTexts::RussianQtTexts(QCoreApplication& app) {
  // One file, whatever the system's language; the translator takes itself off
  // the application when it goes.
  if (translator_.load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(&translator_);
  }
}

QuizProgram::QuizProgram(QApplication& app) : QuizProgram(app, Replacements{}) {}

QuizProgram::QuizProgram(QApplication& app, Replacements replacements)
    : qtTexts_(app),
      clock_(QLocale::system(), [] { return QDateTime::currentDateTime(); }),
      logic_(state_, windows_, end_,
             {replacements.dialogs ? *replacements.dialogs : dialogs_,
              replacements.clock ? *replacements.clock : clock_, random_, files_}) {
  // The program ends itself: when an unload leaves no screen, and on "Выход".
  app.setQuitOnLastWindowClosed(false);
  app.setApplicationName(QString::fromUtf8(ui::kApplicationTitle.data(),
                                           static_cast<qsizetype>(ui::kApplicationTitle.size())));
}

void QuizProgram::start() { logic_.start(); }

int QuizProgram::run() {
  // Leaving an event loop that has not started yet does nothing, so an end that
  // came before, such as the message of a fault, gives its status here.
  if (end_.ended()) return end_.exitStatus();
  return QApplication::exec();
}

}  // namespace qtui
