#pragma once

#include <cstdint>
#include <string>

#include "quiz/variant.h"
#include "ui/services.h"

namespace quiz {

// The quiz state: the one record that the quiz and the other screens share. It
// lives as long as the program and is never saved.
struct Module1 {
  std::string PlayerName;       // the name typed at the last registration
  Variant Score;                // points of the current or last quiz
  Variant Streak;               // right answers in a row
  Variant QuestionNo;           // position of the question on screen; 11 after the end
  Variant MissStreak;           // wrong answers in a row
  std::int16_t RightCount = 0;  // right answers of the quiz
  ui::LocalDateTime QuizDate;   // when the results screen last loaded
};

}  // namespace quiz
