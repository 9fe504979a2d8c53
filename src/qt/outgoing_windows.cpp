#include "qt/outgoing_windows.h"

#include <QTimer>

namespace qtui {

namespace {

// How long an outgoing window waits, at most, for the next one to paint.
constexpr int kOutgoingWindowLingersMs = 100;

void removeWindow(QWidget* window) {
  window->hide();
  // The window may be in the middle of delivering one of its own events.
  window->deleteLater();
}

}  // namespace

void OutgoingWindows::leave(QWidget* window) {
  if (!window->isVisible()) {
    removeWindow(window);
    return;
  }
  windows_.emplace_back(window);
  QTimer::singleShot(kOutgoingWindowLingersMs, window, [this, window] {
    std::erase(windows_, window);
    removeWindow(window);
  });
}

void OutgoingWindows::firstPainted(QWidget& window) {
  if (!windows_.empty()) QTimer::singleShot(0, &window, [this] { removeAll(); });
}

void OutgoingWindows::removeAll() {
  std::vector<QPointer<QWidget>> windows;
  windows.swap(windows_);
  for (const QPointer<QWidget>& window : windows) {
    if (window) removeWindow(window);
  }
}

}  // namespace qtui
