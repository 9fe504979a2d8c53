/*
 * Fills the results window from the shared quiz state and turns the points into a grade. The
 * constant tables describe the window, and Form_Load then writes the values into its boxes and
 * picks one verdict for Label10. The name, points and counts are only read here; the one field
 * written back is QuizDate. Form_Unload goes on to the title screen, while the exit button ends
 * the program.
 */
#include "screens/results_screen.h"

#include <array>

#include "ui/look.h"

namespace screens {

namespace {

using ui::Align;
using ui::ControlDesign;
using ui::ControlKind;
using ui::ControlRef;
using ui::Font;

constexpr ControlRef Command1{"Command1"};
constexpr ControlRef Command2{"Command2"};
constexpr ControlRef Text1{"Text1"};
constexpr ControlRef Text2{"Text2"};
constexpr ControlRef Text3{"Text3"};
constexpr ControlRef Text4{"Text4"};
constexpr ControlRef Text5{"Text5"};
constexpr ControlRef Label10{"Label10"};

constexpr Font kSansSerif12Bold{"MS Sans Serif", 12, true};

// The design gives a box no text, so it stays blank until Form_Load sets its value.
constexpr ControlDesign box(std::string_view name, int left, int top, int width, int height,
                            int tabIndex) {
  return {.name = name,
          .kind = ControlKind::TextBox,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .font = kSansSerif12Bold,
          .align = Align::Center,
          .multiLine = true,
          .tabIndex = tabIndex};
}

// The common height of 615 twips is 41 pixels at 15 twips to the pixel; being transparent, a
// caption lets the background picture show through.
constexpr ControlDesign caption(std::string_view name, std::string_view text, int left, int top,
                                int width, Align align) {
  return {.name = name,
          .kind = ControlKind::Label,
          .text = text,
          .left = left,
          .top = top,
          .width = width,
          .height = 615,
          .font = ui::look::kArial12Bold,
          .transparent = true,
          .align = align,
          .multiLine = true};
}

// The order is topmost first, so the background picture has to stay last or it would lie over the
// controls listed after it. The size must follow the entries: a number too large would add
// nameless default labels, and one too small does not compile.
constexpr std::array<ControlDesign, 14> kControls = {{
    ui::look::button("Command1", "Начать  заново", 2640, 6000, 2295, 6),
    ui::look::button("Command2", "Выход", 7680, 6000, 1815, 5),
    box("Text5", 8280, 3960, 1335, 735, 4),
    box("Text4", 6360, 3960, 1335, 735, 3),
    box("Text3", 7560, 3000, 2055, 495, 2),
    box("Text2", 8160, 2160, 1455, 495, 1),
    box("Text1", 600, 1080, 3495, 615, 0),
    ui::look::heading("Label15", "ТЕСТИРУЕМЫЙ", 360, 3255, 615),
    caption("Label14", "Дата", 6720, 3000, 855, Align::Left),
    caption("Label13", "Баллы", 7080, 2160, 1095, Align::Left),
    caption("Label12", "Верных ответов", 8160, 4800, 1455, Align::Center),
    caption("Label11", "Количество вопросов", 6360, 4800, 1455, Align::Center),
    {.name = "Label10",
     .kind = ControlKind::Label,
     .left = 1200,
     .top = 2160,
     .width = 4935,
     .height = 2655,
     .font = Font{"Arial", 14.25, true},
     .foreColor = ui::look::kRed,
     .transparent = true,
     .align = Align::Center,
     .multiLine = true},
    ui::look::picture("Image1", ui::Picture::Background),
}};

// Holds a span over kControls rather than a copy, so that table must live as long as the design
// does.
constexpr ui::ScreenDesign kDesign{"Form5", "Результаты", 9930, 6750, kControls};

}  // namespace

Form5::Form5(ui::ScreenCycle& cycle, quiz::Module1& state, ui::Clock& clock)
    : ui::Screen(cycle, ui::ScreenId::Form5), state_(state), clock_(clock) {}

const ui::ScreenDesign& Form5::designTable() { return kDesign; }

const ui::ScreenDesign& Form5::design() const { return kDesign; }

void Form5::Form_Load() {
  state_.QuizDate = clock_.now();
  setText(Text3, ui::generalDate(clock_, state_.QuizDate));
  setText(Text1, state_.PlayerName);
  setText(Text2, state_.Score.numberText());
  // QuestionNo is the position on screen, so one less gives the questions already passed: 11 after
  // a full quiz shows as " 10", with the blank that numberText puts before a non-negative number.
  setText(Text4, (state_.QuestionNo - 1).numberText());
  setText(Text5, quiz::Variant(state_.RightCount).numberText());
  // Five bands of points, each a comparison of its own, none overlapping: up
  // to 2 (below nothing, so negative points too), 3 to 8, 9 to 12, 13 to 18,
  // and 19 upwards.
  const quiz::Variant& points = state_.Score;
  // An empty score counts as 0 and falls in this band. Neighbouring bands share their limit, open
  // on one side and closed on the other, so 8 meets only the second test and 8.5 would meet only
  // the third.
  if (points <= 2) {
    setText(Label10,
            "Ваш ответ оставляет желать лучшего. Подготовьтесь еще раз и пройдите тест заново.");
  }
  if (points > 2 && points <= 8) setText(Label10, "Ваш ответ на оценку неудовлетворительно.");
  if (points > 8 && points <= 12) setText(Label10, "Ваш ответ на оценку удовлетворительно.");
  if (points > 12 && points <= 18) setText(Label10, "Ваш ответ на оценку хорошо.");
  if (points > 18) setText(Label10, "Молодец!Ваш ответ на оценку отлично.");
}

void Form5::Form_Unload() {
  dropInstance();
  showScreen(ui::ScreenId::Form1);
}

void Form5::Click(const ui::ControlRef& control) {
  if (control == Command1) unloadMe();
  if (control == Command2) endProgram();
}

}  // namespace screens
