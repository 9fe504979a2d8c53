#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ui/screen.h"
#include "ui/services.h"
#include "ui/window.h"

namespace ui {

// A shown screen's window together with the current state of its controls.
// Only changes reach the window system; after the unload nothing does.
class LiveWindow final : public WindowEvents {
 public:
  LiveWindow(ScreenCycle& cycle, Screen& screen, WindowSystem& system);
  ~LiveWindow() override;

  void setText(const ControlRef& control, std::string_view text);
  void setVisible(const ControlRef& control, bool visible);
  void setEnabled(const ControlRef& control, bool enabled);
  void setTimerRunning(const ControlRef& timer, bool running);
  bool clickable(const ControlRef& control) const;
  bool running(const ControlRef& timer) const;

  Window& window() { return *window_; }
  Screen* screen() const { return screen_; }
  void close();  // the window is gone: no operation and no event passes any more

  void click(const ControlRef& control) override;
  void timer(const ControlRef& timer) override;
  void closeBox() override;

 private:
  struct State {
    ControlRef ref;
    ControlKind kind;
    std::string text;
    bool visible;
    bool enabled;
    bool running;
  };
  State* find(const ControlRef& control);
  const State* find(const ControlRef& control) const;

  ScreenCycle& cycle_;
  Screen* screen_;
  std::vector<State> states_;
  std::unique_ptr<Window> window_;
};

// The screen cycle: one program-wide instance per screen, screens that hand
// over by unloading themselves, one event at a time, and the end of the program
// when an unload leaves no screen.
class ScreenCycle {
 public:
  using Factory = std::function<std::unique_ptr<Screen>(ScreenCycle&)>;

  ScreenCycle(WindowSystem& windows, Dialogs& dialogs, ProgramEnd& programEnd);
  ~ScreenCycle();
  ScreenCycle(const ScreenCycle&) = delete;
  ScreenCycle& operator=(const ScreenCycle&) = delete;

  void define(ScreenId id, Factory factory);

  // Creates the program-wide instance if there is none (its Load handler runs),
  // then displays its window without waiting.
  void show(ScreenId id);
  // Runs the screen's Unload handler inside the call, then removes its window.
  void unload(Screen& screen);
  void drop(ScreenId id);
  void endProgram();

  bool ended() const { return ended_; }
  Screen* instance(ScreenId id) const;
  std::size_t liveWindows() const;
  WindowSystem& windowSystem() { return windows_; }

 private:
  friend class LiveWindow;
  enum class EventKind { Click, Timer, CloseBox };
  struct Event {
    LiveWindow* window;
    EventKind kind;
    ControlRef control;
  };
  template <class F>
  void guarded(F&& work);
  void deliver(const Event& event);
  void handle(const Event& event);
  void retire(std::unique_ptr<Screen> screen);
  void collectRetired();

  WindowSystem& windows_;
  Dialogs& dialogs_;
  ProgramEnd& programEnd_;
  std::array<Factory, 4> factories_;
  std::array<std::unique_ptr<Screen>, 4> instances_;
  std::vector<std::unique_ptr<LiveWindow>> live_;
  // Screens and windows that are gone but may still be on the call stack; freed
  // once no handler runs.
  std::vector<std::unique_ptr<Screen>> retiredScreens_;
  std::vector<std::unique_ptr<LiveWindow>> retiredWindows_;
  std::deque<Event> pending_;
  int depth_ = 0;
  bool ended_ = false;
};

}  // namespace ui
