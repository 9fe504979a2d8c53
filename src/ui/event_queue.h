#pragma once

#include <deque>
#include <functional>

#include "ui/design.h"
#include "ui/services.h"

namespace ui {

class LiveWindow;

// What a window reported, as it waits for its turn.
struct WindowEvent {
  enum class Kind { Click, Timer, CloseBox };
  LiveWindow* window;
  Kind kind;
  ControlRef control;
};

// The program runs one piece of work at a time. Work comes from outside (a
// window's event, or the start-up showing the first screen) or from inside a
// handler (a screen that shows another). What a window reports while a handler
// runs, such as a tick that comes due inside a modal dialog, waits until the
// outermost work has returned, then runs in its order. No handler of the
// program arms failure handling, so a failure that escapes the outermost work
// takes the platform's course: the queue shows its message, then its handler
// ends the program.
class EventQueue {
 public:
  // The screen cycle: what each event means, and the end after a failure.
  class Handler {
   public:
    virtual void handle(const WindowEvent& event) = 0;
    // The end of the program after a run-time error whose message the queue
    // has shown; it stops the queue.
    virtual void endAfterError() = 0;
    // The outermost work and every event that waited for it are done: nothing
    // of the program is on the call stack any more.
    virtual void settled() = 0;

   protected:
    ~Handler() = default;
  };

  EventQueue(Handler& handler, Dialogs& dialogs);
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  // Runs the work at once: inside the running handler, if there is one, or
  // else as the outermost work, followed by the events that came due meanwhile.
  void run(const std::function<void()>& work);
  // A window's event: handled at once when nothing runs, otherwise once the
  // outermost work has returned. After the end of the program it is dropped.
  void deliver(const WindowEvent& event);
  // The end of the program: what waits is dropped and nothing more is handled.
  void stop();
  bool stopped() const { return stopped_; }

 private:
  void runOutermost(const std::function<void()>& work);

  Handler& handler_;
  Dialogs& dialogs_;
  std::deque<WindowEvent> pending_;
  int depth_ = 0;
  bool stopped_ = false;
};

}  // namespace ui
