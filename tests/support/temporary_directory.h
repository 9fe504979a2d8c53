#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh directory under /tmp, the current directory while it lives, removed
// with everything in it afterwards.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes these bytes as the question bank WoprAn.txt in the directory.
  void writeBank(const std::string& bytes) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace testing_support
