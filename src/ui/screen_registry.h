#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "ui/live_window.h"
#include "ui/screen.h"

namespace ui {

// The screen cycle's objects: what each screen is made from, its one
// program-wide instance, the windows shown, and the screens and windows that
// are gone but may still be on the call stack, kept until nothing runs.
class ScreenRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Screen>(ScreenCycle&)>;

  ScreenRegistry() = default;
  ~ScreenRegistry();
  ScreenRegistry(const ScreenRegistry&) = delete;
  ScreenRegistry& operator=(const ScreenRegistry&) = delete;

  // Each of these throws std::logic_error for an id that names no screen.
  void define(ScreenId id, Factory factory);
  Screen* instance(ScreenId id) const;
  // Makes the program-wide instance, of which there is none yet.
  Screen& make(ScreenId id, ScreenCycle& cycle);
  // Retires the instance, if there is one, so that the next showing makes a new
  // one. Only a screen whose window is not shown, or is being unloaded, may be
  // dropped: otherwise std::logic_error, naming the form.
  void drop(ScreenId id);

  void add(std::unique_ptr<LiveWindow> window);
  // Moves a shown window among the retired ones; false when it is not among
  // the shown ones, as while its screen's Unload handler runs.
  bool retire(LiveWindow& window);
  // Closes every shown window and retires it, and every instance with it.
  void retireAll();

  std::size_t liveWindows() const { return live_.size(); }
  // Frees what is retired; only once nothing of the program is on the call stack.
  void freeRetired();

 private:
  static std::size_t slot(ScreenId id);
  bool shown(const LiveWindow& window) const;

  std::array<Factory, kScreenCount> factories_;
  std::array<std::unique_ptr<Screen>, kScreenCount> instances_;
  std::vector<std::unique_ptr<LiveWindow>> live_;
  std::vector<std::unique_ptr<Screen>> retiredScreens_;
  std::vector<std::unique_ptr<LiveWindow>> retiredWindows_;
};

}  // namespace ui
