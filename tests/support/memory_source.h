#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "ui/services.h"

namespace testing_support {

// A file's bytes held in memory. A chunk size hands out at most that many bytes a
// read, so a reader has to cope with an item split anywhere; the count of bytes
// handed out shows how far a reader went into the file.
class MemorySource final : public ui::ByteSource {
 public:
  explicit MemorySource(std::string bytes, std::size_t chunkSize = 0)
      : bytes_(std::move(bytes)), chunkSize_(chunkSize) {}

  std::size_t read(char* buffer, std::size_t size) override;

  std::size_t bytesHandedOut() const { return handedOut_; }

 private:
  std::string bytes_;
  std::size_t chunkSize_;  // 0: as much as asked for
  std::size_t handedOut_ = 0;
};

}  // namespace testing_support
