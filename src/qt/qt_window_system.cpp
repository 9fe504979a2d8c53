#include "qt/qt_window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "qt/qt_window.h"
#include "ui/design.h"

namespace qtui {

QtWindowSystem::QtWindowSystem() = default;

QtWindowSystem::~QtWindowSystem() {
  // Destroyed windows wait for an event loop that no longer runs.
  for (const QPointer<QWidget>& widget : widgets_) delete widget.data();
}

std::unique_ptr<QtWindow> QtWindowSystem::build(const ui::ScreenDesign& design) {
  std::erase_if(widgets_, [](const QPointer<QWidget>& widget) { return widget.isNull(); });
  auto window = std::make_unique<QtWindow>(design, context_);
  widgets_.emplace_back(window->widget());
  return window;
}

QtWindowSystem::Spare* QtWindowSystem::spareFor(const ui::ScreenDesign& design) {
  const auto found = std::find_if(spares_.begin(), spares_.end(),
                                  [&design](const Spare& s) { return s.design == &design; });
  return found != spares_.end() ? &*found : nullptr;
}

std::unique_ptr<ui::Window> QtWindowSystem::createWindow(const ui::ScreenDesign& design,
                                                         ui::WindowEvents& events) {
  Spare* spare = spareFor(design);
  std::unique_ptr<QtWindow> window =
      spare && spare->window ? std::move(spare->window) : build(design);
  window->bind(events);
  // The time after a window has painted is the time to replace its spare.
  if (FormWidget* form = window->widget()) form->whenPainted([this] { buildSparesLater(); });
  return window;
}

void QtWindowSystem::expect(const ui::ScreenDesign& design) {
  if (!spareFor(design)) spares_.push_back({&design, nullptr});
}

std::size_t QtWindowSystem::spareWindows() const {
  return static_cast<std::size_t>(std::count_if(
      spares_.begin(), spares_.end(), [](const Spare& s) { return s.window != nullptr; }));
}

void QtWindowSystem::buildSparesLater() {
  if (buildPending_) return;
  buildPending_ = true;
  QTimer::singleShot(0, &builds_, [this] { buildOneSpare(); });
}

// One window at a time, so that the participant's clicks and the timers have
// their turn between two builds.
void QtWindowSystem::buildOneSpare() {
  buildPending_ = false;
  const auto missing = std::find_if(spares_.begin(), spares_.end(),
                                    [](const Spare& s) { return s.window == nullptr; });
  if (missing == spares_.end()) return;
  missing->window = build(*missing->design);
  // Creating the native window is a good part of showing one.
  missing->window->createNative();
  buildSparesLater();
}

ui::SizeTwips QtWindowSystem::screenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {size.width() * ui::kTwipsPerPixel, size.height() * ui::kTwipsPerPixel};
}

}  // namespace qtui
