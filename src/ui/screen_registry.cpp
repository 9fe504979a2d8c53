#include "ui/screen_registry.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui {

namespace {

// Finds this window among the live ones.
auto isWindow(const LiveWindow& window) {
  return [&window](const std::unique_ptr<LiveWindow>& live) { return live.get() == &window; };
}

}  // namespace

ScreenRegistry::~ScreenRegistry() {
  // The windows go first: none of them may report to a screen being destroyed.
  live_.clear();
  retiredWindows_.clear();
}

std::size_t ScreenRegistry::slot(ScreenId id) {
  const auto index = static_cast<std::size_t>(id);
  if (index >= kScreenCount) {
    throw std::logic_error("no screen has the number " + std::to_string(static_cast<int>(id)));
  }
  return index;
}

void ScreenRegistry::define(ScreenId id, Factory factory) {
  factories_[slot(id)] = std::move(factory);
}

Screen* ScreenRegistry::instance(ScreenId id) const { return instances_[slot(id)].get(); }

Screen& ScreenRegistry::make(ScreenId id, ScreenCycle& cycle) {
  const std::size_t index = slot(id);
  if (!factories_[index]) throw std::logic_error("no factory for a screen");
  instances_[index] = factories_[index](cycle);
  return *instances_[index];
}

void ScreenRegistry::drop(ScreenId id) {
  std::unique_ptr<Screen>& instance = instances_[slot(id)];
  if (!instance) return;
  // A shown window would outlive its screen and report to freed memory. While
  // the screen's Unload handler runs its window is retired already, and goes
  // before the screen does.
  if (const LiveWindow* window = LiveWindow::of(*instance); window && shown(*window)) {
    throw std::logic_error(std::string(instance->design().form) +
                           " dropped its instance while its window is shown");
  }
  retiredScreens_.push_back(std::move(instance));
}

bool ScreenRegistry::shown(const LiveWindow& window) const {
  return std::find_if(live_.begin(), live_.end(), isWindow(window)) != live_.end();
}

void ScreenRegistry::add(std::unique_ptr<LiveWindow> window) { live_.push_back(std::move(window)); }

bool ScreenRegistry::retire(LiveWindow& window) {
  const auto it = std::find_if(live_.begin(), live_.end(), isWindow(window));
  if (it == live_.end()) return false;
  retiredWindows_.push_back(std::move(*it));
  live_.erase(it);
  return true;
}

void ScreenRegistry::retireAll() {
  for (auto& live : live_) {
    live->close();
    retiredWindows_.push_back(std::move(live));
  }
  live_.clear();
  for (auto& instance : instances_) {
    if (instance) retiredScreens_.push_back(std::move(instance));
  }
}

void ScreenRegistry::freeRetired() {
  retiredWindows_.clear();
  retiredScreens_.clear();
}

}  // namespace ui
