#include <QApplication>

#include "qt/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return qtui::runQuiz(app);
}
