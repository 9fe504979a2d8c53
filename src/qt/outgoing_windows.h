#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace qtui {

// The windows on their way out. A window that the program has left stays on
// screen, silent, until the next window has painted itself: the participant
// sees the next screen as soon as it can be drawn, and the old one goes right
// after. A window that no other follows goes by itself a moment later. The
// windows it is told of wait in their own names, so they go before it does.
class OutgoingWindows final {
 public:
  OutgoingWindows() = default;
  OutgoingWindows(const OutgoingWindows&) = delete;
  OutgoingWindows& operator=(const OutgoingWindows&) = delete;

  // The program has left this window: it goes now if it is not on screen,
  // otherwise once the next window has painted, or a moment later.
  void leave(QWidget* window);
  // A window has painted for the first time: once that paint has reached the
  // screen, the windows left before it go.
  void firstPainted(QWidget& window);

 private:
  void removeAll();

  std::vector<QPointer<QWidget>> windows_;
};

}  // namespace qtui
