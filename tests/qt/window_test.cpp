/*
 * Holds the Qt windows, pictures, dialogs, clock and program end to what the ui interfaces expect
 * of them, using real widgets. Most window tests build a form from the one design table, act on
 * one side, the ui::Window or its widget, and read the effect on the other, as a widget's state or
 * as the log of reported events. Deletion, painting and timers need turns of the event loop, so
 * those tests wait with a bound instead of checking at once. A dialog call blocks in its own modal
 * loop, so its answer is queued before the call.
 */
#include "ui/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "qt/pictures.h"
#include "qt/program.h"
#include "qt/qt_clock.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "qt_helpers.h"
#include "screens/results_screen.h"
#include "ui/design.h"
#include "ui/services.h"

namespace ui {

// A moment as it reads, should a check of it fail.
inline void PrintTo(const LocalDateTime& moment, std::ostream* os) {
  *os << moment.year << '-' << moment.month << '-' << moment.day << ' ' << moment.hour << ':'
      << moment.minute << ':' << moment.second;
}

}  // namespace ui

namespace {

using qt_testing::eventually;
using qt_testing::pressButton;
using qt_testing::Showing;
using qt_testing::topLevelForms;
using ui::ControlKind;

// Writes down what the window reports, in order.
class RecordingEvents final : public ui::WindowEvents {
 public:
  // Runs while Qt is still delivering the mouse or key event, so a handler set here can destroy
  // the window in the middle of that delivery. The entry is written before the handler runs, and
  // so the click is on record even if the window goes with it.
  void click(const ui::ControlRef& control) override {
    log.push_back("click " + ui::describe(control));
    if (onClick) onClick();
  }
  void timer(const ui::ControlRef& timer) override {
    log.push_back("timer " + ui::describe(timer));
  }
  void closeBox() override { log.push_back("closeBox"); }

  // One list for clicks, timer ticks and close requests, so that comparing it whole checks their
  // order and also that nothing else was reported.
  std::vector<std::string> log;
  // Empty unless a test sets it; an empty std::function tests false, and the click is then just
  // logged.
  std::function<void()> onClick;
};

// Sizes are in points and may be fractional, such as 9.75, which is why the font test compares
// pointSizeF; the whole-number pointSize could not tell 9.75 from its neighbours.
constexpr ui::Font kArialBold{"Arial", 12, true};
constexpr ui::Font kSansSerif{"MS Sans Serif", 9.75, false};
// Each colour of the design differs from the others, so a colour that went to the wrong control or
// palette role fails its comparison.
constexpr ui::Color kMaroon{128, 0, 0};
constexpr ui::Color kGreen{0, 96, 0};
constexpr ui::Color kNavy{0, 0, 128};
constexpr ui::Color kLightYellow{255, 255, 192};

// A 480 x 360 pixel form. Label1 overlaps Command1; Image1 lies under all. The
// tab order follows neither the table nor its reverse.
constexpr ui::ControlDesign kControls[] = {
    {.name = "Label1",
     .kind = ControlKind::Label,
     .text = "<b>x</b>",
     .left = 300,
     .top = 300,
     .width = 3000,
     .height = 600,
     .font = kArialBold,
     .foreColor = kMaroon,
     .transparent = true},
    {.name = "Command1",
     .kind = ControlKind::Button,
     .text = "Тест",
     .left = 300,
     .top = 600,
     .width = 1500,
     .height = 495,
     .font = kSansSerif,
     .foreColor = kGreen,
     .tabIndex = 1},
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .text = "Да",
     .left = 3608,  // 240.53 pixels
     .top = 307,    // 20.47 pixels
     .width = 3000,
     .height = 375,
     .font = ui::Font{"Arial", 14.25, false},
     .foreColor = kNavy,
     .backColor = kLightYellow,
     .align = ui::Align::Center,
     .tabIndex = 3},
    {.name = "Command2",
     .kind = ControlKind::Button,
     .text = "Нельзя",
     .left = 300,
     .top = 1500,
     .width = 1500,
     .height = 495,
     .enabled = false,
     .tabIndex = 0},
    {.name = "Text2",
     .index = 0,
     .kind = ControlKind::TextBox,
     .text = "Первая\r\nвторая",
     .left = 3600,
     .top = 900,
     .width = 3000,
     .height = 900,
     .multiLine = true,
     .tabIndex = 4},
    {.name = "Command3",
     .kind = ControlKind::Button,
     .text = "Скрыта",
     .left = 300,
     .top = 2250,
     .width = 1500,
     .height = 495,
     .visible = false,
     .tabIndex = 2},
    {.name = "Text2",
     .index = 1,
     .kind = ControlKind::TextBox,
     .text = "<b>x</b>",
     .left = 3600,
     .top = 2100,
     .width = 3000,
     .height = 900,
     .align = ui::Align::Center,
     .multiLine = true,
     .tabIndex = 5},
    {.name = "Image1",
     .kind = ControlKind::Image,
     .width = 7200,
     .height = 5400,
     .picture = ui::Picture::Background},
    {.name = "Timer1", .kind = ControlKind::Timer, .intervalMs = 10},
    {.name = "Timer2", .kind = ControlKind::Timer},
};

// Sizes are in twips, 15 to a pixel: 7200 / 15 = 480 and 5400 / 15 = 360. The form name is also
// what topLevelForms searches by when the tests count spare windows, so another hidden window
// named Form9 would upset those counts.
constexpr ui::ScreenDesign kDesign{.form = "Form9",
                                   .caption = "Проверка",
                                   .clientWidth = 7200,
                                   .clientHeight = 5400,
                                   .controls = kControls};

// A control is addressed in three notations here. The reference {"Text2", 1} names a member of a
// control array, its widget is found as "Text2_1", and the log writes it "Text2(1)". A control
// without an index, like this one, reads the same in all three.
constexpr ui::ControlRef kCommand1{"Command1"};
constexpr ui::ControlRef kCommand2{"Command2"};
constexpr ui::ControlRef kCommand3{"Command3"};
constexpr ui::ControlRef kTimer1{"Timer1"};

// Keeps the click entries in their order and drops ticks and close requests. The blank belongs to
// the prefix, so the whole word has to match.
std::vector<std::string> clicksOf(const std::vector<std::string>& log) {
  std::vector<std::string> clicks;
  for (const std::string& entry : log) {
    if (entry.starts_with("click ")) clicks.push_back(entry);
  }
  return clicks;
}

// Gives each test a fresh window built from kDesign but not yet shown. Tests that need it on
// screen call displayed() themselves, which leaves the others free to look at or move the form
// before its first showing.
class QtWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = system_.createWindow(kDesign, events_);
    // The cast is unchecked: it relies on QtWindowSystem handing out QtWindow objects. The widget
    // is needed because ui::Window gives no view of the controls.
    form_ = static_cast<qtui::QtWindow&>(*window_).widget();
    ASSERT_NE(form_, nullptr);
  }

  // Waits for the exposure as well, because showing a window is only a request to the window
  // system. A failed ASSERT here leaves this helper, not the test that called it, though the test
  // is still marked as failed.
  void displayed() {
    window_->display();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
  }

  // Finds a child by its object name, an array member as "Text2_0". A missing control is recorded
  // as a failure and returned as null, since EXPECT does not leave the function; loops over a
  // table can skip that row. Timers are no widgets, so the tests look them up with findChild
  // directly.
  template <class W = QWidget>
  W* control(const char* name) const {
    W* found = form_->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // The order of these members matters, as they are destroyed from last to first: the window goes
  // while the events object it reports to and the system that made it are still alive.
  qtui::QtWindowSystem system_;
  RecordingEvents events_;
  std::unique_ptr<ui::Window> window_;
  // A guarded pointer, which turns null when Qt deletes the form. The tests of destroy() wait for
  // that to see that the widget has really gone.
  QPointer<QWidget> form_;
};

// --- Layout ------------------------------------------------------------------

TEST_F(QtWindowTest, FormIsNamedCaptionedAndOfFixedClientSize) {
  EXPECT_EQ(form_->objectName(), "Form9");
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("Проверка"));
  EXPECT_EQ(form_->minimumSize(), QSize(480, 360));
  // Equal minimum and maximum sizes are what keep the participant from resizing the form.
  EXPECT_EQ(form_->maximumSize(), QSize(480, 360));
  EXPECT_FALSE(form_->isVisible());
}

// Twips divide by 15 and go to the nearest pixel. Text1 sits at 3608 / 15 = 240.53, which gives
// 241, and at 307 / 15 = 20.47, which gives 20; cutting the fraction off would give 240 for the
// first. Whole results stay exact, as in 495 / 15 = 33 for a button's height.
TEST_F(QtWindowTest, ControlsSitAtTheirPlacesInRoundedPixels) {
  struct Row {
    const char* name;
    QRect pixels;
  };
  const Row rows[] = {
      {"Label1", {20, 20, 200, 40}},    {"Command1", {20, 40, 100, 33}},
      {"Text1", {241, 20, 200, 25}},    {"Command2", {20, 100, 100, 33}},
      {"Text2_0", {240, 60, 200, 60}},  {"Command3", {20, 150, 100, 33}},
      {"Text2_1", {240, 140, 200, 60}}, {"Image1", {0, 0, 480, 360}},
  };
  for (const Row& row : rows) {
    if (QWidget* widget = control(row.name)) {
      EXPECT_EQ(widget->geometry(), row.pixels) << row.name;
    }
  }
}

TEST_F(QtWindowTest, ControlsStartInTheirDesignState) {
  // A child widget counts as visible only while its window is shown, so without this step Command1
  // would read as hidden just like Command3.
  displayed();
  EXPECT_TRUE(control("Command1")->isVisible());
  EXPECT_FALSE(control("Command2")->isEnabled());
  EXPECT_FALSE(control("Command3")->isVisible());
  EXPECT_TRUE(control("Text2_1")->isVisible());
  EXPECT_FALSE(control("Label1")->autoFillBackground());
  EXPECT_EQ(control<QPushButton>("Command1")->text(), QStringLiteral("Тест"));
  EXPECT_EQ(control<QLineEdit>("Text1")->text(), QStringLiteral("Да"));
  EXPECT_EQ(form_->findChild<QTimer*>("Timer1")->interval(), 10);
  EXPECT_FALSE(form_->findChild<QTimer*>("Timer1")->isActive());
  // A coarse timer may fire up to 5 % early; a pause never ends before its time.
  EXPECT_EQ(form_->findChild<QTimer*>("Timer1")->timerType(), Qt::PreciseTimer);
}

TEST_F(QtWindowTest, FirstControlOfTheTableIsOnTop) {
  // The points follow from the pixel layout. Label1 spans y 20 to 60 and Command1 y 40 to 73, so y
  // 50 lies in both and must give the label, while y 65 lies below the label and gives the button.
  // At (300, 300) the text boxes have ended and only the picture remains.
  displayed();
  EXPECT_EQ(form_->childAt(50, 50), control("Label1"));    // over Command1
  EXPECT_EQ(form_->childAt(50, 65), control("Command1"));  // over Image1
  EXPECT_EQ(form_->childAt(300, 300), control("Image1"));  // nothing above
}

TEST_F(QtWindowTest, FontsAreTheDesignSizesInFacesWithCyrillicLetters) {
  struct Row {
    const char* name;
    double points;
    bool bold;
  };
  const Row rows[] = {{"Label1", 12, true}, {"Command1", 9.75, false}, {"Text1", 14.25, false}};
  for (const Row& row : rows) {
    QWidget* widget = control(row.name);
    if (!widget) continue;
    // QFontInfo tells which face the system really picked, whereas font() repeats what was asked
    // for. The letters are therefore checked on the first, and the design's size and weight on the
    // second.
    const QFontInfo face(widget->font());
    EXPECT_FALSE(face.family().isEmpty()) << row.name;
    EXPECT_TRUE(QFontDatabase::writingSystems(face.family()).contains(QFontDatabase::Cyrillic))
        << row.name << " shows in " << face.family().toStdString();
    // Compared in points, not pixels, so the result does not depend on the density of the screen.
    EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), row.points) << row.name;
    EXPECT_EQ(widget->font().bold(), row.bold) << row.name;
    EXPECT_FALSE(widget->font().italic()) << row.name;
  }
}

TEST_F(QtWindowTest, WindowsFacesShowInStandInsOfTheirWidths) {
  // The results screen's boxes are MS Sans Serif 12 pt bold.
  qtui::QtWindowSystem system;
  RecordingEvents events;
  // The results form comes from its real design table, since kDesign has no bold text in MS Sans
  // Serif. The events object is declared before the window and so outlives it.
  std::unique_ptr<ui::Window> results = system.createWindow(screens::Form5::designTable(), events);
  QWidget* resultsForm = static_cast<qtui::QtWindow&>(*results).widget();
  struct Row {
    QWidget* form;
    const char* name;
    const char* family;
    const char* style;
  };
  const Row rows[] = {
      {resultsForm, "Text3", "Liberation Sans Narrow", "Bold"},
      {form_, "Command1", "Liberation Sans Narrow", "Regular"},
      {resultsForm, "Label14", "Liberation Sans", "Bold"},
      {form_, "Text1", "Liberation Sans", "Regular"},
  };
  for (const Row& row : rows) {
    QWidget* widget = row.form->findChild<QWidget*>(QLatin1String(row.name));
    ASSERT_NE(widget, nullptr) << row.name;
    const QFontInfo face(widget->font());
    EXPECT_EQ(face.family().toStdString(), row.family) << row.name;
    // The family alone would not show which weight was found, so the style of the resolved face is
    // compared too: Bold for the two results boxes and labels, Regular for the two controls of the
    // small form.
    EXPECT_EQ(face.styleName().toStdString(), row.style) << row.name;
  }
}

// Qt draws text from a different palette role in each kind of widget: WindowText in a label,
// ButtonText in a button, Text over Base in a box. A colour put into another role would be stored
// without ever being seen, so each row names the role that its kind draws with.
TEST_F(QtWindowTest, DesignColoursGoToEachKindsTextAndBackgroundRoles) {
  struct Row {
    const char* name;
    QPalette::ColorRole role;
    QColor color;
  };
  const Row rows[] = {
      {"Label1", QPalette::WindowText, QColor(128, 0, 0)},
      {"Command1", QPalette::ButtonText, QColor(0, 96, 0)},
      {"Text1", QPalette::Text, QColor(0, 0, 128)},
      {"Text1", QPalette::Base, QColor(255, 255, 192)},
      // No colour in the design: the platform's own.
      {"Text2_0", QPalette::Text,
       QPlainTextEdit().palette().color(QPalette::Active, QPalette::Text)},
      {"Text2_0", QPalette::Base,
       QPlainTextEdit().palette().color(QPalette::Active, QPalette::Base)},
  };
  for (const Row& row : rows) {
    if (QWidget* widget = control(row.name)) {
      // The Active group is named outright because the form is not shown in this test, and the
      // group Qt would choose by itself depends on the state of the window.
      EXPECT_EQ(widget->palette().color(QPalette::Active, row.role), row.color) << row.name;
    }
  }
}

TEST_F(QtWindowTest, TextBoxesAlignLeftOrCentred) {
  displayed();
  // The mask keeps just the horizontal centring bit, so the vertical alignment stored in the same
  // flags plays no part.
  EXPECT_TRUE(control<QLineEdit>("Text1")->alignment() & Qt::AlignHCenter);
  // Where the first line starts shows the alignment that the participant sees.
  auto* left = control<QPlainTextEdit>("Text2_0");
  // Both boxes are 3000 / 15 = 200 pixels wide. A left-aligned first line starts at the small
  // margin, below 10, while a short centred one starts well past 50. The position is read from the
  // laid-out text, which also catches an alignment that was set but not applied.
  auto* centred = control<QPlainTextEdit>("Text2_1");
  EXPECT_LT(left->cursorRect(QTextCursor(left->document())).x(), 10);
  EXPECT_GT(centred->cursorRect(QTextCursor(centred->document())).x(), 50);
  // A new text keeps the alignment.
  window_->setText({"Text2", 1}, "Да");
  EXPECT_GT(centred->cursorRect(QTextCursor(centred->document())).x(), 50);
}

// --- Focus -------------------------------------------------------------------

TEST_F(QtWindowTest, TabOrderFollowsTheTabIndexes) {
  // The focus chain is a ring, so following it from any widget comes back to that widget and ends
  // the loop. Starting from Command2, which has tab index 0, lets the list be compared without
  // rotating it.
  QWidget* first = control("Command2");
  QStringList chain;
  QWidget* widget = first;
  do {
    // Widgets that take no tab focus or have no name are passed over. Disabled and hidden controls
    // stay in the chain, which is why Command2 and Command3 are expected although Tab would skip
    // them.
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()) {
      chain << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget != first);
  EXPECT_EQ(chain,
            QStringList({"Command2", "Command1", "Command3", "Text1", "Text2_0", "Text2_1"}));
  EXPECT_EQ(control("Label1")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(control("Image1")->focusPolicy(), Qt::NoFocus);
}

// The form's own focusWidget() is read, which is set even while the window is inactive;
// QApplication::focusWidget() would need the activation. That is why display() is called directly,
// without the wait in displayed().
TEST_F(QtWindowTest, FocusStartsOnTheFirstUsableControlInTabOrder) {
  // At once, not only when the window manager activates the window.
  window_->display();
  // Command2 comes first but is disabled.
  EXPECT_EQ(form_->focusWidget(), control("Command1"));
}

// --- Texts -------------------------------------------------------------------

TEST_F(QtWindowTest, MarkupShowsAsTypedCharactersInEveryKindOfControl) {
  // From the design table, and from the program later on.
  EXPECT_EQ(qt_testing::shownText(control("Label1")), "<b>x</b>");
  EXPECT_EQ(qt_testing::shownText(control("Text2_1")), "<b>x</b>");
  struct Row {
    const char* kind;
    const char* name;
    ui::ControlRef ref;
  };
  const Row rows[] = {
      {"label", "Label1", {"Label1"}},
      {"one-line box", "Text1", {"Text1"}},
      {"multi-line box", "Text2_1", {"Text2", 1}},
      {"button", "Command1", kCommand1},
  };
  // shownText renders a label's text by its text format. A label left to guess its format would
  // take this for markup and lose the tags, giving a text unlike the typed one. The comparison
  // therefore checks the format as well as the string.
  const QString typed = QStringLiteral("<b>Ответ</b> <img src=x> <i>1</i>");
  for (const Row& row : rows) {
    window_->setText(row.ref, typed.toStdString());
    EXPECT_EQ(qt_testing::shownText(control(row.name)), typed) << row.kind;
  }
}

// The first check covers a text from the design table, where "Первая\r\nвторая" holds a CR LF; the
// rows then send texts through setText.
TEST_F(QtWindowTest, EveryKindOfLineBreakBecomesOne) {
  EXPECT_EQ(control<QPlainTextEdit>("Text2_0")->toPlainText(), QStringLiteral("Первая\nвторая"));
  struct Row {
    const char* name;
    const char* text;
    const char* shown;
  };
  // A CR LF pair counts as one break, and a CR or LF outside such a pair as one each. In
  // "a\r\r\nb" the first CR stands alone and the pair follows, which makes two breaks; "a\n\rb"
  // holds no pair, because the order is reversed, and also makes two.
  const Row rows[] = {
      {"CR LF", "a\r\nb", "a\nb"},   {"lone CR", "a\rb", "a\nb"},
      {"lone LF", "a\nb", "a\nb"},   {"CR before CR LF", "a\r\r\nb", "a\n\nb"},
      {"LF CR", "a\n\rb", "a\n\nb"},
  };
  for (const Row& row : rows) {
    window_->setText({"Label1"}, row.text);
    window_->setText({"Text2", 0}, row.text);
    EXPECT_EQ(control<QLabel>("Label1")->text(), row.shown) << row.name;
    EXPECT_EQ(control<QPlainTextEdit>("Text2_0")->toPlainText(), row.shown) << row.name;
  }
  // The last row left "a\n\nb" in the box, which must be three paragraphs: a, an empty one and b.
  // toPlainText alone could not show this, as it also writes a soft line break inside a paragraph
  // as a newline.
  EXPECT_EQ(control<QPlainTextEdit>("Text2_0")->document()->blockCount(), 3);
}

TEST_F(QtWindowTest, NewTextsReachEveryKindOfControl) {
  window_->setText(kCommand1, "Дальше");
  window_->setText({"Text1"}, "Нет");
  window_->setText({"Label1"}, "Вопрос 2");
  // An image box has no text to show. The call is made to see that it is accepted and leaves the
  // texts of the other controls as they were set.
  window_->setText({"Image1"}, "ignored");
  EXPECT_EQ(control<QPushButton>("Command1")->text(), QStringLiteral("Дальше"));
  EXPECT_EQ(control<QLineEdit>("Text1")->text(), QStringLiteral("Нет"));
  EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Вопрос 2"));
}

// --- Events ------------------------------------------------------------------

TEST_F(QtWindowTest, ClicksComeOnlyFromShownEnabledControls) {
  displayed();
  // Command2 is disabled and Command3 hidden in the design, while Label1 and Image1 are kinds that
  // report no click, so two of the six may answer. The middle of Command1 lies under Label1, yet
  // its click arrives, because QTest sends the event to the widget it is given.
  for (const char* name : {"Command1", "Command2", "Command3", "Label1", "Image1", "Text1"}) {
    QTest::mouseClick(control(name), Qt::LeftButton);
  }
  // A QPlainTextEdit receives its mouse events through its viewport, so a click meant as the
  // participant's has to go there and not to the box itself.
  QTest::mouseClick(control<QPlainTextEdit>("Text2_1")->viewport(), Qt::LeftButton);
  EXPECT_EQ(clicksOf(events_.log),
            std::vector<std::string>({"click Command1", "click Text1", "click Text2(1)"}));

  // The second half turns the states round: what answered before is disabled or hidden, and the
  // two silent buttons are enabled or shown. This proves that the present state decides, not the
  // one from the design table.
  events_.log.clear();
  window_->setEnabled(kCommand1, false);
  window_->setEnabled(kCommand2, true);
  window_->setVisible(kCommand3, true);
  window_->setEnabled({"Text1"}, false);
  window_->setVisible({"Text2", 1}, false);
  for (const char* name : {"Command1", "Command2", "Command3", "Text1"}) {
    QTest::mouseClick(control(name), Qt::LeftButton);
  }
  QTest::mouseClick(control<QPlainTextEdit>("Text2_1")->viewport(), Qt::LeftButton);
  EXPECT_EQ(clicksOf(events_.log), std::vector<std::string>({"click Command2", "click Command3"}));
}

TEST_F(QtWindowTest, EnterPressesTheFocusedButtonAndNoButtonIsTheDefault) {
  displayed();
  auto* button = control<QPushButton>("Command1");
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicksOf(events_.log), std::vector<std::string>({"click Command1"}));
  // Away from the buttons, Enter presses none of them.
  QWidget* box = control("Text1");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  // The list is the same as before the second key, so Enter in the text box added no click.
  EXPECT_EQ(clicksOf(events_.log), std::vector<std::string>({"click Command1"}));
  for (QPushButton* b : form_->findChildren<QPushButton*>()) EXPECT_FALSE(b->isDefault());
}

TEST_F(QtWindowTest, TextBoxIsClickedByTheLeftButtonReleasedInsideIt) {
  displayed();
  QWidget* box = control("Text1");
  // Neither of these counts as a click: the wrong button, and a left press whose release comes 5
  // pixels beyond the right edge. The log must still be empty before the good click, so that the
  // entry at the end can come from that one alone.
  QTest::mouseClick(box, Qt::RightButton);
  QTest::mousePress(box, Qt::LeftButton);
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 5, 5));
  EXPECT_TRUE(clicksOf(events_.log).empty());
  QTest::mouseClick(control<QPlainTextEdit>("Text2_0")->viewport(), Qt::LeftButton);
  EXPECT_EQ(clicksOf(events_.log), std::vector<std::string>({"click Text2(0)"}));
}

TEST_F(QtWindowTest, TypingIntoATextBoxIsAccepted) {
  displayed();
  auto* box = control<QLineEdit>("Text1");
  QTest::keyClicks(box, "42");
  // The box already holds "Да" from the design, and the test leaves open where the digits land
  // beside it; it asks only that they arrive, and that typing reports no event.
  EXPECT_TRUE(box->text().contains("42"));
  EXPECT_TRUE(events_.log.empty());
}

TEST_F(QtWindowTest, StartedTimerTicksUntilStopped) {
  auto* timer = form_->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  // Built stopped, at the interval its design gives.
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(timer->interval(), 10);
  window_->setTimerRunning(kTimer1, true);
  // Two ticks are needed to show that the timer repeats, since a single-shot timer would stop
  // after one. At 10 ms each they come long before the five seconds that eventually allows.
  ASSERT_TRUE(eventually([&] { return events_.log.size() >= 2; }));
  EXPECT_EQ(events_.log.front(), "timer Timer1");
  window_->setTimerRunning(kTimer1, false);
  EXPECT_FALSE(timer->isActive());
}

// Timer2 has no interval in its design. A running QTimer with an interval of 0 would fire on each
// turn of the event loop, so the request to start must leave it stopped.
TEST_F(QtWindowTest, TimerWithoutIntervalNeverRuns) {
  window_->setTimerRunning({"Timer2"}, true);
  EXPECT_FALSE(form_->findChild<QTimer*>("Timer2")->isActive());
}

TEST_F(QtWindowTest, CloseBoxAsksTheProgramOnceAndTheWindowStays) {
  displayed();
  // QWidget::close() returns false when the close event was refused. The form refuses it and
  // passes the question on as closeBox, leaving the decision to the program.
  EXPECT_FALSE(form_->close());
  EXPECT_EQ(events_.log, std::vector<std::string>({"closeBox"}));
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(QtWindowTest, DestroyedWindowIsSilentAndGoesAway) {
  displayed();
  window_->setTimerRunning(kTimer1, true);
  // Guarded pointers again, because the controls are deleted with the form once the event loop
  // runs after destroy().
  QPointer<QTimer> timer = form_->findChild<QTimer*>("Timer1");
  QPointer<QPushButton> button = control<QPushButton>("Command1");
  window_->destroy();
  EXPECT_FALSE(timer->isActive());

  // Whatever still happens to the widget before it is deleted goes nowhere.
  form_->show();
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(control<QPlainTextEdit>("Text2_0")->viewport(), Qt::LeftButton);
  // After destroy() the form no longer refuses to close, in contrast to a live window, which
  // answers false here and reports closeBox.
  EXPECT_TRUE(form_->close());
  EXPECT_TRUE(events_.log.empty());

  EXPECT_TRUE(eventually([&] { return form_.isNull(); }));
  // Here the ui::Window outlives its widget. Dropping it afterwards must cope with a form that is
  // already gone, and still report nothing.
  window_.reset();
  EXPECT_TRUE(events_.log.empty());
}

TEST_F(QtWindowTest, DestroyedWindowTakesNoMoreChanges) {
  displayed();
  QPointer<QPushButton> button = control<QPushButton>("Command1");
  QPointer<QTimer> timer = form_->findChild<QTimer*>("Timer1");
  window_->destroy();
  // Still on screen until the next window paints, and as it was left.
  window_->setText(kCommand1, "changed");
  window_->setVisible(kCommand1, false);
  window_->setEnabled(kCommand1, false);
  window_->setTimerRunning(kTimer1, true);
  // The event loop has not run since destroy(), so the deletion is still pending and the button
  // can be examined. The checks below then show that each of the four calls was ignored.
  ASSERT_FALSE(button.isNull());
  EXPECT_EQ(button->text(), QStringLiteral("Тест"));
  EXPECT_TRUE(button->isVisible());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_FALSE(timer->isActive());
}

TEST_F(QtWindowTest, AWindowDestroyedBeforeItWasShownGoesWithoutWaitingForAnother) {
  // The form was never on screen, so there is nothing to keep visible until a next window paints.
  // No other window is displayed in this test, and the form must still be deleted.
  window_->destroy();
  EXPECT_TRUE(eventually([&] { return form_.isNull(); }));
  EXPECT_TRUE(events_.log.empty());
}

TEST(QtWindowSystem, WindowDestroyedInItsOwnClickHandlerGoesQuietly) {
  struct Row {
    const char* name;
    // Finds the widget that really receives the mouse event: the button itself, but the viewport
    // of a multi-line box.
    std::function<QWidget*(QWidget*)> clicked;
    std::string click;
  };
  const Row rows[] = {
      {"button", [](QWidget* form) { return form->findChild<QWidget*>("Command1"); },
       "click Command1"},
      {"text box",
       [](QWidget* form) { return form->findChild<QPlainTextEdit*>("Text2_1")->viewport(); },
       "click Text2(1)"},
  };
  qtui::QtWindowSystem system;
  for (const Row& row : rows) {
    RecordingEvents events;
    std::unique_ptr<ui::Window> window = system.createWindow(kDesign, events);
    QPointer<QWidget> form = static_cast<qtui::QtWindow&>(*window).widget();
    window->display();
    // The handler runs inside the mouse event of the very control it takes away. Deleting the form
    // on the spot would leave Qt working on a dead widget when the handler returns, so the form
    // may go only later, from the event loop.
    events.onClick = [&] { window->destroy(); };
    QTest::mouseClick(row.clicked(form), Qt::LeftButton);
    EXPECT_EQ(events.log, std::vector<std::string>({row.click})) << row.name;
    EXPECT_TRUE(eventually([&] { return form.isNull(); })) << row.name;
    window.reset();
    // Still the single click: neither the deletion of the form nor dropping the ui::Window may add
    // an entry.
    EXPECT_EQ(events.log.size(), 1u) << row.name;
  }
}

// Records whether a widget has painted.
class PaintSeen : public QObject {
 public:
  bool painted = false;

 protected:
  // An event filter sees the event before the widget does, so the flag is set as the painting
  // begins. The result of the base class is false, which lets the event go on to the widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(QtWindowTest, ALeftWindowStaysUntilTheNextWindowHasPainted) {
  displayed();
  RecordingEvents nextEvents;
  std::unique_ptr<ui::Window> next = system_.createWindow(kDesign, nextEvents);
  QWidget* nextForm = static_cast<qtui::QtWindow&>(*next).widget();
  PaintSeen paint;
  nextForm->installEventFilter(&paint);
  bool nextHadPainted = false;
  // Copies the paint flag at the moment the old form is deleted. Reading it after the wait would
  // prove nothing, as the next window could have painted in between.
  QObject::connect(form_, &QObject::destroyed, [&] { nextHadPainted = paint.painted; });

  window_->destroy();
  EXPECT_TRUE(form_->isVisible());  // until the next screen can be seen
  next->display();
  ASSERT_TRUE(eventually([&] { return form_.isNull(); }));
  EXPECT_TRUE(nextHadPainted);
  EXPECT_TRUE(nextForm->isVisible());
  EXPECT_TRUE(events_.log.empty());
}

// Follows the turns of the event loop after a window's first paint, noting on
// each whether another window is still on screen.
class TurnsAfterFirstPaint : public QObject {
 public:
  // The other window is expected to be deleted while it is being watched, so it is kept in a
  // guarded pointer, and a deleted window counts as not shown.
  TurnsAfterFirstPaint(QWidget* painting, QWidget* other) : other_(other) {
    painting->installEventFilter(this);
  }
  bool otherShownAtPaint = false;
  std::vector<bool> otherShown;  // one entry for each turn after the paint

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // Only the first paint starts the count; a repaint would otherwise begin a second chain of
    // turns and mix its entries into the list. Passing this as the context object cancels a
    // pending turn if the watcher is destroyed.
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      otherShownAtPaint = other_ && other_->isVisible();
      // The paint reaches the screen before the event loop turns again.
      QTimer::singleShot(0, this, [this] { turn(); });
    }
    return false;
  }

 private:
  // Each call notes one turn and asks for the next with a zero timer, until there are three
  // entries.
  void turn() {
    otherShown.push_back(other_ && other_->isVisible());
    if (otherShown.size() < 3) QTimer::singleShot(0, this, [this] { turn(); });
  }

  QPointer<QWidget> other_;
  bool painted_ = false;
};

TEST_F(QtWindowTest, ALeftWindowGoesWithinTwoTurnsOfTheEventLoopAfterTheNextPaints) {
  displayed();
  RecordingEvents nextEvents;
  std::unique_ptr<ui::Window> next = system_.createWindow(kDesign, nextEvents);
  TurnsAfterFirstPaint turns(static_cast<qtui::QtWindow&>(*next).widget(), form_);
  window_->destroy();
  next->display();
  ASSERT_TRUE(eventually([&] { return turns.otherShown.size() == 3; }));
  EXPECT_TRUE(turns.otherShownAtPaint) << "gone before the next window could be seen";
  // Entry 0 is the first turn after the paint and entry 1 the second. The first is left unchecked,
  // since the old window may go on either; by the second it must be off the screen.
  EXPECT_FALSE(turns.otherShown.at(1)) << "still on screen two turns after the next one painted";
}

// Notes how long after its start a widget was hidden.
class HideSeen : public QObject {
 public:
  // The clock starts here, so the object has to be made right before the step whose delay is to be
  // measured.
  explicit HideSeen(QWidget* widget) {
    widget->installEventFilter(this);
    since_.start();
  }
  // Stays at -1 until the first Hide event, so a widget that was never hidden fails a lower bound,
  // and later Hide events do not overwrite the time.
  qint64 hiddenAfterMs = -1;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Hide && hiddenAfterMs < 0) hiddenAfterMs = since_.elapsed();
    return false;
  }

 private:
  QElapsedTimer since_;
};

TEST_F(QtWindowTest, ALeftWindowThatNoOtherFollowsLingersSilentlyForItsIntervalThenGoes) {
  displayed();
  // The timer is started on purpose. At a 10 ms interval it would tick several times during a wait
  // of at least 100 ms, so an empty log at the end shows that destroy() stopped it.
  window_->setTimerRunning(kTimer1, true);
  HideSeen hidden(form_);
  window_->destroy();
  // While it lingers on screen, what happens to it reaches nobody.
  ASSERT_TRUE(form_->isVisible());
  QTest::mouseClick(control("Command1"), Qt::LeftButton);
  QTest::mouseClick(control<QPlainTextEdit>("Text2_0")->viewport(), Qt::LeftButton);
  QTest::mouseClick(control("Text1"), Qt::LeftButton);
  QTest::keyClick(control("Command1"), Qt::Key_Space);
  ASSERT_TRUE(eventually([&] { return form_.isNull(); }));
  // The lower bound for the lingering is checked here; the upper one is the five-second limit of
  // the wait above.
  EXPECT_GE(hidden.hiddenAfterMs, 100);
  // front() is evaluated only if the check fails, and then the log has an entry, so an empty log
  // is never read.
  EXPECT_TRUE(events_.log.empty()) << events_.log.front();
}

TEST_F(QtWindowTest, WindowDroppedWithoutDestroyLeavesSilently) {
  displayed();
  window_->setTimerRunning(kTimer1, true);
  // Dropping the window without destroy() must not delete the form at once either: it is still
  // there on the next line and goes when the event loop turns.
  window_.reset();
  ASSERT_FALSE(form_.isNull());
  EXPECT_TRUE(eventually([&] { return form_.isNull(); }));
  EXPECT_TRUE(events_.log.empty());
}

TEST(QtWindowSystem, DeletesLeftoverWindowsWithoutAWordToTheirScreens) {
  RecordingEvents events;
  QPointer<QWidget> destroyedForm;
  QPointer<QWidget> droppedForm;
  {
    // The system lives in this inner block, so the end of the block runs its destructor. Both
    // forms must be deleted there directly, because a deletion left to the event loop would never
    // happen.
    qtui::QtWindowSystem system;
    auto destroyed = system.createWindow(kDesign, events);
    auto dropped = system.createWindow(kDesign, events);
    destroyedForm = static_cast<qtui::QtWindow&>(*destroyed).widget();
    droppedForm = static_cast<qtui::QtWindow&>(*dropped).widget();
    destroyed->display();
    dropped->display();
    destroyed->destroy();
    // Both window objects are dropped before the system ends, one after destroy() and one without
    // it, so the two ways of leaving a form behind are covered.
    destroyed.reset();
    dropped.reset();
    // No event loop runs again, as at the end of the program.
  }
  EXPECT_TRUE(destroyedForm.isNull());
  EXPECT_TRUE(droppedForm.isNull());
  EXPECT_TRUE(events.log.empty());
}

// --- Windows built ahead -----------------------------------------------------

TEST(QtWindowSystem, PreparedDesignIsBuiltAheadAfterAPaintAndHandedOutFresh) {
  qtui::QtWindowSystem system;
  RecordingEvents firstEvents;
  std::unique_ptr<ui::Window> first = system.createWindow(kDesign, firstEvents);
  PaintSeen firstPaint;
  static_cast<qtui::QtWindow&>(*first).widget()->installEventFilter(&firstPaint);
  first->display();
  ASSERT_TRUE(eventually([&] { return firstPaint.painted; }));
  // Nothing is to be built, so only a bounded wait can show it: a build would
  // follow the paint within a few turns of the event loop.
  QTest::qWait(50);
  EXPECT_EQ(system.spareWindows(), 0u) << "built ahead without being asked";

  system.expect(kDesign);
  system.expect(kDesign);  // one spare a design, however often it is asked for
  // Nothing is built until a window has painted, and none paints now: again a
  // build, if one came, would come within a few turns of the event loop.
  QTest::qWait(50);
  EXPECT_EQ(system.spareWindows(), 0u);
  RecordingEvents secondEvents;
  // No spare exists yet, so this window is built on the spot. It is its painting after display()
  // that sets off the building of the spare.
  std::unique_ptr<ui::Window> second = system.createWindow(kDesign, secondEvents);
  first->destroy();
  second->display();
  ASSERT_TRUE(eventually([&] { return system.spareWindows() == 1; }));
  // The spare is told from the window in use by being hidden, as both carry the same form name.
  const std::vector<QWidget*> spares = topLevelForms("Form9", Showing::Hidden);
  ASSERT_EQ(spares.size(), 1u);
  QPointer<QWidget> spare = spares.front();
  // Its native window is made ahead too (asking for its id would make one).
  EXPECT_TRUE(spare->testAttribute(Qt::WA_WState_Created));

  // The participant acts on the spare's controls while nobody holds it: nothing
  // reaches any screen.
  auto* timer = spare->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->isActive());
  spare->findChild<QPushButton*>("Command1")->click();

  RecordingEvents thirdEvents;
  std::unique_ptr<ui::Window> third = system.createWindow(kDesign, thirdEvents);
  // The same widget comes back, so the spare itself was handed out rather than a new form built,
  // and the count drops to 0.
  EXPECT_EQ(static_cast<qtui::QtWindow&>(*third).widget(), spare.data());
  EXPECT_EQ(system.spareWindows(), 0u);
  second->destroy();
  third->display();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(spare));
  // The design state, as a window built on the spot has it.
  EXPECT_FALSE(spare->findChild<QWidget*>("Command2")->isEnabled());
  EXPECT_FALSE(spare->findChild<QWidget*>("Command3")->isVisible());
  EXPECT_EQ(spare->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("Да"));
  EXPECT_EQ(spare->focusWidget(), spare->findChild<QWidget*>("Command1"));
  third->setText(kCommand1, "Снова");
  EXPECT_EQ(spare->findChild<QPushButton*>("Command1")->text(), QStringLiteral("Снова"));

  // Its events go to the screen it was handed to, and to no other.
  QTest::mouseClick(spare->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  // Started after the click, so the click must be the first entry and the tick the second.
  third->setTimerRunning(kTimer1, true);
  ASSERT_TRUE(eventually([&] { return thirdEvents.log.size() >= 2; }));
  third->setTimerRunning(kTimer1, false);
  EXPECT_EQ(thirdEvents.log.front(), "click Command1");
  EXPECT_EQ(thirdEvents.log.at(1), "timer Timer1");
  EXPECT_TRUE(firstEvents.log.empty());
  EXPECT_TRUE(secondEvents.log.empty());

  // Once the handed-out window has painted, the next spare is built.
  ASSERT_TRUE(eventually([&] { return system.spareWindows() == 1; }));
  EXPECT_EQ(topLevelForms("Form9", Showing::Hidden).size(), 1u);
  // The new spare must be another widget: the one handed out now belongs to the third window.
  EXPECT_NE(topLevelForms("Form9", Showing::Hidden).front(), spare.data());
}

TEST(QtWindowSystem, SparesGoWithTheWindowSystem) {
  QPointer<QWidget> spare;
  {
    qtui::QtWindowSystem system;
    system.expect(kDesign);
    RecordingEvents events;
    std::unique_ptr<ui::Window> window = system.createWindow(kDesign, events);
    window->display();
    ASSERT_TRUE(eventually([&] { return system.spareWindows() == 1; }));
    ASSERT_EQ(topLevelForms("Form9", Showing::Hidden).size(), 1u);
    spare = topLevelForms("Form9", Showing::Hidden).front();
    // The window is dropped first, while the spare is still held by the system alone. Only the
    // system's destructor can then delete the spare.
    window.reset();
    // No event loop runs again, as at the end of the program.
  }
  EXPECT_TRUE(spare.isNull());
}

TEST(QtWindowSystem, ScreenSizeIsThePrimaryScreenInTwips) {
  qtui::QtWindowSystem system;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const ui::SizeTwips size = system.screenSize();
  // The conversion back from pixels multiplies by 15; a screen 1920 pixels wide, for instance,
  // gives 28800 twips.
  EXPECT_EQ(size.width, screen.width() * 15);
  EXPECT_EQ(size.height, screen.height() * 15);
}

// --- Placement ---------------------------------------------------------------

TEST_F(QtWindowTest, DisplayCentresTheWindowOnTheScreen) {
  // The offscreen platform would centre a window that nobody placed; a stray
  // position shows that the window centres itself.
  form_->move(3, 4);
  displayed();
  const QRect area = QGuiApplication::primaryScreen()->geometry();
  const QPoint offset = form_->frameGeometry().center() - area.center();
  // Centres are whole pixels, so an odd size on either side can shift each axis by one; a total of
  // 2 allows for that and no more. The frame is included, because it is the whole framed window
  // that is centred.
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
}

TEST_F(QtWindowTest, MovedWindowIsDisplayedWhereItWasPut) {
  // Both values fall exactly on half a pixel: -7.5 / 15 = -0.5 and 1507.5 / 15 = 100.5. The halves
  // go away from zero, to -1 and 101. The position set before the first display also has to win
  // over the centring, and it is that of the frame, not of the client area.
  window_->moveTo(-7.5f, 1507.5f);
  window_->display();
  EXPECT_EQ(form_->frameGeometry().topLeft(), QPoint(-1, 101));
  EXPECT_EQ(form_->size(), QSize(480, 360));
}

TEST_F(QtWindowTest, DisplayingAShownWindowAgainLeavesItWhereItIs) {
  displayed();
  // Stands for the participant dragging the window. A second display() that centred again would
  // undo it.
  form_->move(30, 40);
  window_->display();
  EXPECT_EQ(form_->pos(), QPoint(30, 40));
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(QtWindowTest, OuterSizeIsTheFramedWindowInTwips) {
  displayed();
  const QSize outer = form_->frameGeometry().size();
  const ui::SizeTwips size = window_->outerSize();
  EXPECT_EQ(size.width, outer.width() * 15);
  EXPECT_EQ(size.height, outer.height() * 15);
  // How wide the frame is depends on the platform, so only the lower bound is fixed: the outer
  // size cannot be less than the client area of 7200 by 5400 twips.
  EXPECT_GE(size.width, 7200);
  EXPECT_GE(size.height, 5400);

  // Before its first showing a window borrows the frame of the one seen.
  RecordingEvents otherEvents;
  auto other = system_.createWindow(kDesign, otherEvents);
  EXPECT_EQ(other->outerSize().width, size.width);
  EXPECT_EQ(other->outerSize().height, size.height);
}

// --- Pictures ----------------------------------------------------------------

TEST_F(QtWindowTest, ImageBoxHoldsItsPictureAtTheDevicePixelsItCovers) {
  auto* image = control<qtui::PictureBox>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->pixmap().isNull());
  // The platform may be told to run at another density.
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    EXPECT_EQ(image->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  }
  // The picture is held in device pixels, not in the form's own: at a ratio of 1.5, a box of 480 x
  // 360 needs 720 x 540.
  EXPECT_EQ(image->pixmap().size(), (QSizeF(480, 360) * image->devicePixelRatioF()).toSize());
  // Drawn as it is held: one picture pixel to each device pixel of the box.
  const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Size and content are compared after bringing both images to the same format, so that a
  // difference in storage does not count as a difference in the picture.
  EXPECT_EQ(shown.size(), image->pixmap().size());
  EXPECT_TRUE(shown == image->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(QtWindowTest, AnotherWindowSharesTheDecodedPicture) {
  // The first window has decoded its one picture.
  EXPECT_EQ(system_.pictureDecodes(), 1);
  RecordingEvents otherEvents;
  auto other = system_.createWindow(kDesign, otherEvents);
  auto* otherForm = static_cast<qtui::QtWindow&>(*other).widget();
  EXPECT_EQ(system_.pictureDecodes(), 1);
  auto* image = control<qtui::PictureBox>("Image1");
  auto* otherImage = otherForm->findChild<qtui::PictureBox*>("Image1");
  ASSERT_NE(image, nullptr);
  ASSERT_NE(otherImage, nullptr);
  // Pixmaps with equal cache keys share the same data, so the second window holds the first one's
  // decoded picture and not an equal copy.
  EXPECT_EQ(otherImage->pixmap().cacheKey(), image->pixmap().cacheKey());
}

TEST(Pictures, TitleDecodesOnceStraightToTheShownSize) {
  qtui::Pictures pictures;
  const QSize shown(665, 449);
  const QPixmap title = pictures.pixmap(ui::Picture::Title, shown);
  EXPECT_FALSE(title.isNull());
  EXPECT_EQ(title.size(), shown);
  EXPECT_EQ(pictures.decodes(), 1);
  // A repeated request for the same picture and size must come from what is already decoded: the
  // same cache key, and a count that stays at 1.
  EXPECT_EQ(pictures.pixmap(ui::Picture::Title, shown).cacheKey(), title.cacheKey());
  EXPECT_EQ(pictures.decodes(), 1);
}

TEST(Pictures, EachIsItsOwnPhotograph) {
  struct Row {
    const char* name;
    ui::Picture picture;
    QString file;
  };
  const Row rows[] = {
      {"title", ui::Picture::Title, QStringLiteral(":/assets/title.jpg")},
      {"background", ui::Picture::Background, QStringLiteral(":/assets/background.jpg")}};
  qtui::Pictures pictures;
  const QSize shown(320, 240);
  for (const Row& row : rows) {
    QImageReader reader(row.file);
    // The expected image is scaled by the reader while it decodes, at the size asked of Pictures.
    // The comparison is pixel by pixel, so a picture scaled by another method could fail it even
    // if it looked alike.
    reader.setScaledSize(shown);
    const QImage photograph = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(photograph.isNull()) << row.name;
    EXPECT_TRUE(
        pictures.pixmap(row.picture, shown).toImage().convertToFormat(QImage::Format_RGB32) ==
        photograph)
        << row.name;
  }
}

// The four requests differ in the picture, in both dimensions, or in the height alone, so the
// stored result must depend on all three. The size is taken as asked, without keeping the
// proportions: 665 x 449 and 665 x 300 are both given exactly.
TEST(Pictures, EachPictureAndSizeIsDecodedOnItsOwn) {
  qtui::Pictures pictures;
  const QPixmap title = pictures.pixmap(ui::Picture::Title, QSize(665, 449));
  const QPixmap smaller = pictures.pixmap(ui::Picture::Title, QSize(332, 224));
  const QPixmap background = pictures.pixmap(ui::Picture::Background, QSize(665, 449));
  const QPixmap lower = pictures.pixmap(ui::Picture::Title, QSize(665, 300));
  EXPECT_EQ(pictures.decodes(), 4);
  EXPECT_EQ(smaller.size(), QSize(332, 224));
  EXPECT_EQ(lower.size(), QSize(665, 300));
  EXPECT_NE(smaller.cacheKey(), title.cacheKey());
  EXPECT_NE(background.cacheKey(), title.cacheKey());
}

TEST(Pictures, NoPictureOrNoSizeDecodesNothing) {
  qtui::Pictures pictures;
  EXPECT_TRUE(pictures.pixmap(ui::Picture::None, QSize(10, 10)).isNull());
  // One side of 0 is enough to make a size empty; the result is a null pixmap and the decode count
  // stays at 0.
  EXPECT_TRUE(pictures.pixmap(ui::Picture::Background, QSize(0, 10)).isNull());
  EXPECT_EQ(pictures.decodes(), 0);
}

// --- Dialogs -----------------------------------------------------------------

// One way for the participant to close a dialog that is on the screen.
using Closing = std::function<void(QWidget*)>;

// Keys and the close box reach a dialog only once it is on the screen, as
// they would from a participant.
bool onScreen(QWidget* dialog) {
  QPointer<QWidget> shown = dialog;
  const bool exposed = eventually(
      [&] { return !shown || (shown->windowHandle() && shown->windowHandle()->isExposed()); });
  EXPECT_TRUE(exposed && shown) << "the dialog never came on the screen";
  return exposed && shown;
}

// Returns the action instead of performing it, as it has to run later, inside the modal loop. The
// text is captured by value, so it is still there when the step runs.
Closing button(const QString& text) {
  return [text](QWidget* dialog) { pressButton(dialog, text); };
}

// The key goes where the dialog put the focus.
Closing key(Qt::Key key) {
  return [key](QWidget* dialog) {
    if (!onScreen(dialog)) return;
    // A dialog with no focused child receives the key itself.
    QWidget* focus = dialog->focusWidget();
    QTest::keyClick(focus ? focus : dialog, key);
  };
}

// The close box: the window system asks the window to close.
Closing closeBox() {
  return [](QWidget* dialog) {
    if (onScreen(dialog)) dialog->windowHandle()->close();
  };
}

// Lists the buttons the participant can see. They are sorted because the order of the children is
// no promise; the Latin "OK" sorts before the Cyrillic "Отмена", which gives the order the tests
// expect.
QStringList buttonTexts(QWidget* dialog) {
  QStringList texts;
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
    if (b->isVisible()) texts << b->text();
  }
  texts.sort();
  return texts;
}

TEST(QtDialogs, InputBoxGivesTheTypedTextOnlyForOkAndEnter) {
  struct Row {
    const char* name;
    Closing close;
    std::string result;
  };
  // The text is typed in each row before the dialog closes, so an empty result shows that it was
  // thrown away, not that nothing was there.
  const Row rows[] = {
      {"OK", button("OK"), "Ivanov 7"},
      {"Enter", key(Qt::Key_Return), "Ivanov 7"},
      {"Enter of the keypad", key(Qt::Key_Enter), "Ivanov 7"},
      {"Cancel after typing", button(QStringLiteral("Отмена")), ""},
      {"Escape after typing", key(Qt::Key_Escape), ""},
      {"close box after typing", closeBox(), ""},
  };
  for (const Row& row : rows) {
    QString title;
    QString prompt;
    QStringList buttons;
    // This and the next variable start with the value the test must not find, so a dialog without
    // a label, or a step that never ran, cannot pass by default.
    Qt::TextFormat promptFormat = Qt::AutoText;
    bool helpButton = true;
    qt_testing::DialogScript answer;
    // Queued before the dialog opens: inputBox() does not return until the dialog closes, and the
    // script's timer runs the step inside that modal loop. The captured references stay valid,
    // since these locals outlive the call.
    answer.then([&](QWidget* dialog) {
      title = dialog->windowTitle();
      helpButton = dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
      buttons = buttonTexts(dialog);
      if (auto* label = dialog->findChild<QLabel*>()) {
        prompt = label->text();
        promptFormat = label->textFormat();
      }
      if (auto* line = dialog->findChild<QLineEdit*>()) {
        EXPECT_TRUE(line->text().isEmpty());
        QTest::keyClicks(line, "Ivanov 7");
      }
      row.close(dialog);
    });
    qtui::QtDialogs dialogs;
    // The prompt carries both markup and a CR LF, so one call checks that the tags stay as typed
    // and that the break becomes a single newline.
    EXPECT_EQ(dialogs.inputBox("<b>Фамилия</b>\r\nи имя", "Участник"), row.result) << row.name;
    EXPECT_TRUE(answer.done()) << row.name;
    EXPECT_EQ(title, QStringLiteral("Участник")) << row.name;
    EXPECT_EQ(prompt, QStringLiteral("<b>Фамилия</b>\nи имя")) << row.name;
    EXPECT_EQ(promptFormat, Qt::PlainText) << row.name;
    EXPECT_EQ(buttons, QStringList({"OK", QStringLiteral("Отмена")})) << row.name;
    EXPECT_FALSE(helpButton) << row.name;
  }
}

TEST(QtDialogs, AskYesNoAnswersYesOnlyForYesAndEnter) {
  struct Row {
    const char* name;
    Closing close;
    ui::Answer answer;
  };
  const Row rows[] = {
      {"Yes", button(QStringLiteral("Да")), ui::Answer::Yes},
      {"No", button(QStringLiteral("Нет")), ui::Answer::No},
      {"Enter, Yes being the default", key(Qt::Key_Return), ui::Answer::Yes},
      {"Escape", key(Qt::Key_Escape), ui::Answer::No},
      {"close box", closeBox(), ui::Answer::No},
  };
  for (const Row& row : rows) {
    // These start at values other than the expected ones, and the step fills them in only for a
    // QMessageBox, so any other kind of dialog fails the checks.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    QString text;
    QString defaultButton;
    QStringList buttons;
    qt_testing::DialogScript answer;
    answer.then([&](QWidget* dialog) {
      // The details are read before the closing action, while the dialog still exists.
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        icon = box->icon();
        format = box->textFormat();
        title = box->windowTitle();
        text = box->text();
        if (box->defaultButton()) defaultButton = box->defaultButton()->text();
      }
      buttons = buttonTexts(dialog);
      row.close(dialog);
    });
    qtui::QtDialogs dialogs;
    EXPECT_EQ(dialogs.askYesNo("<b>Выйти?</b>\rСейчас"), row.answer) << row.name;
    EXPECT_TRUE(answer.done()) << row.name;
    EXPECT_EQ(icon, QMessageBox::Question) << row.name;
    EXPECT_EQ(format, Qt::PlainText) << row.name;
    EXPECT_EQ(title, QStringLiteral("Квизор")) << row.name;
    EXPECT_EQ(text, QStringLiteral("<b>Выйти?</b>\nСейчас")) << row.name;
    EXPECT_EQ(defaultButton, QStringLiteral("Да")) << row.name;
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Да"), QStringLiteral("Нет")})) << row.name;
  }
}

TEST(QtDialogs, ErrorIsACriticalPlainMessage) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat format = Qt::AutoText;
  QString title;
  QString text;
  qt_testing::DialogScript answer;
  answer.then([&](QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      icon = box->icon();
      format = box->textFormat();
      title = box->windowTitle();
      text = box->text();
    }
    pressButton(dialog, "OK");
  });
  qtui::QtDialogs dialogs;
  // In rich text the word in angle brackets could be taken for a tag and vanish from the message,
  // so this text also shows why the plain format is required.
  dialogs.showError("Файл <вопросов> не найден");
  EXPECT_TRUE(answer.done());
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(title, QStringLiteral("Квизор"));
  EXPECT_EQ(text, QStringLiteral("Файл <вопросов> не найден"));
}

TEST_F(QtWindowTest, DialogIsModalOverTheActiveWindow) {
  displayed();
  // The dialog takes the active window as its parent, so the form has to be active before the
  // question is asked. Activation may arrive late, hence the wait.
  QApplication::setActiveWindow(form_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
  QWidget* parent = nullptr;
  qt_testing::DialogScript answer;
  answer.then([&](QWidget* dialog) {
    parent = dialog->parentWidget();
    pressButton(dialog, QStringLiteral("Нет"));
  });
  qtui::QtDialogs dialogs;
  dialogs.askYesNo("Выйти?");
  EXPECT_EQ(parent, form_.data());
}

// --- Clock and end -----------------------------------------------------------

// A clock whose time stands still at one moment.
qtui::QtClock::TimeSource stoppedAt(const QDateTime& moment) {
  return [moment] { return moment; };
}

// Reads the system time anew on each call, in contrast to the stopped source.
qtui::QtClock::TimeSource systemTime() {
  return [] { return QDateTime::currentDateTime(); };
}

TEST(QtClock, GeneralDateIsTheShortDateAndTheTimeWithSecondsOrTheDateAloneAtMidnight) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const QLocale c = QLocale::c();
  // A twelve-hour system: its own time format, not the 24-hour one of the others.
  const QLocale american(QLocale::English, QLocale::UnitedStates);
  // A locale's own words for the half of the day, and a zone that leads the time.
  const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
  const QLocale chinese(QLocale::Chinese, QLocale::China);
  struct Row {
    const char* name;
    // A reference, so the locales must be named objects that live as long as the table.
    const QLocale& locale;
    ui::LocalDateTime moment;
    std::string text;
  };
  const Row rows[] = {
      {"Russian, ordinary time", russian, {2026, 12, 30, 22, 31, 9}, "30.12.2026 22:31:09"},
      {"Russian, one-digit day and month", russian, {2024, 3, 5, 13, 4, 57}, "05.03.2024 13:04:57"},
      {"Russian, whole hour", russian, {2024, 3, 5, 13, 0, 0}, "05.03.2024 13:00:00"},
      {"Russian, whole minute", russian, {2024, 3, 5, 13, 4, 0}, "05.03.2024 13:04:00"},
      {"Russian, one hour after midnight", russian, {2027, 1, 1, 1, 0, 0}, "01.01.2027 01:00:00"},
      {"Russian, one minute after midnight", russian, {2027, 1, 1, 0, 1, 0}, "01.01.2027 00:01:00"},
      {"Russian, one second after midnight", russian, {2027, 1, 1, 0, 0, 1}, "01.01.2027 00:00:01"},
      {"Russian, midnight", russian, {2027, 1, 1, 0, 0, 0}, "01.01.2027"},
      {"Russian, last second of the day",
       russian,
       {2026, 12, 31, 23, 59, 59},
       "31.12.2026 23:59:59"},
      {"C, ordinary time", c, {2026, 12, 30, 23, 6, 44}, "30 Dec 2026 23:06:44"},
      {"C, one-digit day and month", c, {2024, 3, 5, 13, 4, 57}, "5 Mar 2024 13:04:57"},
      {"C, whole hour", c, {2024, 3, 5, 13, 0, 0}, "5 Mar 2024 13:00:00"},
      {"C, whole minute", c, {2024, 3, 5, 13, 4, 0}, "5 Mar 2024 13:04:00"},
      {"C, one second after midnight", c, {2027, 1, 1, 0, 0, 1}, "1 Jan 2027 00:00:01"},
      {"C, midnight", c, {2027, 1, 1, 0, 0, 0}, "1 Jan 2027"},
      {"US English, afternoon", american, {2024, 3, 5, 13, 4, 57}, "3/5/24 1:04:57 PM"},
      {"US English, one second after midnight",
       american,
       {2027, 1, 1, 0, 0, 1},
       "1/1/27 12:00:01 AM"},
      {"Korean, afternoon", korean, {2024, 3, 5, 13, 4, 57}, "24. 3. 5. 오후 1시 4분 57초"},
      {"Chinese, afternoon", chinese, {2024, 3, 5, 13, 4, 57}, "2024/3/5 13:04:57"},
  };
  for (const Row& row : rows) {
    // The clock's own time plays no part: the moment is the one written.
    const qtui::QtClock clock(row.locale, stoppedAt(QDateTime(QDate(2000, 6, 15), QTime(9, 9, 9))));
    // The time is left out at exactly midnight only: 1 January 2027 at 00:00:00 gives
    // "01.01.2027", and one second later "01.01.2027 00:00:01". The clock is stopped at a date
    // that no row uses, so its own time would be noticed in the text.
    EXPECT_EQ(ui::generalDate(clock, row.moment), row.text) << row.name;
  }
}

TEST(QtClock, TimeFormatLosesItsZoneFieldsAndTheirBlanks) {
  struct Row {
    const char* name;
    QString format;
    QString kept;
  };
  // A zone takes the blank beside it along, and its brackets too, but between two fields one blank
  // has to stay: "HH:mm t ss" becomes "HH:mm ss". A t inside quotes is literal text, and a doubled
  // quote mark does not end the quoted part, so the t in 'o''t' is kept.
  const Row rows[] = {
      {"zone last", "HH:mm:ss t", "HH:mm:ss"},
      {"zone after AM/PM", "h:mm:ss AP t", "h:mm:ss AP"},
      {"zone first", "t HH:mm:ss", "HH:mm:ss"},
      {"long zone name", "H:mm:ss tttt", "H:mm:ss"},
      {"zone in brackets", "H:mm:ss (t)", "H:mm:ss"},
      {"zone between fields", "HH:mm t ss", "HH:mm ss"},
      {"quoted t stays", "H 'tt' mm t", "H 'tt' mm"},
      {"quote mark inside quotes", "H 'o''t' mm", "H 'o''t' mm"},
      {"no zone", "H:mm:ss", "H:mm:ss"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(qtui::withoutTimeZone(row.format), row.kept) << row.name;
  }
}

TEST(QtClock, ReadsTheDateTheTimeAndTheSecondsWithTheirFractionFromItsTimeSource) {
  struct Row {
    const char* name;
    QDateTime source;
    ui::LocalDateTime now;
    double seconds;
  };
  // For the afternoon row the seconds are 13 * 3600 + 4 * 60 + 57 + 0.25 = 47097.25. now() drops
  // the fraction instead of rounding: 23:59:59.999 stays on 31 December, where rounding up would
  // move it into the next year. In the offset row, a conversion to UTC would give 22:30 on the day
  // before.
  const Row rows[] = {
      {"afternoon",
       QDateTime(QDate(2024, 3, 5), QTime(13, 4, 57, 250)),
       {2024, 3, 5, 13, 4, 57},
       47097.25},
      {"midnight", QDateTime(QDate(2027, 1, 1), QTime(0, 0)), {2027, 1, 1, 0, 0, 0}, 0.0},
      // The time as the clock on the wall reads it, whatever the zone.
      {"three hours ahead of UTC",
       QDateTime(QDate(2024, 3, 5), QTime(1, 30, 0, 500), Qt::OffsetFromUTC, 3 * 3600),
       {2024, 3, 5, 1, 30, 0},
       5400.5},
      {"last millisecond of the day",
       QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)),
       {2026, 12, 31, 23, 59, 59},
       86399.999},
  };
  for (const Row& row : rows) {
    const qtui::QtClock clock(QLocale::c(), stoppedAt(row.source));
    EXPECT_EQ(clock.now(), row.now) << row.name;
    EXPECT_DOUBLE_EQ(clock.secondsSinceMidnight(), row.seconds) << row.name;
  }
}

TEST(QtClock, TheSystemTimeIsTheLocalTimeOfTheMomentItIsRead) {
  const qtui::QtClock clock(QLocale::c(), systemTime());
  // The two readings enclose the clock's own, so the test needs no tolerance for the time it takes
  // to run.
  const QDateTime before = QDateTime::currentDateTime();
  const ui::LocalDateTime now = clock.now();
  const double seconds = clock.secondsSinceMidnight();
  const QDateTime after = QDateTime::currentDateTime();
  const QDateTime read(QDate(now.year, now.month, now.day),
                       QTime(now.hour, now.minute, now.second));
  // now() has whole seconds, so the lower bound loses its milliseconds: if before is 10:00:05.700,
  // the clock may rightly answer 10:00:05, which lies ahead of it. The upper bound needs no such
  // change, because dropping a fraction only makes the reading earlier.
  EXPECT_GE(read, before.addMSecs(-before.time().msec()));
  EXPECT_LE(read, after);
  // Across midnight the seconds start again from 0, and no bound holds.
  if (before.date() == after.date()) {
    EXPECT_GE(seconds, before.time().msecsSinceStartOfDay() / 1000.0);
    EXPECT_LE(seconds, after.time().msecsSinceStartOfDay() / 1000.0);
  }
}

// Each status gets its own QtProgramEnd and its own run of the event loop; the trace names the
// code of the round that failed.
TEST(QtProgramEnd, EndLeavesTheEventLoopWithItsExitStatus) {
  for (const auto& [status, code] :
       {std::pair{ui::ExitStatus::Success, 0}, std::pair{ui::ExitStatus::Failure, 1}}) {
    SCOPED_TRACE(code);
    qtui::QtProgramEnd end;
    EXPECT_FALSE(end.ended());
    // Called from inside the loop, because asking a Qt application to exit before exec() has
    // started has no effect on the coming run.
    QTimer::singleShot(0, [&end, status = status] { end.end(status); });
    // Should the end not come, the test fails instead of hanging.
    QTimer safety;
    safety.setSingleShot(true);
    // The code -1 is neither of the expected ones, so a run ended by this timer cannot pass for a
    // real end. The timer is local to the round and is destroyed with it; one left over would cut
    // into the next run.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    safety.start(5000);
    EXPECT_EQ(QApplication::exec(), code);
    EXPECT_TRUE(end.ended());
    EXPECT_EQ(end.exitStatus(), code);
  }
}

}  // namespace
