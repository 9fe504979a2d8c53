#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/services.h"

namespace testing_support {

// Dialogs answered by the test. Each dialog shown is recorded; a dialog for which
// the test gave no answer fails the test.
class ScriptedDialogs final : public ui::Dialogs {
 public:
  // A name to type and confirm with OK; nullopt stands for Cancel.
  void typeName(std::optional<std::string> name) { names_.push_back(std::move(name)); }
  void answer(ui::Answer answer) { answers_.push_back(answer); }

  std::string inputBox(std::string_view prompt, std::string_view title) override;
  ui::Answer askYesNo(std::string_view text) override;
  void showError(std::string_view text) override;

  struct Shown {
    std::string kind;  // "input", "question" or "error"
    std::string text;  // the prompt, the question or the message
    std::string title;
  };
  const std::vector<Shown>& shown() const { return shown_; }
  std::vector<std::string> errors() const;
  // Runs while a dialog is open, as events that the platform delivers meanwhile.
  std::function<void()> whileOpen;

 private:
  std::deque<std::optional<std::string>> names_;
  std::deque<ui::Answer> answers_;
  std::vector<Shown> shown_;
};

// A clock that shows what the test set: dates as dd.mm.yyyy, times as hh:mm:ss.
class FakeClock final : public ui::Clock {
 public:
  ui::LocalDateTime now() const override { return moment; }
  double secondsSinceMidnight() const override { return seconds; }
  std::string shortDate(const ui::LocalDateTime& m) const override;
  std::string longTime(const ui::LocalDateTime& m) const override;

  ui::LocalDateTime moment{2026, 12, 21, 14, 5, 9};
  double seconds = 50709.25;
};

// Values from the test, in order; the seeds given are recorded.
class ScriptedRandom final : public ui::Random {
 public:
  void seed(float seed) override { seeds.push_back(seed); }
  float next() override;
  // Values that draw the records 1 to 10 in this order, one draw each.
  void drawInOrder(const std::vector<int>& records);
  // A value with which "50|50" keeps this answer, 1 to 4.
  void drawKept(int answer);

  std::deque<float> values;
  std::vector<float> seeds;
  int drawn = 0;
};

// Files of the current directory held in memory.
class MemoryFiles final : public ui::FileOpener {
 public:
  Result open(std::string_view name) override;

  std::map<std::string, std::string, std::less<>> files;
  std::vector<std::string> opened;
};

// Records every end asked for, with its exit status.
class RecordingEnd final : public ui::ProgramEnd {
 public:
  void end(ui::ExitStatus status) override { statuses.push_back(status); }
  std::vector<ui::ExitStatus> statuses;  // in order
};

}  // namespace testing_support

namespace ui {

inline void PrintTo(ExitStatus status, std::ostream* os) {
  *os << (status == ExitStatus::Success ? "Success" : "Failure");
}

}  // namespace ui
