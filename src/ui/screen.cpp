/*
 * Passes what a screen's handlers ask for to its window or to the screen cycle. The window link is
 * tested on every call, since a handler may run on after unloading its own screen; requests to the
 * cycle need no window.
 */
#include "ui/screen.h"

#include "ui/live_window.h"
#include "ui/screen_cycle.h"

namespace ui {

void Screen::setText(const ControlRef& control, std::string_view text) {
  if (window_) window_->setText(control, text);
}

void Screen::show(const ControlRef& control) {
  if (window_) window_->setVisible(control, true);
}

void Screen::hide(const ControlRef& control) {
  if (window_) window_->setVisible(control, false);
}

void Screen::enable(const ControlRef& control) {
  if (window_) window_->setEnabled(control, true);
}

void Screen::disable(const ControlRef& control) {
  if (window_) window_->setEnabled(control, false);
}

void Screen::start(const ControlRef& timer) {
  if (window_) window_->setTimerRunning(timer, true);
}

void Screen::stop(const ControlRef& timer) {
  if (window_) window_->setTimerRunning(timer, false);
}

SizeTwips Screen::screenSize() const { return cycle_.screenSize(); }

// Without a window the size is 0 by 0 twips.
SizeTwips Screen::windowSize() const {
  return window_ ? window_->window().outerSize() : SizeTwips{};
}

void Screen::moveWindow(float left, float top) {
  if (window_) window_->window().moveTo(left, top);
}

void Screen::unloadMe() { cycle_.unload(*this); }

// The registry retires the instance rather than freeing it, so the calling handler can still
// return into a living object.
void Screen::dropInstance() { cycle_.drop(id_); }

void Screen::showScreen(ScreenId screen) { cycle_.show(screen); }

void Screen::endProgram() { cycle_.endProgram(); }

}  // namespace ui
