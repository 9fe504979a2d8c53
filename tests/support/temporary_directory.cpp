/*
 * Makes a fresh directory current for the whole process and restores the previous one on
 * destruction.
 */
#include "support/temporary_directory.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace testing_support {

TemporaryDirectory::TemporaryDirectory() : previous_(std::filesystem::current_path()) {
  // A writable array, because mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/kvizor-test-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary directory");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // The directory is left before it is removed; the error codes keep the destructor from throwing.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TemporaryDirectory::writeBank(const std::string& bytes) const {
  std::ofstream(path_ / "WoprAn.txt", std::ios::binary) << bytes;
}

}  // namespace testing_support
