#include "quiz/bank_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <string>

namespace quiz {

namespace {

constexpr const char* kNoConnection = "нет связи с диском, на котором лежит файл";

struct ErrorWording {
  int error;
  const char* reason;
};

// The errors that opening, examining or reading a bank can give; where two
// numbers are one on this system, the first row answers.
constexpr ErrorWording kErrorWordings[] = {
    {ENOENT, "файл не найден"},
    {EACCES, "нет доступа"},
    {EPERM, "нет доступа"},
    {ENOTDIR, "одна из частей пути к файлу — не папка"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ELOOP, "слишком много символических ссылок на пути к файлу"},
    {EISDIR, "это папка, а не файл"},
    {EMFILE, "программа открыла слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {ENOMEM, "не хватает памяти"},
    {EOVERFLOW, "файл слишком большой"},
    {EFBIG, "файл слишком большой"},
    {ENXIO, "нет такого устройства или адреса"},
    {ENODEV, "нет такого устройства"},
    {ENOMEDIUM, "в устройстве нет носителя"},
    {EMEDIUMTYPE, "неподходящий тип носителя"},
    {ETXTBSY, "файл занят"},
    {EBUSY, "файл или устройство заняты"},
    {EROFS, "файловая система доступна только для чтения"},
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "превышена дисковая квота"},
    {EAGAIN, "файл временно недоступен"},
    {EWOULDBLOCK, "файл временно недоступен"},
    {EINTR, "операция прервана"},
    {EIO, "ошибка ввода-вывода"},
    {EBADF, "неверный дескриптор файла"},
    {EFAULT, "неверный адрес в памяти"},
    {EINVAL, "недопустимый аргумент"},
    {EOPNOTSUPP, "операция не поддерживается"},
    {EUCLEAN, "файловая система повреждена"},
    {ENOKEY, "нет ключа для расшифровки файла"},
    // A network drive, or one served by a program (FUSE), that went away.
    {ESTALE, "сведения о файле на сетевом диске устарели"},
    {ETIMEDOUT, "диск, на котором лежит файл, не ответил вовремя"},
    {ENOTCONN, kNoConnection},
    {ENOLINK, kNoConnection},
    {ECOMM, kNoConnection},
    {EREMOTEIO, kNoConnection},
    {EHOSTDOWN, kNoConnection},
    {EHOSTUNREACH, kNoConnection},
    {ENETDOWN, kNoConnection},
    {ENETUNREACH, kNoConnection},
    {ENETRESET, kNoConnection},
    {ECONNREFUSED, kNoConnection},
    {ECONNRESET, kNoConnection},
    {ECONNABORTED, kNoConnection},
};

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
      if (errno != EINTR) throw std::runtime_error(systemErrorReason(errno));
    }
  }

 private:
  int descriptor_;
};

}  // namespace

std::string systemErrorReason(int error) {
  for (const ErrorWording& wording : kErrorWordings) {
    if (wording.error == error) return wording.reason;
  }
  return "системная ошибка " + std::to_string(error);
}

BankFiles::Result BankFiles::open(std::string_view name) {
  const std::string path(name);
  // Only a regular file is opened at all: a directory, a pipe or a device is
  // refused before it can block the program or feed it without end.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {nullptr, systemErrorReason(errno)};
  if (!S_ISREG(status.st_mode)) return {nullptr, "это не обычный файл"};
  // The file may be replaced in between: O_NONBLOCK keeps a pipe put there from
  // hanging the open, and the check is made again on what was opened.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return {nullptr, systemErrorReason(errno)};
  auto source = std::make_unique<FileSource>(descriptor);
  if (::fstat(descriptor, &status) != 0) return {nullptr, systemErrorReason(errno)};
  if (!S_ISREG(status.st_mode)) return {nullptr, "это не обычный файл"};
  return {std::move(source), {}};
}

}  // namespace quiz
