#include "qt/qt_window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "qt/qt_window.h"
#include "ui/design.h"

namespace qtui {

QtWindowSystem::~QtWindowSystem() {
  // Destroyed windows wait for an event loop that no longer runs.
  for (const QPointer<QWidget>& widget : widgets_) delete widget.data();
}

std::unique_ptr<ui::Window> QtWindowSystem::createWindow(const ui::ScreenDesign& design,
                                                         ui::WindowEvents& events) {
  std::erase_if(widgets_, [](const QPointer<QWidget>& widget) { return widget.isNull(); });
  auto window = std::make_unique<QtWindow>(design, events);
  widgets_.emplace_back(window->widget());
  return window;
}

ui::SizeTwips QtWindowSystem::screenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {size.width() * ui::kTwipsPerPixel, size.height() * ui::kTwipsPerPixel};
}

}  // namespace qtui
