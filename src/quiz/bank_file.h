#pragma once

#include "ui/services.h"

namespace quiz {

// Opens files of the current directory. Only regular files are opened, so a
// directory, a pipe or a device never blocks or feeds the program endlessly.
class BankFiles final : public ui::FileOpener {
 public:
  Result open(std::string_view name) override;
};

}  // namespace quiz
