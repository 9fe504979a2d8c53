#pragma once

// The program's windows found as the tests and the benchmarks look for them:
// the top-level widgets, by their form's name and whether they are on screen.

#include <QApplication>
#include <QLatin1String>
#include <QWidget>
#include <vector>

namespace qt_testing {

enum class Showing { Shown, Hidden, Any };

// Any name: every top-level widget, dialogs included.
inline constexpr const char* kAnyForm = nullptr;

// The top-level widgets named after the form, in the order Qt lists them. The
// hidden ones of a form are the windows built ahead that nobody has been
// handed yet.
inline std::vector<QWidget*> topLevelForms(const char* form, Showing showing) {
  std::vector<QWidget*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (form && widget->objectName() != QLatin1String(form)) continue;
    if (showing == Showing::Shown && !widget->isVisible()) continue;
    if (showing == Showing::Hidden && widget->isVisible()) continue;
    found.push_back(widget);
  }
  return found;
}

}  // namespace qt_testing
