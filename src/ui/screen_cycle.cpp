/*
 * Runs each show and unload through the event queue and turns window events into handler calls.
 * Screens and windows that go are only retired, because their handlers may still be on the call
 * stack, and settled() frees them. Once the queue is stopped, show, unload and event handling do
 * nothing.
 */
#include "ui/screen_cycle.h"

#include <memory>
#include <utility>

#include "ui/live_window.h"

namespace ui {

ScreenCycle::ScreenCycle(WindowSystem& windows, Dialogs& dialogs, ProgramEnd& programEnd)
    : windows_(windows), programEnd_(programEnd), events_(*this, dialogs) {}

void ScreenCycle::define(ScreenId id, Factory factory) { registry_.define(id, std::move(factory)); }

void ScreenCycle::expect(const ScreenDesign& design) { windows_.expect(design); }

void ScreenCycle::show(ScreenId id) {
  events_.run([&] {
    if (ended()) return;
    Screen* instance = registry_.instance(id);
    Screen& screen = instance ? *instance : registry_.make(id, *this);
    if (LiveWindow* shown = LiveWindow::of(screen)) {
      shown->window().display();
      return;
    }
    // The window is registered before Form_Load runs, so the handler can already change its
    // controls.
    registry_.add(std::make_unique<LiveWindow>(screen, windows_, events_));
    screen.Form_Load();
    // Looked up again because Form_Load may have unloaded this screen or ended the program.
    LiveWindow* shown = LiveWindow::of(screen);
    if (shown && !ended()) shown->window().display();
  });
}

void ScreenCycle::unload(Screen& screen) {
  events_.run([&] {
    LiveWindow* window = LiveWindow::of(screen);
    if (!window || ended()) return;
    if (!registry_.retire(*window)) return;  // its Unload handler is already running
    {
      // The controls stay usable while the Unload handler runs; afterwards the
      // window is gone, even when the handler fails.
      struct Close {
        LiveWindow& window;
        ~Close() { window.close(); }
      } close{*window};
      screen.Form_Unload();
    }
    // The handler may have dropped this instance and shown the same id again; comparing pointers
    // spares the new one.
    if (registry_.instance(screen.id()) == &screen) registry_.drop(screen.id());
    // The window retired above no longer counts, so a handler that showed another screen keeps the
    // program going.
    if (registry_.liveWindows() == 0 && !ended()) endProgram();
  });
}

void ScreenCycle::drop(ScreenId id) { registry_.drop(id); }

void ScreenCycle::endProgram() { end(ExitStatus::Success); }

void ScreenCycle::endAfterError() { end(ExitStatus::Failure); }

void ScreenCycle::end(ExitStatus status) {
  if (ended()) return;
  // Stopping comes first: ended() is then true, and a nested end() returns without replacing the
  // status.
  events_.stop();
  registry_.retireAll();
  programEnd_.end(status);
}

Screen* ScreenCycle::instance(ScreenId id) const { return registry_.instance(id); }

SizeTwips ScreenCycle::screenSize() const { return windows_.screenSize(); }

void ScreenCycle::handle(const WindowEvent& event) {
  Screen* screen = event.window->screen();
  if (!screen || ended()) return;
  switch (event.kind) {
    case WindowEvent::Kind::Click:
      // Checked on handling, as an earlier handler may have changed the control.
      if (event.window->clickable(event.control)) screen->Click(event.control);
      break;
    case WindowEvent::Kind::Timer:
      if (event.window->running(event.control)) screen->Timer(event.control);
      break;
    case WindowEvent::Kind::CloseBox:
      unload(*screen);
      break;
  }
}

void ScreenCycle::settled() { registry_.freeRetired(); }

}  // namespace ui
