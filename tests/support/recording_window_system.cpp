/*
 * Stands in for real windows by splitting each into two objects: the window the program owns and
 * drives, and a record shared with the window system. Operations from the program update the
 * record's control states and log; clicks, ticks and close requests from a test go the other way,
 * through the record to the program's event handler. Because the system keeps a reference to the
 * record, it stays readable after the program frees its window.
 */
#include "support/recording_window_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace testing_support {

// Keeps the addresses of the design and the event handler, so the design must outlive the record
// and the handler must outlive the last event sent.
RecordedWindow::RecordedWindow(const ui::ScreenDesign& design, ui::WindowEvents& events)
    : design_(&design), events_(&events), states_(design) {}

const std::string& RecordedWindow::text(const ui::ControlRef& control) const {
  return states_.at(control).text;
}
bool RecordedWindow::visible(const ui::ControlRef& control) const {
  return states_.at(control).visible;
}
bool RecordedWindow::enabled(const ui::ControlRef& control) const {
  return states_.at(control).enabled;
}
bool RecordedWindow::running(const ui::ControlRef& timer) const {
  return states_.at(timer).running;
}

void RecordedWindow::record(std::string operation) {
  // The failure does not stop the test, and the late operation is still logged.
  if (destroyed_)
    ADD_FAILURE() << form() << ": operation after the window was destroyed: " << operation;
  operations_.push_back(std::move(operation));
}

bool RecordedWindow::click(const ui::ControlRef& control) {
  const ui::ControlStates::State& s = states_.at(control);
  if (destroyed_ || !s.visible || !s.enabled) return false;
  // The handler may destroy this window or open another, so nothing read from the states before
  // the call is used after it.
  events_->click(control);
  return true;
}

bool RecordedWindow::tick(const ui::ControlRef& timer) {
  if (destroyed_ || !states_.at(timer).running) return false;
  events_->timer(timer);
  return true;
}

bool RecordedWindow::closeBox() {
  if (destroyed_) return false;
  // Only passes the request on; the window counts as open until the program calls destroy().
  events_->closeBox();
  return true;
}

class RecordingWindow final : public ui::Window {
 public:
  RecordingWindow(std::shared_ptr<RecordedWindow> record, const RecordingWindowSystem& system)
      : record_(std::move(record)), system_(system) {}

  void setText(const ui::ControlRef& control, std::string_view text) override {
    record_->states_.at(control).text = text;
    record_->record("text " + describe(control) + "=" + std::string(text));
  }
  void setVisible(const ui::ControlRef& control, bool visible) override {
    record_->states_.at(control).visible = visible;
    record_->record((visible ? "show " : "hide ") + describe(control));
  }
  void setEnabled(const ui::ControlRef& control, bool enabled) override {
    record_->states_.at(control).enabled = enabled;
    record_->record((enabled ? "enable " : "disable ") + describe(control));
  }
  void setTimerRunning(const ui::ControlRef& timer, bool running) override {
    record_->states_.at(timer).running = running;
    record_->record((running ? "start " : "stop ") + describe(timer));
  }
  void display() override {
    record_->record("display");
    record_->displayed_ = true;
  }
  void destroy() override {
    // Logged before the flag is set, otherwise the first destroy() would report itself as a late
    // operation. A second one does get reported.
    record_->record("destroy");
    record_->destroyed_ = true;
  }
  ui::SizeTwips outerSize() const override {
    // With the default frame of 120 by 420, a client area of 6000 by 4000 gives 6120 by 4420.
    return {record_->design().clientWidth + system_.frame.width,
            record_->design().clientHeight + system_.frame.height};
  }
  void moveTo(float left, float top) override {
    record_->record("move");
    record_->movedTo_ = std::make_pair(left, top);
  }

  ~RecordingWindow() override {
    if (!record_->destroyed_)
      ADD_FAILURE() << record_->form() << ": window freed without destroy()";
    record_->freed_ = true;
  }

 private:
  std::shared_ptr<RecordedWindow> record_;
  // Held by reference, so a frame size changed by a test applies to windows already created; the
  // system must outlive its windows.
  const RecordingWindowSystem& system_;
};

std::unique_ptr<ui::Window> RecordingWindowSystem::createWindow(const ui::ScreenDesign& design,
                                                                ui::WindowEvents& events) {
  auto record = std::make_shared<RecordedWindow>(design, events);
  windows_.push_back(record);
  return std::make_unique<RecordingWindow>(record, *this);
}

std::vector<RecordedWindow*> RecordingWindowSystem::open() const {
  std::vector<RecordedWindow*> result;
  for (const auto& w : windows_) {
    // The pointers do not own the records, which live as long as the system holds them.
    if (!w->destroyed()) result.push_back(w.get());
  }
  return result;
}

RecordedWindow& RecordingWindowSystem::current() const {
  auto windows = open();
  if (windows.size() != 1) {
    ADD_FAILURE() << windows.size() << " windows are open, expected one";
    // With several windows open the failure is noted and the oldest is returned; with none there
    // is nothing to refer to, so it throws.
    if (windows.empty()) throw std::logic_error("no window is open");
  }
  return *windows.front();
}

}  // namespace testing_support
