#pragma once

#include <array>
#include <string>
#include <string_view>

#include "quiz/quiz_state.h"
#include "quiz/variant.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace quiz {

// The quiz screen "Игра": one quiz of ten questions with four answer boxes each.
class Form4 final : public ui::Screen {
 public:
  struct Services {
    ui::Clock& clock;
    ui::Random& random;
    ui::FileOpener& files;
  };

  Form4(ui::ScreenCycle& cycle, Module1& state, Services services);

  static const ui::ScreenDesign& designTable();
  const ui::ScreenDesign& design() const override;

  void Form_Load() override;
  void Form_Unload() override;
  void Click(const ui::ControlRef& control) override;
  void Timer(const ui::ControlRef& timer) override;

  // Shows the question at a position of the drawn order.
  void Wopros(const Variant& position);

  // The form-level tables, filled by "Тест" and declared 1 to 30. A quiz uses
  // only 1 to 10 (a record's number in the bank, or a position of the drawn
  // order) and answers 1 to 4: index 0 and 11 to 30 always stay empty.
  std::array<Variant, 31> QuestionText;
  std::array<std::array<std::string, 5>, 31> AnswerText;
  std::array<Variant, 31> CorrectAnswer;
  std::array<Variant, 31> QuestionOrder;
  Variant KeptWrongAnswer;
  Variant LoopIndex;
  Variant ChosenAnswer;
  Variant DrawnNumber;
  Variant ScanIndex;

 private:
  void Command1_Click();  // "Тест"
  void Command2_Click();  // "Результат"
  void Command3_Click();  // "Выход"
  void Command4_Click();  // "50|50 "
  void Command5_Click();  // "Помощь"
  void Text2_Click(int index);
  void Timer1_Timer();
  void Timer2_Timer();
  // The end of a quiz: the question and its boxes go, the prompt takes their place.
  void closeQuiz(std::string_view prompt);
  // The record on screen and its correct answer, as the tables hold them.
  Variant& currentRecord();
  Variant& currentCorrectAnswer();
  void drawOrder();
  Variant candidate();

  Module1& state_;
  Services services_;
};

}  // namespace quiz
