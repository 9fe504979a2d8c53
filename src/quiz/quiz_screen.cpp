/*
 * Runs the quiz from the press of Command1 to the handover to Form5. Command1_Click copies the
 * whole bank into tables used from index 1, draws a random order and has Wopros show the first
 * position. An answer click then scores the question and starts Timer1, whose tick shows the next
 * position or closes the quiz after the tenth. Positions and records are different numbers:
 * state_.QuestionNo counts positions, and QuestionOrder turns a position into a record. Score,
 * streaks and QuestionNo live in the Module1 object passed in, not in the screen.
 */
#include "quiz/quiz_screen.h"

#include <cmath>

#include "quiz/question_bank.h"
#include "ui/look.h"
#include "ui/runtime_error.h"
#include "ui/screen_cycle.h"

namespace quiz {

namespace {

using ui::Align;
using ui::Color;
using ui::ControlDesign;
using ui::ControlKind;
using ui::ControlRef;
using ui::Font;

// These names must match the .name entries in kControls letter for letter; the compiler does not
// notice a mismatch.
constexpr ControlRef Text1{"Text1"};
constexpr ControlRef Text3{"Text3"};
constexpr ControlRef Text4{"Text4"};
constexpr ControlRef Text5{"Text5"};
constexpr ControlRef Text6{"Text6"};
constexpr ControlRef Label3{"Label3"};
constexpr ControlRef Command1{"Command1"};
constexpr ControlRef Command2{"Command2"};
constexpr ControlRef Command3{"Command3"};
constexpr ControlRef Command4{"Command4"};
constexpr ControlRef Command5{"Command5"};
constexpr ControlRef Timer1{"Timer1"};
constexpr ControlRef Timer2{"Timer2"};
constexpr ControlRef Text2(int index) { return {"Text2", index}; }
// An answer box by a computed index, made a whole number as any index is.
ControlRef Text2(const Variant& index) { return Text2(static_cast<int>(index.toIndex())); }

constexpr std::string_view kInvitation = "Нажми на кнопку Тест и отвечай на вопросы!";
constexpr std::string_view kPressResults = "Нажми на кнопку РЕЗУЛЬТАТ";
constexpr std::string_view kFinished = "Тестирование завершено";
constexpr std::string_view kRight = "Верно";
constexpr std::string_view kWrong = "Неверно";
constexpr std::string_view kCorrectAnswerNote = "правильный ответ - ";

constexpr Color kDarkGreen{0, 64, 0};
constexpr Color kDarkTeal{0, 64, 64};
constexpr Color kGreen{0, 128, 0};
constexpr Color kWhite{255, 255, 255};

// The boxes do not stand in index order: from the top down they are 0, 2, 1, 3, so the record's
// third answer appears second on the screen.
ControlDesign answerBox(int index, int top, bool enabled, int tabIndex) {
  return {.name = "Text2",
          .index = index,
          .kind = ControlKind::TextBox,
          .left = 360,
          .top = top,
          .width = 6255,
          .height = 735,
          .font = ui::look::kArial12Bold,
          .foreColor = kDarkTeal,
          .align = Align::Center,
          .multiLine = true,
          .visible = false,
          .enabled = enabled,
          .tabIndex = tabIndex};
}

// The size must follow the entries: one too many does not compile, but one too few leaves an empty
// design at the end without any message. Timer1's interval is the pause after an answer, Timer2's
// the wait before the results after ten misses.
const std::array<ControlDesign, 19> kControls = {{
    {.name = "Timer2", .kind = ControlKind::Timer, .intervalMs = 7000},
    {.name = "Text6",
     .kind = ControlKind::TextBox,
     .left = 2640,
     .top = 5280,
     .width = 6975,
     .height = 735,
     .font = Font{"Arial", 9.75, true},
     .foreColor = kDarkGreen,
     .backColor = kWhite,
     .align = Align::Center,
     .multiLine = true,
     .visible = false,
     .tabIndex = 13},
    {.name = "Text5",
     .kind = ControlKind::TextBox,
     .left = 6840,
     .top = 4200,
     .width = 2895,
     .height = 975,
     .font = Font{"Arial", 9, false},
     .foreColor = ui::look::kRed,
     .visible = false,
     .enabled = false,
     .tabIndex = 12},
    ui::look::button("Command5", "Помощь", 7440, 3000, 1935, 11, false),
    ui::look::button("Command4", "50|50 ", 7440, 3600, 1935, 10, false),
    {.name = "Timer1", .kind = ControlKind::Timer, .intervalMs = 2000},
    {.name = "Text4",
     .kind = ControlKind::TextBox,
     .left = 7200,
     .top = 1680,
     .width = 2415,
     .height = 525,
     .font = ui::look::kArial12Bold,
     .foreColor = kDarkGreen,
     .align = Align::Center,
     .visible = false,
     .tabIndex = 9},
    {.name = "Text3",
     .kind = ControlKind::TextBox,
     .left = 7920,
     .top = 2400,
     .width = 975,
     .height = 495,
     .font = ui::look::kArial12Bold,
     .foreColor = kDarkGreen,
     .align = Align::Center,
     .visible = false,
     .tabIndex = 8},
    answerBox(3, 4320, true, 7),
    answerBox(2, 2640, true, 6),
    answerBox(1, 3480, true, 5),
    answerBox(0, 1800, false, 4),
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .left = 360,
     .top = 840,
     .width = 6255,
     .height = 855,
     .font = ui::look::kArial12Bold,
     .foreColor = kGreen,
     .align = Align::Center,
     .multiLine = true,
     .visible = false,
     .tabIndex = 3},
    ui::look::button("Command3", "Выход", 7815, 6120, 1695, 2),
    ui::look::button("Command2", "Результат", 5160, 6120, 2295, 1),
    ui::look::button("Command1", "Тест", 3120, 6120, 1695, 0),
    ui::look::heading("Label4", "ТЕСТИРОВАНИЕ", 360, 3855, 615),
    {.name = "Label3",
     .kind = ControlKind::Label,
     .left = 2880,
     .top = 2160,
     .width = 3975,
     .height = 2655,
     .font = ui::look::kHeadingFont,
     .foreColor = ui::look::kRed,
     .transparent = true,
     .align = Align::Center,
     .multiLine = true},
    ui::look::picture("Image1", ui::Picture::Background),
}};

const ui::ScreenDesign kDesign{"Form4", "Игра", 9930, 6750, kControls};

// A table element by a computed index, checked against the declared range.
template <class T, std::size_t N>
T& element(std::array<T, N>& table, const Variant& index, long long low, long long high) {
  // The index is used as it stands, with no shift to zero, so a table needs high + 1 elements: 31
  // for the range 1 to 30, 5 for 1 to 4.
  const long long i = index.toIndex();
  // Checked while still signed: a negative index cast to size_t would become a huge offset.
  if (i < low || i > high)
    throw ui::RuntimeError("Индекс выходит за пределы допустимого диапазона");
  return table[static_cast<std::size_t>(i)];
}

}  // namespace

Form4::Form4(ui::ScreenCycle& cycle, Module1& state, Services services)
    : ui::Screen(cycle, ui::ScreenId::Form4), state_(state), services_(services) {}

const ui::ScreenDesign& Form4::designTable() { return kDesign; }

const ui::ScreenDesign& Form4::design() const { return kDesign; }

void Form4::Form_Load() {
  // A new participant starts from nothing: the results screen, if it comes
  // before "Тест", shows no one else's points under the new name.
  state_.Score = 0;
  state_.Streak = 0;
  state_.MissStreak = 0;
  state_.RightCount = 0;
  state_.QuestionNo = 1;
  show(Label3);
  setText(Label3, kInvitation);
}

// Form5 is opened here and not in Command2_Click, so it follows whether the button or Timer2
// caused the unloading.
void Form4::Form_Unload() {
  dropInstance();
  showScreen(ui::ScreenId::Form5);
}

void Form4::Click(const ui::ControlRef& control) {
  // Matched by name alone, because the four boxes share it; the index tells the handler which one
  // was clicked.
  if (control.name == "Text2") Text2_Click(control.index);
  if (control == Command1) Command1_Click();
  if (control == Command2) Command2_Click();
  if (control == Command3) Command3_Click();
  if (control == Command4) Command4_Click();
  if (control == Command5) Command5_Click();
}

void Form4::Timer(const ui::ControlRef& timer) {
  if (timer == Timer1) Timer1_Timer();
  if (timer == Timer2) Timer2_Timer();
}

void Form4::Command1_Click() {
  // The bank is read and checked whole before anything on the screen changes,
  // so a bad file never leaves a half-started quiz behind its message.
  BankResult bank = loadBank(services_.files);
  if (!bank.ok()) throw ui::RuntimeError(bank.error);

  hide(Label3);
  setText(Label3, "");
  show(Text1);
  for (int i = 0; i < 4; ++i) show(Text2(i));
  show(Text3);
  show(Text4);
  enable(Command4);
  enable(Command5);
  // Nothing in this class enables the button again, so a loaded screen runs one quiz.
  disable(Command1);

  state_.Score = 0;
  state_.Streak = 0;
  state_.MissStreak = 0;
  state_.RightCount = 0;

  for (state_.QuestionNo = 1; state_.QuestionNo.number() <= 10;
       state_.QuestionNo = state_.QuestionNo + 1) {
    // The bank counts from 0 and the tables from 1: question 1 comes from records[0], and its
    // answers[0] goes to element 1.
    const BankRecord& record = bank.bank.records[state_.QuestionNo.toIndex() - 1];
    element(QuestionText, state_.QuestionNo, 1, 30) = record.question;
    for (int answer = 1; answer <= 4; ++answer) {
      element(AnswerText, state_.QuestionNo, 1, 30)[answer] = record.answers[answer - 1];
    }
    element(CorrectAnswer, state_.QuestionNo, 1, 30) = record.correct;
  }

  services_.random.seed(static_cast<float>(services_.clock.secondsSinceMidnight()));
  drawOrder();
  // The copying loop left QuestionNo at 11, so it has to go back to 1 before the first question is
  // shown.
  state_.QuestionNo = 1;
  Wopros(state_.QuestionNo);
}

// A whole number from 1 to 10 for r from 0 up to but not including 1: r = 0.37 gives floor(4.7) =
// 4.
Variant Form4::candidate() {
  const float r = services_.random.next();
  return Variant(std::floor(static_cast<double>(r) * 10.0 + 1.0));
}

void Form4::drawOrder() {
  // Repeats are avoided by drawing again until a number comes that is not
  // among the positions filled so far.
  element(QuestionOrder, 1, 1, 30) = candidate();
  LoopIndex = 2;
  while (LoopIndex.number() <= 10) {
    DrawnNumber = candidate();
    ScanIndex = 1;
    // The bound is tested first, so the scan reads just the positions filled in this draw.
    // Reaching LoopIndex means no repeat: with 4 and 7 placed and LoopIndex 3, drawing 7 stops the
    // scan at 2 and forces a new draw, while 9 lets it reach 3 and is stored there.
    while (ScanIndex < LoopIndex.number() &&
           !(element(QuestionOrder, ScanIndex, 1, 30) == DrawnNumber)) {
      ScanIndex = ScanIndex + 1;
    }
    if (ScanIndex == LoopIndex.number()) {
      element(QuestionOrder, LoopIndex, 1, 30) = DrawnNumber;
      LoopIndex = LoopIndex + 1;
    }
  }
}

// Shows the question at a position of the drawn order and reopens the answer boxes that
// Text2_Click closed. The two hint buttons are left as they are, so a used hint stays used for the
// following questions.
void Form4::Wopros(const Variant& position) {
  hide(Text5);
  hide(Text6);
  setText(Text6, "");
  // LoopIndex is shared with drawOrder, Text2_Click and Command4_Click; a loop over it must not
  // call another of them from its body.
  for (LoopIndex = 0; LoopIndex.number() <= 3; LoopIndex = LoopIndex + 1) {
    enable(Text2(LoopIndex));
  }
  const Variant record = element(QuestionOrder, position, 1, 30);
  // The number shown is the position, not the record: record 7 drawn third appears as "3. " and
  // its text.
  setText(Text1, position.plain() + ". " + element(QuestionText, record, 1, 30).plain());
  for (LoopIndex = 0; LoopIndex.number() <= 3; LoopIndex = LoopIndex + 1) {
    setText(Text2(LoopIndex), element(element(AnswerText, record, 1, 30), LoopIndex + 1, 1, 4));
  }
}

Variant& Form4::currentRecord() { return element(QuestionOrder, state_.QuestionNo, 1, 30); }

// Two lookups: with QuestionNo 3 and QuestionOrder[3] = 7, this is CorrectAnswer[7]. It holds for
// positions 1 to 10, the ones drawOrder fills.
Variant& Form4::currentCorrectAnswer() { return element(CorrectAnswer, currentRecord(), 1, 30); }

void Form4::Text2_Click(int index) {
  // Boxes count from 0 and answers from 1, as the bank's correct number does.
  ChosenAnswer = index + 1;
  // Closing the question first keeps the pause free of a second answer.
  for (LoopIndex = 0; LoopIndex.number() <= 3; LoopIndex = LoopIndex + 1) {
    disable(Text2(LoopIndex));
  }
  const Variant record = currentRecord();
  if (currentCorrectAnswer() == ChosenAnswer) {
    setText(Text4, kRight);
    state_.Score = state_.Score + 1;
    state_.Streak = state_.Streak + 1;
    ++state_.RightCount;
    state_.MissStreak = 0;
    // The bonuses add to the point per answer: five in a row make 5 + 10 = 15, and ten in a row 10
    // + 10 + 20 = 40.
    if (state_.Streak == 5) state_.Score = state_.Score + 10;
    if (state_.Streak == 10) {
      state_.Score = state_.Score + 20;
      state_.Streak = 0;
    }
  } else {
    setText(Text4, kWrong);
    state_.MissStreak = state_.MissStreak + 1;
    state_.Streak = 0;
    show(Text6);
    const auto& answer = element(element(AnswerText, record, 1, 30), currentCorrectAnswer(), 1, 4);
    setText(Text6, std::string(kCorrectAnswerNote) + answer + "\r\n");
  }
  // With one answer per question and ten questions, this count is reached only when all ten were
  // missed. Otherwise Timer1 leaves the verdict on view before the next question.
  if (!(state_.MissStreak == 10)) {
    setText(Text3, state_.Score.numberText());
    start(Timer1);
    return;
  }
  // Ten misses in a row: the quiz ends at once and the results follow by themselves.
  state_.QuestionNo = state_.QuestionNo + 1;
  start(Timer2);
  closeQuiz(kFinished);
}

// Both hints must be disabled here: QuestionNo is already 11, a position the drawn order never
// fills, and their handlers look up the current record.
void Form4::closeQuiz(std::string_view prompt) {
  hide(Text1);
  for (int i = 0; i < 4; ++i) hide(Text2(i));
  hide(Text3);
  hide(Text4);
  disable(Command4);
  disable(Command5);
  show(Label3);
  setText(Label3, prompt);
}

void Form4::Timer1_Timer() {
  setText(Text4, "");
  state_.QuestionNo = state_.QuestionNo + 1;
  if (state_.QuestionNo < 11) {
    Wopros(state_.QuestionNo);
  } else {
    closeQuiz(kPressResults);
  }
  // Stopped on its first tick, so one answer moves the quiz on by one question.
  stop(Timer1);
}

void Form4::Timer2_Timer() {
  Command2_Click();
  // The quiz screen is gone by now: stopping its timer changes nothing.
  stop(Timer2);
}

void Form4::Command2_Click() { unloadMe(); }

void Form4::Command3_Click() { endProgram(); }

// Leaves the correct answer and one random wrong one. With 2 correct and r = 0.6, floor(3.4) = 3
// is kept, so answers 1 and 4, in boxes 0 and 3, go blank.
void Form4::Command4_Click() {
  // Text3 keeps the old score until the next answer is scored. Nothing stops the score from
  // falling below zero.
  state_.Score = state_.Score - 2;
  // The wrong answer that stays is drawn until it is not the correct one.
  do {
    KeptWrongAnswer = std::floor(static_cast<double>(services_.random.next()) * 4.0 + 1.0);
  } while (currentCorrectAnswer() == KeptWrongAnswer);
  for (LoopIndex = 1; LoopIndex.number() <= 4; LoopIndex = LoopIndex + 1) {
    if (!(LoopIndex == KeptWrongAnswer) && !(LoopIndex == currentCorrectAnswer())) {
      // The box loses its text but stays enabled, so a click on it still counts as a wrong answer.
      setText(Text2(LoopIndex - 1), "");
    }
  }
  disable(Command4);
}

// Shows the text of the correct answer in Text5 for two points; Wopros hides it again when the
// next question comes.
void Form4::Command5_Click() {
  show(Text5);
  const Variant record = currentRecord();
  setText(Text5, element(element(AnswerText, record, 1, 30), currentCorrectAnswer(), 1, 4));
  state_.Score = state_.Score - 2;
  disable(Command5);
}

}  // namespace quiz
