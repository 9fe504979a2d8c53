/*
 * Copies the changeable part of a design into one record per control and finds records by name and
 * index with a linear search.
 */
#include "ui/control_states.h"

#include <stdexcept>
#include <utility>

namespace ui {

ControlStates::ControlStates(const ScreenDesign& design) : form_(design.form) {
  states_.reserve(design.controls.size());
  for (const ControlDesign& c : design.controls) {
    // No timer counts as running at first, whatever the design says; the text is copied so that it
    // can change.
    states_.push_back(State{c.ref(), c.kind, std::string(c.text), c.visible, c.enabled, false});
  }
}

const ControlStates::State* ControlStates::find(const ControlRef& control) const {
  for (const State& s : states_) {
    if (s.ref == control) return &s;
  }
  return nullptr;
}

const ControlStates::State& ControlStates::at(const ControlRef& control) const {
  if (const State* s = find(control)) return *s;
  throw std::logic_error(std::string(form_) + " has no control " + describe(control));
}

ControlStates::State& ControlStates::at(const ControlRef& control) {
  return const_cast<State&>(std::as_const(*this).at(control));
}

}  // namespace ui
