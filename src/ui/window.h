#pragma once

#include <memory>
#include <string_view>

#include "ui/design.h"

namespace ui {

struct SizeTwips {
  int width = 0;
  int height = 0;
};

// What a window reports to the program: clicks, timer ticks and its close box.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void click(const ControlRef& control) = 0;
  virtual void timer(const ControlRef& timer) = 0;
  virtual void closeBox() = 0;
};

// One screen's window as the window system renders it. The program only ever
// changes what differs from the control's current state, and never touches a
// window after destroy().
class Window {
 public:
  virtual ~Window() = default;
  virtual void setText(const ControlRef& control, std::string_view text) = 0;
  virtual void setVisible(const ControlRef& control, bool visible) = 0;
  virtual void setEnabled(const ControlRef& control, bool enabled) = 0;
  virtual void setTimerRunning(const ControlRef& timer, bool running) = 0;

  // Displays the window without waiting for it: centred on the screen, unless
  // the program has moved it before.
  virtual void display() = 0;
  // Removes the window with its controls and timers. No event follows.
  virtual void destroy() = 0;

  // The window's outer size, frame and caption included.
  virtual SizeTwips outerSize() const = 0;
  // Moves the outer top left corner; the size stays.
  virtual void moveTo(float left, float top) = 0;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // A window for the design, every control in its design state, not yet shown.
  virtual std::unique_ptr<Window> createWindow(const ScreenDesign& design,
                                               WindowEvents& events) = 0;
  // A hint: the program will ask for windows of this design again and again.
  // The window system may use it, say to build one ahead when it has nothing
  // else to do, or ignore it. The design lives as long as the window system.
  virtual void expect(const ScreenDesign& /*design*/) {}
  virtual SizeTwips screenSize() const = 0;
};

}  // namespace ui
