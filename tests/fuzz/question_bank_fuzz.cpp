// Any bytes at all as the question bank: the reader gives ten sound records or
// one message, and nothing else; a number among them is shown in a form that
// reads back as the same number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "quiz/question_bank.h"
#include "quiz/variant.h"
#include "support/memory_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::MemorySource source(std::string(reinterpret_cast<const char*>(data), size));
  const quiz::BankResult result = quiz::readBank(source);
  if (!result.ok()) return 0;  // a message, and nothing else matters
  for (const quiz::BankRecord& record : result.bank.records) {
    if (!record.correct.isNumber()) std::abort();
    const double n = record.correct.number();
    if (n != 1 && n != 2 && n != 3 && n != 4) std::abort();
    // A question read as a number is shown in plain decimal form that reads back.
    if (record.question.isNumber()) {
      const std::string shown = record.question.plain();
      if (shown.find_first_not_of("-.0123456789") != std::string::npos) std::abort();
      if (quiz::readNumber(shown) != record.question.number()) std::abort();
    }
  }
  return 0;
}
