#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// A failure at run time. No handler of the program catches it: the event queue
// shows its message, and the screen cycle then ends the program with the exit
// status of a failure, as the platform does by default.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ui
