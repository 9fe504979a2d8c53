#pragma once

#include "ui/design.h"
#include "ui/event_queue.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/services.h"
#include "ui/window.h"

namespace ui {

// The screen cycle: one program-wide instance per screen, screens that hand
// over by unloading themselves, one event at a time, and the end of the program
// when an unload leaves no screen. The screens talk to it alone.
class ScreenCycle final : private EventQueue::Handler {
 public:
  using Factory = ScreenRegistry::Factory;

  ScreenCycle(WindowSystem& windows, Dialogs& dialogs, ProgramEnd& programEnd);
  ScreenCycle(const ScreenCycle&) = delete;
  ScreenCycle& operator=(const ScreenCycle&) = delete;

  void define(ScreenId id, Factory factory);
  // The program will show windows of this design again and again. A hint for
  // the window system, which may use it or not; the design outlives the cycle.
  void expect(const ScreenDesign& design);

  // Creates the program-wide instance if there is none (its Load handler runs),
  // then displays its window without waiting.
  void show(ScreenId id);
  // Runs the screen's Unload handler inside the call, then removes its window.
  void unload(Screen& screen);
  void drop(ScreenId id);
  // The ordinary end: "Выход", or an unload that leaves no screen.
  void endProgram();

  // The program-wide instance, or none: for the tests that read the quiz
  // screen's form-level tables, which no window shows.
  Screen* instance(ScreenId id) const;
  SizeTwips screenSize() const;

 private:
  bool ended() const { return events_.stopped(); }
  void handle(const WindowEvent& event) override;
  void endAfterError() override;
  void settled() override;
  void end(ExitStatus status);

  WindowSystem& windows_;
  ProgramEnd& programEnd_;
  EventQueue events_;
  // After the event queue, so that the windows go before it.
  ScreenRegistry registry_;
};

}  // namespace ui
