/*
 * Plays back answers, random values and files that a test queued, and logs the calls as they come
 * in. Dialogs and random draws take from the front of a queue, so a test must queue values in the
 * order the program will ask for them. A queue that runs dry fails the test: the dialogs then
 * throw, while the random source goes on with made-up values.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "support/memory_source.h"

namespace testing_support {

std::string ScriptedDialogs::inputBox(std::string_view prompt, std::string_view title) {
  shown_.push_back({"input", std::string(prompt), std::string(title)});
  // Runs after the dialog is logged and before the queue is checked, so the callback can still
  // queue the name this box returns.
  if (whileOpen) whileOpen();
  if (names_.empty()) {
    // Thrown, so that a loop that keeps asking ends with the program's error
    // path instead of asking for ever.
    ADD_FAILURE() << "an input box opened that the test did not expect";
    throw std::runtime_error("an input box that the test did not expect");
  }
  std::optional<std::string> name = std::move(names_.front());
  names_.pop_front();
  // Cancel and an empty name confirmed with OK both come back as an empty string.
  return name.value_or("");
}

ui::Answer ScriptedDialogs::askYesNo(std::string_view text) {
  shown_.push_back({"question", std::string(text), std::string(ui::kApplicationTitle)});
  if (whileOpen) whileOpen();
  if (answers_.empty()) {
    ADD_FAILURE() << "a question box opened that the test did not expect";
    throw std::runtime_error("a question box that the test did not expect");
  }
  ui::Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedDialogs::showError(std::string_view text) {
  shown_.push_back({"error", std::string(text), std::string(ui::kApplicationTitle)});
}

std::vector<std::string> ScriptedDialogs::errors() const {
  std::vector<std::string> result;
  for (const Shown& s : shown_) {
    if (s.kind == "error") result.push_back(s.text);
  }
  return result;
}

std::string FakeClock::shortDate(const ui::LocalDateTime& m) const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", m.day, m.month, m.year);
  return buffer;
}

std::string FakeClock::longTime(const ui::LocalDateTime& m) const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", m.hour, m.minute, m.second);
  return buffer;
}

float ScriptedRandom::next() {
  ++drawn;
  if (values.empty()) {
    // Keep a drawing loop finite even when the script ran out.
    ADD_FAILURE() << "more random numbers were drawn than the test gave";
    // drawn was already raised, so the fallback cycles through tenths: the 3rd draw gives 0.3, the
    // 10th gives 0.0.
    return static_cast<float>(drawn % 10) / 10.0f;
  }
  float value = values.front();
  values.pop_front();
  return value;
}

void ScriptedRandom::drawInOrder(const std::vector<int>& records) {
  // Aims at the middle of each tenth, away from the edges where float rounding could pick a
  // neighbour: record 3 queues 0.25, within 0.2 to 0.3.
  for (int record : records) values.push_back((static_cast<float>(record) - 0.5f) / 10.0f);
}

void ScriptedRandom::drawKept(int answer) {
  // The same with quarters: answer 4 queues 0.875.
  values.push_back((static_cast<float>(answer) - 0.5f) / 4.0f);
}

MemoryFiles::Result MemoryFiles::open(std::string_view name) {
  // Logged before the lookup, so failed attempts count too.
  opened.emplace_back(name);
  auto it = files.find(name);
  if (it == files.end()) return {nullptr, "файл не найден"};
  return {std::make_unique<MemorySource>(it->second), {}};
}

}  // namespace testing_support
