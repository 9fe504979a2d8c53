/*
 * Stands between a screen and its platform window, passing on changes and queueing what the window
 * reports. Each setter first checks that the link still stands, then compares with the recorded
 * state, and only then records the new value and calls the window. Clicks, ticks and the close box
 * are handed to the queue, which decides when they run.
 */
#include "ui/live_window.h"

#include <string>

namespace ui {

LiveWindow::LiveWindow(Screen& screen, WindowSystem& system, EventQueue& events)
    : events_(events),
      states_(screen.design()),
      window_(system.createWindow(screen.design(), *this)) {
  // The link is made last, so a createWindow that throws leaves the screen without a pointer to a
  // half-built object.
  screen_ = &screen;
  screen.window_ = this;
}

LiveWindow::~LiveWindow() { close(); }

void LiveWindow::close() {
  // Makes a second call harmless: the destructor calls close() again after an explicit close, and
  // destroy() must run once. Both pointers are cleared before it, so a setter reached during
  // destruction does nothing.
  if (!screen_) return;
  screen_->window_ = nullptr;
  screen_ = nullptr;
  window_->destroy();
}

void LiveWindow::setText(const ControlRef& control, std::string_view text) {
  if (!screen_) return;
  ControlStates::State& s = states_.at(control);
  // A text box may show what the participant typed into it, so its text is
  // always set; a caption is set only when it changes.
  if (s.text == text && s.kind != ControlKind::TextBox) return;
  s.text = text;
  window_->setText(control, text);
}

void LiveWindow::setVisible(const ControlRef& control, bool visible) {
  if (!screen_) return;
  ControlStates::State& s = states_.at(control);
  if (s.visible == visible) return;
  s.visible = visible;
  window_->setVisible(control, visible);
}

void LiveWindow::setEnabled(const ControlRef& control, bool enabled) {
  if (!screen_) return;
  ControlStates::State& s = states_.at(control);
  if (s.enabled == enabled) return;
  s.enabled = enabled;
  window_->setEnabled(control, enabled);
}

void LiveWindow::setTimerRunning(const ControlRef& timer, bool running) {
  if (!screen_) return;
  ControlStates::State& s = states_.at(timer);
  if (s.running == running) return;
  s.running = running;
  window_->setTimerRunning(timer, running);
}

bool LiveWindow::clickable(const ControlRef& control) const {
  // Uses find rather than at, so a control the design lacks gives false instead of an exception.
  const ControlStates::State* s = states_.find(control);
  return screen_ && s && s->visible && s->enabled;
}

bool LiveWindow::running(const ControlRef& timer) const {
  const ControlStates::State* s = states_.find(timer);
  return screen_ && s && s->running;
}

void LiveWindow::click(const ControlRef& control) {
  events_.deliver({this, WindowEvent::Kind::Click, control});
}

void LiveWindow::timer(const ControlRef& timer) {
  events_.deliver({this, WindowEvent::Kind::Timer, timer});
}

void LiveWindow::closeBox() { events_.deliver({this, WindowEvent::Kind::CloseBox, {}}); }

}  // namespace ui
