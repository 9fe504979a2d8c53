// Every screen as it was designed: each control of its design table written
// out the way the designer's own table reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "quiz/quiz_screen.h"
#include "screens/help_screen.h"
#include "screens/results_screen.h"
#include "screens/title_screen.h"
#include "ui/design.h"

namespace {

using ui::ControlDesign;
using ui::ControlKind;

// Puts one character between two numbers: 7680, 5880 and ',' give "7680,5880", while 1935, 495 and
// 'x' give "1935x495".
std::string numbers(int a, int b, char between) {
  return std::to_string(a) + between + std::to_string(b);
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when ControlKind grows.
std::string kindOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return "button";
    case ControlKind::TextBox:
      return "text box";
    case ControlKind::Label:
      return "label";
    case ControlKind::Image:
      return "image";
    case ControlKind::Timer:
      return "timer";
  }
  // Reached by a value outside the cases above. No expected row contains "?", so such a control
  // fails the comparison.
  return "?";
}

std::string colour(const ui::Color& c) {
  return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

// %g drops trailing zeros, which lets the rows say "Arial 12" and "Arial 9.75" rather than
// 12.000000 and 9.750000.
std::string points(double size) {
  char shown[16];
  // Six significant digits at most keep the longest result, such as "-1.23457e+308", at 13
  // characters, so it fits with its terminator.
  std::snprintf(shown, sizeof shown, "%g", size);
  return shown;
}

// One control in one line: what it is, where, and how it looks and starts.
std::string described(const ControlDesign& c) {
  // The reference carries the index of a control array's member, as in "Text2(3)", so rows that
  // share a name stay distinct.
  std::string line = ui::describe(c.ref()) + ": " + kindOf(c.kind);
  // A timer's row ends here with its interval. Nothing else in its entry, such as a place or a tab
  // index, is compared.
  if (c.kind == ControlKind::Timer) return line + ", " + std::to_string(c.intervalMs) + " ms";
  // An empty text is left out rather than written as a pair of quotes: Label1 of the help screen
  // goes from "label" straight to "at".
  if (!c.text.empty()) line += " \"" + std::string(c.text) + "\"";
  line += " at " + numbers(c.left, c.top, ',') + ", " + numbers(c.width, c.height, 'x');
  // The font and both colours are optional. An absent one adds nothing, so a row without "text" or
  // "back" also asserts that the table sets no such colour.
  if (c.font) {
    line += ", " + std::string(c.font->name) + " " + points(c.font->points) +
            (c.font->bold ? " bold" : "");
  }
  if (c.foreColor) line += ", text " + colour(*c.foreColor);
  if (c.backColor) line += ", back " + colour(*c.backColor);
  if (c.transparent) line += ", transparent";
  // An image has no text to align, so its alignment is not compared. For the other kinds every
  // value but Center reads as "left".
  if (c.kind != ControlKind::Image) {
    line += c.align == ui::Align::Center ? ", centred" : ", left";
  }
  if (c.multiLine) line += ", multi-line";
  // Only departures from the usual state are written: a row that mentions neither "hidden" nor
  // "disabled" expects a visible, enabled control.
  if (!c.visible) line += ", hidden";
  if (!c.enabled) line += ", disabled";
  // Zero is a real tab index and is written as "tab 0"; a negative one means none and leaves the
  // row without a tab, as for Label4 of the quiz screen.
  if (c.tabIndex >= 0) line += ", tab " + std::to_string(c.tabIndex);
  if (c.picture == ui::Picture::Title) line += ", title picture";
  if (c.picture == ui::Picture::Background) line += ", background picture";
  return line;
}

// The expected side of the comparison for one screen. Its rows must match described() to the
// letter, including the order of the parts, so a change of wording there needs the same change in
// the rows.
struct Screen {
  const char* name;
  // A function rather than a reference to the table: the table is fetched when a test runs, so
  // this array does not depend on the order in which static objects of other source files are
  // initialized.
  const ui::ScreenDesign& (*design)();
  const char* form;
  const char* caption;
  // Topmost first.
  std::vector<std::string> controls;
};

// Every screen's client area is 9930 by 6750 twips.
const Screen kScreens[] = {
    {"Title",
     &screens::Form1::designTable,
     "Form1",
     "Тестирование",
     {
         "Command3: button \"Выход\" at 7680,5880, 1935x495, Arial 12 bold, centred, tab 2",
         "Command2: button \"Регистрация\" at 3120,5880, 1935x495, Arial 12 bold, centred, tab 1",
         "Command1: button \"Справка\" at 5400,5880, 1935x495, Arial 12 bold, centred, tab 0",
         "Image1: image at 0,0, 9975x6735, title picture",
     }},
    {"Help",
     &screens::Form2::designTable,
     "Form2",
     "Справка",
     {
         "Command2: button \"Выход\" at 7080,5880, 1935x495, Arial 12 bold, centred, tab 1",
         "Command1: button \"Далее\" at 4440,5880, 1935x495, Arial 12 bold, centred, tab 0",
         "Label1: label at 480,1920, 8895x3135, Arial 12 bold, transparent, centred, multi-line, "
         "tab 3",
         "Label2: label \"СПРАВКА\" at 480,240, 1815x495, Arial 18 bold, text 255,0,0, "
         "transparent, left, multi-line, tab 2",
         "Image2: image at 0,0, 9975x6735, background picture",
     }},
    {"Quiz",
     &quiz::Form4::designTable,
     "Form4",
     "Игра",
     {
         "Timer2: timer, 7000 ms",
         "Text6: text box at 2640,5280, 6975x735, Arial 9.75 bold, text 0,64,0, "
         "back 255,255,255, centred, multi-line, hidden, tab 13",
         "Text5: text box at 6840,4200, 2895x975, Arial 9, text 255,0,0, left, hidden, disabled, "
         "tab 12",
         "Command5: button \"Помощь\" at 7440,3000, 1935x495, Arial 12 bold, centred, disabled, "
         "tab 11",
         "Command4: button \"50|50 \" at 7440,3600, 1935x495, Arial 12 bold, centred, disabled, "
         "tab 10",
         "Timer1: timer, 2000 ms",
         "Text4: text box at 7200,1680, 2415x525, Arial 12 bold, text 0,64,0, centred, hidden, "
         "tab 9",
         "Text3: text box at 7920,2400, 975x495, Arial 12 bold, text 0,64,0, centred, hidden, "
         "tab 8",
         "Text2(3): text box at 360,4320, 6255x735, Arial 12 bold, text 0,64,64, centred, "
         "multi-line, hidden, tab 7",
         "Text2(2): text box at 360,2640, 6255x735, Arial 12 bold, text 0,64,64, centred, "
         "multi-line, hidden, tab 6",
         "Text2(1): text box at 360,3480, 6255x735, Arial 12 bold, text 0,64,64, centred, "
         "multi-line, hidden, tab 5",
         "Text2(0): text box at 360,1800, 6255x735, Arial 12 bold, text 0,64,64, centred, "
         "multi-line, hidden, disabled, tab 4",
         "Text1: text box at 360,840, 6255x855, Arial 12 bold, text 0,128,0, centred, "
         "multi-line, hidden, tab 3",
         "Command3: button \"Выход\" at 7815,6120, 1695x495, Arial 12 bold, centred, tab 2",
         "Command2: button \"Результат\" at 5160,6120, 2295x495, Arial 12 bold, centred, tab 1",
         "Command1: button \"Тест\" at 3120,6120, 1695x495, Arial 12 bold, centred, tab 0",
         "Label4: label \"ТЕСТИРОВАНИЕ\" at 360,240, 3855x615, Arial 18 bold, text 255,0,0, "
         "transparent, left, multi-line",
         "Label3: label at 2880,2160, 3975x2655, Arial 18 bold, text 255,0,0, transparent, "
         "centred, multi-line",
         "Image1: image at 0,0, 9975x6735, background picture",
     }},
    {"Results",
     &screens::Form5::designTable,
     "Form5",
     "Результаты",
     {
         "Command1: button \"Начать  заново\" at 2640,6000, 2295x495, Arial 12 bold, centred, "
         "tab 6",
         "Command2: button \"Выход\" at 7680,6000, 1815x495, Arial 12 bold, centred, tab 5",
         "Text5: text box at 8280,3960, 1335x735, MS Sans Serif 12 bold, centred, multi-line, "
         "tab 4",
         "Text4: text box at 6360,3960, 1335x735, MS Sans Serif 12 bold, centred, multi-line, "
         "tab 3",
         "Text3: text box at 7560,3000, 2055x495, MS Sans Serif 12 bold, centred, multi-line, "
         "tab 2",
         "Text2: text box at 8160,2160, 1455x495, MS Sans Serif 12 bold, centred, multi-line, "
         "tab 1",
         "Text1: text box at 600,1080, 3495x615, MS Sans Serif 12 bold, centred, multi-line, tab 0",
         "Label15: label \"ТЕСТИРУЕМЫЙ\" at 360,240, 3255x615, Arial 18 bold, text 255,0,0, "
         "transparent, left, multi-line",
         "Label14: label \"Дата\" at 6720,3000, 855x615, Arial 12 bold, transparent, left, "
         "multi-line",
         "Label13: label \"Баллы\" at 7080,2160, 1095x615, Arial 12 bold, transparent, left, "
         "multi-line",
         "Label12: label \"Верных ответов\" at 8160,4800, 1455x615, Arial 12 bold, transparent, "
         "centred, multi-line",
         "Label11: label \"Количество вопросов\" at 6360,4800, 1455x615, Arial 12 bold, "
         "transparent, centred, multi-line",
         "Label10: label at 1200,2160, 4935x2655, Arial 14.25 bold, text 255,0,0, transparent, "
         "centred, multi-line",
         "Image1: image at 0,0, 9975x6735, background picture",
     }},
};

// Turns each design table into lines and compares them with the rows above. The checks are
// EXPECTs, so a mismatch on one screen does not keep the later screens from being checked.
TEST(ScreenDesigns, EveryScreenHasItsDesignedControlsInTheirDesignedPlacesAndLooks) {
  for (const Screen& screen : kScreens) {
    const ui::ScreenDesign& design = screen.design();
    EXPECT_EQ(design.form, screen.form) << screen.name;
    EXPECT_EQ(design.caption, screen.caption) << screen.name;
    // The pictures are 9975 by 6735 twips: 45 wider than this area and 15 lower, so they do not
    // match it exactly.
    EXPECT_EQ(design.clientWidth, 9930) << screen.name;
    EXPECT_EQ(design.clientHeight, 6750) << screen.name;
    std::vector<std::string> controls;
    // Lines are collected in table order, which is the stacking order, topmost first.
    for (const ControlDesign& c : design.controls) controls.push_back(described(c));
    // Comparing whole lists catches a missing, an extra or a moved control as well as a changed
    // one, and the failure prints both lists.
    EXPECT_EQ(controls, screen.controls) << screen.name;
  }
}

// The character set is not part of a described() line, so a wrong one would pass the test above;
// it is checked here on its own.
TEST(ScreenDesigns, EveryFontIsOfTheCyrillicCharacterSet) {
  for (const Screen& screen : kScreens) {
    for (const ControlDesign& c : screen.design().controls) {
      if (c.font) {
        // Controls without a font, such as pictures and timers, have been skipped. The message
        // names screen and control because names like Command1 recur on several screens.
        EXPECT_EQ(c.font->charset, 204) << screen.name << " " << ui::describe(c.ref());
      }
    }
  }
}

}  // namespace
