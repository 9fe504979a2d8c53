#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace ui {

// The application's title; the platform captions message boxes with it.
inline constexpr std::string_view kApplicationTitle = "Квизор";

enum class Answer { Yes, No };

// Modal dialogs. Each blocks its caller until the participant closes it.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Returns the typed text; Cancel and the close box give the empty text.
  virtual std::string inputBox(std::string_view prompt, std::string_view title) = 0;
  // A question with Yes and No, Yes the default, captioned with the application's title.
  virtual Answer askYesNo(std::string_view text) = 0;
  // The message of a run-time error, before the program ends.
  virtual void showError(std::string_view text) = 0;
};

struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend constexpr bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime now() const = 0;
  // Seconds since local midnight, with their fraction.
  virtual double secondsSinceMidnight() const = 0;
  // The regional settings' short date, and their time with seconds.
  virtual std::string shortDate(const LocalDateTime& moment) const = 0;
  virtual std::string longTime(const LocalDateTime& moment) const = 0;
};

// The general date format: short date and time, or the short date alone at midnight.
std::string generalDate(const Clock& clock, const LocalDateTime& moment);

class Random {
 public:
  virtual ~Random() = default;
  virtual void seed(float seed) = 0;
  // The next value, 0 <= value < 1.
  virtual float next() = 0;
};

// A source of bytes read in order, such as the question bank's file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to size bytes; 0 at the end. A read failure throws std::runtime_error
  // whose text is the reason in Russian, as FileOpener gives it.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// Opens a file of the current directory by its bare name for reading.
class FileOpener {
 public:
  virtual ~FileOpener() = default;
  struct Result {
    std::unique_ptr<ByteSource> source;  // null when the file cannot be read
    std::string reason;                  // why not, in Russian
  };
  virtual Result open(std::string_view name) = 0;
};

// What the program tells whoever started it as it ends.
enum class ExitStatus { Success = 0, Failure = 1 };

// Ends the program at once, with all its windows.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  // Failure once the message of a run-time error has been shown; Success on
  // every other end.
  virtual void end(ExitStatus status) = 0;
};

}  // namespace ui
