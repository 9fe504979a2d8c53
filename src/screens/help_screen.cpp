/*
 * Shows the rules of the quiz in a window centred on the screen. The window is placed and the text
 * set while the form loads; after that one button unloads the form, which leads on to Form1, and
 * the other ends the program.
 */
#include "screens/help_screen.h"

#include <array>

#include "ui/look.h"

namespace screens {

namespace {

using ui::ControlDesign;
using ui::ControlKind;
using ui::ControlRef;

constexpr ControlRef Command1{"Command1"};
constexpr ControlRef Command2{"Command2"};
constexpr ControlRef Label1{"Label1"};

constexpr std::array<ControlDesign, 5> kControls = {{
    ui::look::button("Command2", "Выход", 7080, 5880, 1935, 1),
    ui::look::button("Command1", "Далее", 4440, 5880, 1935, 0),
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 480,
     .top = 1920,
     .width = 8895,
     .height = 3135,
     .font = ui::look::kArial12Bold,
     .transparent = true,
     .align = ui::Align::Center,
     .multiLine = true,
     .tabIndex = 3},
    ui::look::heading("Label2", "СПРАВКА", 480, 1815, 495, 2),
    ui::look::picture("Image2", ui::Picture::Background),
}};

constexpr ui::ScreenDesign kDesign{"Form2", "Справка", 9930, 6750, kControls};

// The points named here are carried out in quiz::Form4, by Text2_Click and the two hint buttons. A
// change to the scoring there needs the same change in this text.
constexpr std::string_view kHelpText =
    "Перед началом тестирования необходимо пройти регистрацию. Затем нажми на кнопку ТЕСТ, читай "
    "вопрос и щёлкай левой кнопкой мыши по одному их вариантов ответа. За каждый правильный ответ "
    "начисляется 1 балл. За 5 правильных ответов подряд - 10 баллов, а за 10 правильных ответов "
    "подряд - 20! Еще есть подсказки. Подсказка 50:50. Воспользовавшись этой подсказкой, ты "
    "потеряешь 2 балла. Подсказка Помощь. Выдается правильный ответ, но ты потеряешь 2 балла. Для "
    "продолжения тестирования нажимай кнопку Далее. УДАЧИ!!!";

}  // namespace

Form2::Form2(ui::ScreenCycle& cycle) : ui::Screen(cycle, ui::ScreenId::Form2) {}

const ui::ScreenDesign& Form2::designTable() { return kDesign; }

const ui::ScreenDesign& Form2::design() const { return kDesign; }

void Form2::Form_Load() {
  const ui::SizeTwips screen = screenSize();
  const ui::SizeTwips window = windowSize();
  // Halves are kept, and nothing bounds the place: a window larger than the
  // screen goes to a negative position.
  const float top = (static_cast<float>(screen.height) - static_cast<float>(window.height)) / 2;
  // The conversion to float comes before the division, so a difference of 2505 gives 1252.5, where
  // whole numbers would give 1252.
  const float left = (static_cast<float>(screen.width) - static_cast<float>(window.width)) / 2;
  moveWindow(left, top);
  setText(Label1, kHelpText);
}

// The next screen is opened here and not in Click, so the button handler needs nothing more than
// unloadMe.
void Form2::Form_Unload() {
  dropInstance();
  showScreen(ui::ScreenId::Form1);
}

void Form2::Click(const ui::ControlRef& control) {
  if (control == Command1) unloadMe();
  if (control == Command2) endProgram();
}

}  // namespace screens
