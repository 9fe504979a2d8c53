/*
 * Runs the quiz, with the application built first and destroyed last.
 */
#include <QApplication>

#include "qt/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qtui::QuizProgram program(app);
  program.start();
  return program.run();
}
