#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control_states.h"
#include "ui/design.h"
#include "ui/window.h"

namespace testing_support {

// What the recording model remembers of one window, kept after the window is gone.
class RecordedWindow {
 public:
  RecordedWindow(const ui::ScreenDesign& design, ui::WindowEvents& events);

  const ui::ScreenDesign& design() const { return *design_; }
  std::string_view form() const { return design_->form; }

  const std::string& text(const ui::ControlRef& control) const;
  bool visible(const ui::ControlRef& control) const;
  bool enabled(const ui::ControlRef& control) const;
  bool running(const ui::ControlRef& timer) const;

  bool displayed() const { return displayed_; }
  bool destroyed() const { return destroyed_; }
  // The program has let go of the window object itself.
  bool freed() const { return freed_; }
  // Every operation that reached the window, in order: "show Text1", "text Text2(0)=...".
  const std::vector<std::string>& operations() const { return operations_; }
  void clearOperations() { operations_.clear(); }
  std::optional<std::pair<float, float>> movedTo() const { return movedTo_; }

  // What a participant or the platform can do. A click reaches the program only
  // from a shown, enabled control, and a tick only from a started timer; each
  // returns whether the event was delivered.
  bool click(const ui::ControlRef& control);
  bool tick(const ui::ControlRef& timer);
  bool closeBox();

 private:
  friend class RecordingWindow;
  void record(std::string operation);

  const ui::ScreenDesign* design_;
  ui::WindowEvents* events_;
  ui::ControlStates states_;
  std::vector<std::string> operations_;
  bool displayed_ = false;
  bool destroyed_ = false;
  bool freed_ = false;
  std::optional<std::pair<float, float>> movedTo_;
};

// A window system without windows: it records what the program does and lets a
// test act as the participant.
class RecordingWindowSystem final : public ui::WindowSystem {
 public:
  std::unique_ptr<ui::Window> createWindow(const ui::ScreenDesign& design,
                                           ui::WindowEvents& events) override;
  void expect(const ui::ScreenDesign& design) override { expected.push_back(design.form); }
  ui::SizeTwips screenSize() const override { return screen; }

  // The windows that exist and are not destroyed.
  std::vector<RecordedWindow*> open() const;
  // The one open window; fails the test unless there is exactly one.
  RecordedWindow& current() const;
  // Every window ever created, in order.
  const std::vector<std::shared_ptr<RecordedWindow>>& all() const { return windows_; }

  // The forms the program said it would show again and again, in the order told.
  std::vector<std::string_view> expected;
  ui::SizeTwips screen{19200, 10800};
  ui::SizeTwips frame{120, 420};  // what the frame and caption add to a window

 private:
  std::vector<std::shared_ptr<RecordedWindow>> windows_;
};

using ui::describe;

}  // namespace testing_support
