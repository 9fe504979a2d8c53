#include "quiz/bank_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace quiz {

namespace {

class FileSource final : public ui::ByteSource {
 public:
  explicit FileSource(int descriptor) : descriptor_(descriptor) {}
  ~FileSource() override { ::close(descriptor_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t count = ::read(descriptor_, buffer, size);
      if (count >= 0) return static_cast<std::size_t>(count);
      if (errno != EINTR) throw std::runtime_error(std::strerror(errno));
    }
  }

 private:
  int descriptor_;
};

std::string openFailure(int error) {
  switch (error) {
    case ENOENT:
      return "файл не найден";
    case EACCES:
    case EPERM:
      return "нет доступа";
    default:
      return std::strerror(error);
  }
}

}  // namespace

BankFiles::Result BankFiles::open(std::string_view name) {
  const std::string path(name);
  // Only a regular file is opened at all: a directory, a pipe or a device is
  // refused before it can block the program or feed it without end.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {nullptr, openFailure(errno)};
  if (!S_ISREG(status.st_mode)) return {nullptr, "это не обычный файл"};
  // The file may be replaced in between: O_NONBLOCK keeps a pipe put there from
  // hanging the open, and the check is made again on what was opened.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return {nullptr, openFailure(errno)};
  auto source = std::make_unique<FileSource>(descriptor);
  if (::fstat(descriptor, &status) != 0) return {nullptr, std::strerror(errno)};
  if (!S_ISREG(status.st_mode)) return {nullptr, "это не обычный файл"};
  return {std::move(source), {}};
}

}  // namespace quiz
