#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// A failure at run time. No handler of the program catches it: the screen cycle
// shows its message and ends the program, as the platform does by default.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ui
