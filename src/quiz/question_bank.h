#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "quiz/variant.h"
#include "ui/services.h"

namespace quiz {

inline constexpr std::string_view kBankFileName = "WoprAn.txt";
inline constexpr int kRecordCount = 10;
inline constexpr int kItemsPerRecord = 6;
// One item may hold at most this many bytes; a longer one is a format fault.
inline constexpr std::size_t kMaxItemBytes = 64 * 1024;

// One record of the question bank: a question, four answers and the number of
// the correct answer.
struct BankRecord {
  Variant question;  // a number when written bare and reading as one
  std::array<std::string, 4> answers;
  Variant correct;  // after the check: the whole number 1 to 4
};

struct Bank {
  std::array<BankRecord, kRecordCount> records;
};

// Either the ten records or the message that says, in Russian, why not.
struct BankResult {
  Bank bank;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads the first sixty items of a Windows-1251 text into ten records and checks
// them; reads no further than those items need.
BankResult readBank(ui::ByteSource& source);

// Opens WoprAn.txt in the current directory, reads and checks it, and closes it.
BankResult loadBank(ui::FileOpener& files);

}  // namespace quiz
