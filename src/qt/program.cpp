#include "qt/program.h"

#include <QCoreApplication>

namespace qtui {

void QtProgramEnd::end() {
  ended_ = true;
  QCoreApplication::exit(0);
}

}  // namespace qtui
