// Any bytes at all as the question bank: the reader gives ten sound records or
// one message, and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "quiz/question_bank.h"

namespace {

class BytesSource final : public ui::ByteSource {
 public:
  BytesSource(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t count = size < left_ ? size : left_;
    if (count > 0) std::memcpy(buffer, data_, count);
    data_ += count;
    left_ -= count;
    return count;
  }

 private:
  const std::uint8_t* data_;
  std::size_t left_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BytesSource source(data, size);
  const quiz::BankResult result = quiz::readBank(source);
  if (!result.ok()) return 0;  // a message, and nothing else matters
  for (const quiz::BankRecord& record : result.bank.records) {
    if (!record.correct.isNumber()) std::abort();
    const double n = record.correct.number();
    if (n != 1 && n != 2 && n != 3 && n != 4) std::abort();
  }
  return 0;
}
