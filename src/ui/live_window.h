#pragma once

#include <memory>
#include <string_view>

#include "ui/control_states.h"
#include "ui/event_queue.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace ui {

// A shown screen's window together with the current state of its controls.
// Only changes reach the window system, and its events go to the event queue.
// The window owns the link with its screen: it makes both sides of it once the
// window is built and breaks both in close(); after that nothing passes.
class LiveWindow final : public WindowEvents {
 public:
  LiveWindow(Screen& screen, WindowSystem& system, EventQueue& events);
  ~LiveWindow() override;
  LiveWindow(const LiveWindow&) = delete;
  LiveWindow& operator=(const LiveWindow&) = delete;

  // The window shown for the screen: null until it is shown and once it is gone.
  static LiveWindow* of(const Screen& screen) { return screen.window_; }

  void setText(const ControlRef& control, std::string_view text);
  void setVisible(const ControlRef& control, bool visible);
  void setEnabled(const ControlRef& control, bool enabled);
  void setTimerRunning(const ControlRef& timer, bool running);
  bool clickable(const ControlRef& control) const;
  bool running(const ControlRef& timer) const;

  Window& window() { return *window_; }
  // The screen the window shows; null once the window is gone.
  Screen* screen() const { return screen_; }
  // The window is gone: the link breaks on both sides, and no operation and no
  // event passes any more.
  void close();

  void click(const ControlRef& control) override;
  void timer(const ControlRef& timer) override;
  void closeBox() override;

 private:
  EventQueue& events_;
  Screen* screen_ = nullptr;
  ControlStates states_;
  std::unique_ptr<Window> window_;
};

}  // namespace ui
