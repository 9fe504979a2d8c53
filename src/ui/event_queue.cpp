#include "ui/event_queue.h"

#include <exception>

namespace ui {

EventQueue::EventQueue(Handler& handler, Dialogs& dialogs) : handler_(handler), dialogs_(dialogs) {}

void EventQueue::runOutermost(const std::function<void()>& work) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } inside(depth_);
  try {
    work();
  } catch (const std::exception& error) {
    // The message is shown while the work still counts as running, so that
    // what comes due inside the message box waits, and goes with the program.
    if (!stopped_) {
      dialogs_.showError(error.what());
      handler_.endAfterError();
    }
  }
}

void EventQueue::run(const std::function<void()>& work) {
  if (depth_ > 0) {
    work();
    return;
  }
  runOutermost(work);
  while (!pending_.empty() && !stopped_) {
    const WindowEvent next = pending_.front();
    pending_.pop_front();
    runOutermost([&] { handler_.handle(next); });
  }
  pending_.clear();
  handler_.settled();
}

void EventQueue::deliver(const WindowEvent& event) {
  if (stopped_) return;
  if (depth_ > 0) {
    pending_.push_back(event);
    return;
  }
  run([&] { handler_.handle(event); });
}

void EventQueue::stop() {
  stopped_ = true;
  pending_.clear();
}

}  // namespace ui
