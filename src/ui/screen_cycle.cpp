/*
 * Owns the screens and their windows and runs their handlers one at a time. A window reports an
 * event to its LiveWindow, which passes it to deliver; that runs it through guarded, or queues it
 * while another handler runs. Handlers call back into show, unload, drop and endProgram, which
 * work inside the current step. What they remove is parked in the retired lists, since its code
 * may still be on the stack, and is freed when the outermost guarded call finishes.
 */
#include "ui/screen_cycle.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/runtime_error.h"

namespace ui {

namespace {

// The enumerator's value is the array index, from 0 for Form1 to 3 for Form5. A fifth id would
// need larger factories_ and instances_ arrays.
std::size_t slot(ScreenId id) { return static_cast<std::size_t>(id); }

}  // namespace

// --- LiveWindow -------------------------------------------------------------

LiveWindow::LiveWindow(ScreenCycle& cycle, Screen& screen, WindowSystem& system)
    : cycle_(cycle), screen_(&screen) {
  const ScreenDesign& design = screen.design();
  states_.reserve(design.controls.size());
  // The copy starts in the design state, as the new window does, so the setters can tell a real
  // change from a repeated one. Timers start as not running.
  for (const ControlDesign& c : design.controls) {
    states_.push_back(State{c.ref(), c.kind, std::string(c.text), c.visible, c.enabled, false});
  }
  window_ = system.createWindow(design, *this);
}

LiveWindow::~LiveWindow() { close(); }

LiveWindow::State* LiveWindow::find(const ControlRef& control) {
  for (State& s : states_) {
    if (s.ref == control) return &s;
  }
  throw std::logic_error(std::string(screen_ ? screen_->design().form : "") + " has no control " +
                         describe(control));
}

// An unknown control gives null here, so clickable and running answer false. The other lookup
// throws, which ends the program through guarded.
const LiveWindow::State* LiveWindow::find(const ControlRef& control) const {
  for (const State& s : states_) {
    if (s.ref == control) return &s;
  }
  return nullptr;
}

void LiveWindow::setText(const ControlRef& control, std::string_view text) {
  if (!screen_) return;
  State* s = find(control);
  // A text box may show what the participant typed into it, so its text is
  // always set; a caption is set only when it changes.
  if (s->text == text && s->kind != ControlKind::TextBox) return;
  s->text = text;
  window_->setText(control, text);
}

void LiveWindow::setVisible(const ControlRef& control, bool visible) {
  if (!screen_) return;
  State* s = find(control);
  if (s->visible == visible) return;
  s->visible = visible;
  window_->setVisible(control, visible);
}

void LiveWindow::setEnabled(const ControlRef& control, bool enabled) {
  if (!screen_) return;
  State* s = find(control);
  if (s->enabled == enabled) return;
  s->enabled = enabled;
  window_->setEnabled(control, enabled);
}

void LiveWindow::setTimerRunning(const ControlRef& timer, bool running) {
  if (!screen_) return;
  State* s = find(timer);
  if (s->running == running) return;
  s->running = running;
  window_->setTimerRunning(timer, running);
}

bool LiveWindow::clickable(const ControlRef& control) const {
  const State* s = find(control);
  return screen_ && s && s->visible && s->enabled;
}

bool LiveWindow::running(const ControlRef& timer) const {
  const State* s = find(timer);
  return screen_ && s && s->running;
}

void LiveWindow::close() {
  if (!screen_) return;
  // Cleared first, so a second close, such as the destructor's after an unload, does not destroy
  // the window again.
  screen_ = nullptr;
  window_->destroy();
}

void LiveWindow::click(const ControlRef& control) {
  cycle_.deliver({this, ScreenCycle::EventKind::Click, control});
}

void LiveWindow::timer(const ControlRef& timer) {
  cycle_.deliver({this, ScreenCycle::EventKind::Timer, timer});
}

void LiveWindow::closeBox() { cycle_.deliver({this, ScreenCycle::EventKind::CloseBox, {}}); }

// --- ScreenCycle ------------------------------------------------------------

ScreenCycle::ScreenCycle(WindowSystem& windows, Dialogs& dialogs, ProgramEnd& programEnd)
    : windows_(windows), dialogs_(dialogs), programEnd_(programEnd) {}

ScreenCycle::~ScreenCycle() {
  // The windows go first: none of them may report to a screen being destroyed.
  for (auto& live : live_) live->close();
  live_.clear();
  retiredWindows_.clear();
}

void ScreenCycle::define(ScreenId id, Factory factory) {
  factories_[slot(id)] = std::move(factory);
}

// At depth 0 this runs the work, then the queued events in order of arrival, then frees what was
// retired. In a nested call it only runs the work, so a failure unwinds through the calling
// handlers and is reported once, by the outermost step.
template <class F>
void ScreenCycle::guarded(F&& work) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  };
  auto run = [this](auto&& step) {
    // Declared outside the try block, so the depth still counts while the error dialog is open:
    // events arriving then are queued, and endProgram discards them.
    Depth inside(depth_);
    try {
      step();
    } catch (const std::exception& error) {
      // No handler of the program arms failure handling: the platform's
      // course is the error message, then the end of the program.
      if (!ended_) {
        dialogs_.showError(error.what());
        endProgram();
      }
    }
  };
  if (depth_ > 0) {
    work();
    return;
  }
  run(work);
  while (!pending_.empty() && !ended_) {
    // Copied and removed before it is handled, because the handler may add to the queue or clear
    // it.
    Event next = pending_.front();
    pending_.pop_front();
    run([&] { handle(next); });
  }
  // Queued events hold bare LiveWindow pointers, so none may outlast the windows freed next.
  pending_.clear();
  collectRetired();
}

void ScreenCycle::show(ScreenId id) {
  guarded([&] {
    if (ended_) return;
    std::unique_ptr<Screen>& instance = instances_[slot(id)];
    if (instance && instance->loaded()) {
      instance->window_->window().display();
      return;
    }
    if (!instance) {
      if (!factories_[slot(id)]) throw std::logic_error("no factory for a screen");
      instance = factories_[slot(id)](*this);
    }
    // Refers to the object, not the slot: Form_Load may drop the instance, which empties the slot
    // but only retires the screen.
    Screen& screen = *instance;
    auto live = std::make_unique<LiveWindow>(*this, screen, windows_);
    // Set before Form_Load, so that handler can already change controls and move the window before
    // it is displayed.
    screen.window_ = live.get();
    live_.push_back(std::move(live));
    screen.Form_Load();
    // The Load handler may have unloaded its own screen or ended the program; then there is no
    // window to display.
    if (screen.loaded() && !ended_) screen.window_->window().display();
  });
}

void ScreenCycle::unload(Screen& screen) {
  guarded([&] {
    LiveWindow* live = screen.window_;
    if (!live || ended_) return;
    auto it =
        std::find_if(live_.begin(), live_.end(), [&](const auto& w) { return w.get() == live; });
    if (it == live_.end()) return;  // its Unload handler is already running
    LiveWindow* window = it->get();
    // Taken out of live_ before the handler runs, so a repeated unload from inside it finds
    // nothing, and the check for a last window below counts only other windows.
    retiredWindows_.push_back(std::move(*it));
    live_.erase(it);
    {
      // The controls stay usable while the Unload handler runs; afterwards the
      // window is gone, even when the handler fails.
      struct Remove {
        Screen& screen;
        LiveWindow* window;
        ~Remove() {
          window->close();
          screen.window_ = nullptr;
        }
      } remove{screen, window};
      screen.Form_Unload();
    }
    // The handler may have dropped this instance and even shown a new one with the same id, which
    // must stay.
    if (instances_[slot(screen.id())].get() == &screen) drop(screen.id());
    // If Form_Unload showed another screen, live_ holds that window and the program goes on. If it
    // showed none and no other window is open, this was the last one.
    if (live_.empty() && !ended_) endProgram();
  });
}

void ScreenCycle::drop(ScreenId id) {
  if (instances_[slot(id)]) retire(std::move(instances_[slot(id)]));
}

void ScreenCycle::endProgram() {
  if (ended_) return;
  // Set before the teardown, so that show, unload and deliver do nothing from here on.
  ended_ = true;
  pending_.clear();
  for (auto& live : live_) {
    // The handler that asked for the end may still have lines to run; with window_ null, its
    // control operations do nothing.
    if (Screen* screen = live->screen()) screen->window_ = nullptr;
    live->close();
    retiredWindows_.push_back(std::move(live));
  }
  live_.clear();
  for (auto& instance : instances_) {
    if (instance) retire(std::move(instance));
  }
  programEnd_.end();
}

Screen* ScreenCycle::instance(ScreenId id) const { return instances_[slot(id)].get(); }

std::size_t ScreenCycle::liveWindows() const { return live_.size(); }

void ScreenCycle::deliver(const Event& event) {
  if (ended_) return;
  if (depth_ > 0) {
    // One event at a time: what comes due while a handler runs waits for it.
    pending_.push_back(event);
    return;
  }
  guarded([&] { handle(event); });
}

// The control's state is checked now, not when the event came in. If two clicks arrive and the
// first one's handler disables the button, the second is ignored. An event whose window has closed
// meanwhile finds no screen.
void ScreenCycle::handle(const Event& event) {
  Screen* screen = event.window->screen();
  if (!screen || ended_) return;
  switch (event.kind) {
    case EventKind::Click:
      if (event.window->clickable(event.control)) screen->Click(event.control);
      break;
    case EventKind::Timer:
      if (event.window->running(event.control)) screen->Timer(event.control);
      break;
    case EventKind::CloseBox:
      unload(*screen);
      break;
  }
}

void ScreenCycle::retire(std::unique_ptr<Screen> screen) {
  retiredScreens_.push_back(std::move(screen));
}

void ScreenCycle::collectRetired() {
  if (depth_ > 0) return;
  retiredScreens_.clear();
  retiredWindows_.clear();
}

}  // namespace ui
