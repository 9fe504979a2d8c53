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
  switch (error) {
    case ENOENT:
      return "файл не найден";
    case EACCES:
    case EPERM:
      return "нет доступа";
    case ENOTDIR:
      return "одна из частей пути к файлу — не папка";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    case ELOOP:
      return "слишком много символических ссылок на пути к файлу";
    case EISDIR:
      return "это папка, а не файл";
    case EMFILE:
      return "программа открыла слишком много файлов";
    case ENFILE:
      return "в системе открыто слишком много файлов";
    case ENOMEM:
      return "не хватает памяти";
    case EOVERFLOW:
    case EFBIG:
      return "файл слишком большой";
    case ENXIO:
      return "нет такого устройства или адреса";
    case ENODEV:
      return "нет такого устройства";
    case ENOMEDIUM:
      return "в устройстве нет носителя";
    case EMEDIUMTYPE:
      return "неподходящий тип носителя";
    case ETXTBSY:
      return "файл занят";
    case EBUSY:
      return "файл или устройство заняты";
    case EROFS:
      return "файловая система доступна только для чтения";
    case ENOSPC:
      return "на диске нет места";
    case EDQUOT:
      return "превышена дисковая квота";
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
      return "файл временно недоступен";
    case EINTR:
      return "операция прервана";
    case EIO:
      return "ошибка ввода-вывода";
    case EBADF:
      return "неверный дескриптор файла";
    case EFAULT:
      return "неверный адрес в памяти";
    case EINVAL:
      return "недопустимый аргумент";
    case EOPNOTSUPP:
      return "операция не поддерживается";
    case EUCLEAN:
      return "файловая система повреждена";
    case ENOKEY:
      return "нет ключа для расшифровки файла";
    // A network drive, or one served by a program (FUSE), that went away.
    case ESTALE:
      return "сведения о файле на сетевом диске устарели";
    case ETIMEDOUT:
      return "диск, на котором лежит файл, не ответил вовремя";
    case ENOTCONN:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNREFUSED:
    case ECONNRESET:
    case ECONNABORTED:
      return "нет связи с диском, на котором лежит файл";
    default:
      return "системная ошибка " + std::to_string(error);
  }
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
