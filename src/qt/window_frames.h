#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <cstdint>

class QWidget;

namespace qtui {

// What the window manager puts around the program's windows: caption and
// border. It is known for sure only once the window manager has framed a
// window; all the program's windows wear the same frame, so what one of them
// wore stands in for a window not framed yet. A position is always that of the
// frame's top left corner, as the screens count it.
class WindowFrames {
 public:
  // The frame of this window: its own once it has been framed, else the one
  // the program's windows wear.
  QMargins of(const QWidget& window);
  // Learns the frame from a window the window manager has framed.
  void learnFrom(const QWidget& window);

  // Before any window has been framed: asks the window manager now what frame
  // it will give this window, so that the answer is there by the time the
  // window is placed. Only the first window asks, and only where the window
  // manager answers such a question (X11 window managers do).
  void askAhead(QWidget& window);

  // Where the window's client area goes for its frame to stand at frameTopLeft.
  QPoint clientPosition(const QWidget& window, QPoint frameTopLeft);
  // The window's outer size, frame and caption included.
  QSize outerSize(const QWidget& window);

 private:
  QMargins answer();

  enum class Question { NotAsked, Pending, Done };
  QMargins known_;
  Question question_ = Question::NotAsked;
  std::uintptr_t askedFor_ = 0;    // the native window whose frame was asked for
  std::uint32_t extentsAtom_ = 0;  // the property that carries the answer
};

}  // namespace qtui
