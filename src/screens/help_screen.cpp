#include "screens/help_screen.h"

#include <array>

namespace screens {

namespace {

using ui::ControlDesign;
using ui::ControlKind;
using ui::ControlRef;

constexpr ControlRef Command1{"Command1"};
constexpr ControlRef Command2{"Command2"};
constexpr ControlRef Label1{"Label1"};

constexpr ui::Font kArial12Bold{"Arial", 12, true};

constexpr std::array<ControlDesign, 5> kControls = {{
    {.name = "Command2",
     .kind = ControlKind::Button,
     .text = "Выход",
     .left = 7080,
     .top = 5880,
     .width = 1935,
     .height = 495,
     .font = kArial12Bold,
     .align = ui::Align::Center,
     .tabIndex = 1},
    {.name = "Command1",
     .kind = ControlKind::Button,
     .text = "Далее",
     .left = 4440,
     .top = 5880,
     .width = 1935,
     .height = 495,
     .font = kArial12Bold,
     .align = ui::Align::Center,
     .tabIndex = 0},
    {.name = "Label1",
     .kind = ControlKind::Label,
     .left = 480,
     .top = 1920,
     .width = 8895,
     .height = 3135,
     .font = kArial12Bold,
     .transparent = true,
     .align = ui::Align::Center,
     .multiLine = true,
     .tabIndex = 3},
    {.name = "Label2",
     .kind = ControlKind::Label,
     .text = "СПРАВКА",
     .left = 480,
     .top = 240,
     .width = 1815,
     .height = 495,
     .font = ui::Font{"Arial", 18, true},
     .foreColor = ui::Color{255, 0, 0},
     .transparent = true,
     .multiLine = true,
     .tabIndex = 2},
    {.name = "Image2",
     .kind = ControlKind::Image,
     .left = 0,
     .top = 0,
     .width = 9975,
     .height = 6735,
     .picture = ui::Picture::Background},
}};

constexpr ui::ScreenDesign kDesign{"Form2", "Справка", 9930, 6750, kControls};

constexpr std::string_view kHelpText =
    "Перед началом тестирования необходимо пройти регистрацию. Затем нажми на кнопку ТЕСТ, читай "
    "вопрос и щёлкай левой кнопкой мыши по одному их вариантов ответа. За каждый правильный ответ "
    "начисляется 1 балл. За 5 правильных ответов подряд - 10 баллов, а за 10 правильных ответов "
    "подряд - 20! Еще есть подсказки. Подсказка 50:50. Воспользовавшись этой подсказкой, ты "
    "потеряешь 2 балла. Подсказка Помощь. Выдается правильный ответ, но ты потеряешь 2 балла. Для "
    "продолжения тестирования нажимай кнопку Далее. УДАЧИ!!!";

}  // namespace

Form2::Form2(ui::ScreenCycle& cycle) : ui::Screen(cycle, ui::ScreenId::Form2) {}

const ui::ScreenDesign& Form2::design() const { return kDesign; }

void Form2::Form_Load() {
  const float screenWidth = static_cast<float>(screenSize().width);
  const float windowWidth = static_cast<float>(windowSize().width);
  const float screenHeight = static_cast<float>(screenSize().height);
  const float windowHeight = static_cast<float>(windowSize().height);
  // Halves are kept, and nothing bounds the place: a window larger than the
  // screen goes to a negative position.
  const float top = (screenHeight - windowHeight) / 2;
  const float left = (screenWidth - windowWidth) / 2;
  moveWindow(left, top);
  setText(Label1, kHelpText);
}

void Form2::Form_Unload() {
  dropInstance();
  showScreen(ui::ScreenId::Form1);
}

void Form2::Click(const ui::ControlRef& control) {
  if (control == Command1) unloadMe();
  if (control == Command2) endProgram();
}

}  // namespace screens
