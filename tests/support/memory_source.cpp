/*
 * Hands out a byte string from front to back in reads of limited size, returning 0 once it is used
 * up.
 */
#include "support/memory_source.h"

#include <algorithm>
#include <cstring>

namespace testing_support {

std::size_t MemorySource::read(char* buffer, std::size_t size) {
  std::size_t count = std::min(size, bytes_.size() - handedOut_);
  if (chunkSize_ != 0) count = std::min(count, chunkSize_);
  std::memcpy(buffer, bytes_.data() + handedOut_, count);
  handedOut_ += count;
  return count;
}

}  // namespace testing_support
