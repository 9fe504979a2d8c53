#pragma once

#include <string>

#include "ui/services.h"

namespace quiz {

// Opens files of the current directory. Only regular files are opened, so a
// directory, a pipe or a device never blocks or feeds the program endlessly.
class BankFiles final : public ui::FileOpener {
 public:
  Result open(std::string_view name) override;
};

// Why opening, examining or reading a file failed, from the system's error
// number, in Russian: a lower-case phrase to follow a colon in a message
// ("файл не найден"). A number without a wording of its own is named by number.
std::string systemErrorReason(int error);

}  // namespace quiz
