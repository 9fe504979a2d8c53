/*
 * Lays out the title window and turns its buttons into the program's next step. Help and
 * registration record a destination in NextScreen and unload the screen; Form_Unload then shows
 * that destination, so the hand-over happens inside the unload. Exit ends the program without
 * running Form_Unload. The close box leaves NextScreen at 0, so no screen follows and the cycle
 * ends the program.
 */
#include "screens/title_screen.h"

#include <array>
#include <string>

#include "ui/look.h"

namespace screens {

namespace {

using ui::ControlDesign;
using ui::ControlKind;
using ui::ControlRef;

constexpr ControlRef Command1{"Command1"};
constexpr ControlRef Command2{"Command2"};
constexpr ControlRef Command3{"Command3"};

// Controls are listed topmost first, so the picture must stay last or it would cover the buttons.
constexpr std::array<ControlDesign, 4> kControls = {{
    ui::look::button("Command3", "Выход", 7680, 5880, 1935, 2),
    ui::look::button("Command2", "Регистрация", 3120, 5880, 1935, 1),
    ui::look::button("Command1", "Справка", 5400, 5880, 1935, 0),
    ui::look::picture("Image1", ui::Picture::Title),
}};

constexpr ui::ScreenDesign kDesign{"Form1", "Тестирование", 9930, 6750, kControls};

constexpr std::string_view kQuestion = "Вы прошли регистрацию.Желаете начать тестирование?";

}  // namespace

Form1::Form1(ui::ScreenCycle& cycle, quiz::Module1& state, ui::Dialogs& dialogs)
    : ui::Screen(cycle, ui::ScreenId::Form1), state_(state), dialogs_(dialogs) {}

const ui::ScreenDesign& Form1::designTable() { return kDesign; }

const ui::ScreenDesign& Form1::design() const { return kDesign; }

void Form1::Click(const ui::ControlRef& control) {
  if (control == Command1) Command1_Click();
  if (control == Command2) Command2_Click();
  if (control == Command3) Command3_Click();
}

void Form1::Command1_Click() {
  NextScreen = 1;
  unloadMe();
}

void Form1::Command2_Click() {
  // The name is asked for again after every No; Yes is the only way on.
  for (;;) {
    // Cancel gives an empty name, which is stored and put to the question like a typed one.
    state_.PlayerName = dialogs_.inputBox("Введите имя", "Регистрация");
    std::string question = state_.PlayerName + "\r\n" + std::string(kQuestion);
    if (dialogs_.askYesNo(question) == ui::Answer::Yes) break;
  }
  NextScreen = 2;
  unloadMe();
}

void Form1::Command3_Click() { endProgram(); }

void Form1::Form_Unload() {
  // Empties the instance slot, so a later showing builds a new Form1 with NextScreen 0. This
  // object is only retired, so its members can still be read below.
  dropInstance();
  if (NextScreen == 1) showScreen(ui::ScreenId::Form2);
  if (NextScreen == 2) showScreen(ui::ScreenId::Form4);
}

}  // namespace screens
