#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/design.h"

namespace ui {

// The current state of every control of one window, starting from its design:
// what it shows, whether it is shown and enabled, and whether a timer runs.
class ControlStates {
 public:
  struct State {
    ControlRef ref;
    ControlKind kind;
    std::string text;
    bool visible;
    bool enabled;
    bool running;
  };

  explicit ControlStates(const ScreenDesign& design);

  // The control's state. A control the design lacks is a fault of the program:
  // std::logic_error, naming the form and the control.
  State& at(const ControlRef& control);
  const State& at(const ControlRef& control) const;
  // The control's state, or null when the design lacks it.
  const State* find(const ControlRef& control) const;

 private:
  std::string_view form_;
  std::vector<State> states_;
};

}  // namespace ui
