#pragma once

#include <string>
#include <string_view>

#include "ui/services.h"

namespace qtui {

// The program's modal dialogs, each over the active window.
class QtDialogs final : public ui::Dialogs {
 public:
  std::string inputBox(std::string_view prompt, std::string_view title) override;
  ui::Answer askYesNo(std::string_view text) override;
  void showError(std::string_view text) override;
};

}  // namespace qtui
