#pragma once

#include "ui/services.h"

namespace qtui {

// Ends the program by leaving the event loop; the windows go with the window
// system afterwards.
class QtProgramEnd final : public ui::ProgramEnd {
 public:
  void end() override;
  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace qtui
