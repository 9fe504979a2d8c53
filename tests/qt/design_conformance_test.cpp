// Every screen's real window against its design table, control by control, as
// the participant meets it: place, face, colours, alignment, lines, state and
// the way Tab goes round.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qt/pictures.h"
#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "qt_helpers.h"
#include "quiz/quiz_screen.h"
#include "real_program.h"
#include "screens/help_screen.h"
#include "screens/results_screen.h"
#include "screens/title_screen.h"
#include "support/program_harness.h"
#include "ui/design.h"
#include "ui/window.h"

namespace {

using ui::ControlDesign;
using ui::ControlKind;

class NoEvents final : public ui::WindowEvents {
 public:
  void click(const ui::ControlRef&) override {}
  void timer(const ui::ControlRef&) override {}
  void closeBox() override {}
};

// --- The platform's rules, written out ---------------------------------------

// 15 twips to a pixel, to the nearest pixel.
int pixels(int twips) { return (2 * twips + 15) / 30; }

// The Windows faces are not installed here; faces of their widths with
// Cyrillic letters stand in for them.
QString faceShownFor(std::string_view face) {
  if (face == "MS Sans Serif") return QStringLiteral("Liberation Sans Narrow");
  if (face == "Arial") return QStringLiteral("Liberation Sans");
  ADD_FAILURE() << "no stand-in known for " << face;
  return {};
}

QString objectName(const ControlDesign& c) {
  const QString name = QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
  return c.index >= 0 ? name + QLatin1Char('_') + QString::number(c.index) : name;
}

// Buttons and text boxes with a tab index take the focus, by Tab and by a
// click; labels and pictures never do, whatever their tab index.
bool takesFocus(const ControlDesign& c) {
  return c.tabIndex >= 0 && (c.kind == ControlKind::Button || c.kind == ControlKind::TextBox);
}

QColor rgb(const ui::Color& c) { return {c.red, c.green, c.blue}; }

// The roles a control draws its text and its background with.
struct Roles {
  QPalette::ColorRole text;
  QPalette::ColorRole back;
};

Roles rolesOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return {QPalette::ButtonText, QPalette::Button};
    case ControlKind::TextBox:
      return {QPalette::Text, QPalette::Base};
    default:
      return {QPalette::WindowText, QPalette::Window};
  }
}

const char* groupName(QPalette::ColorGroup group) {
  switch (group) {
    case QPalette::Active:
      return "active";
    case QPalette::Inactive:
      return "inactive";
    default:
      return "disabled";
  }
}

QString shownText(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return {};
}

// One line of a plain-text box's text where the box shows it, in its viewport.
struct ShownLine {
  QRectF place;
  QString text;
};

// The caret at a block's start tells where the box put the block.
std::vector<ShownLine> linesShown(QPlainTextEdit* edit) {
  std::vector<ShownLine> lines;
  for (QTextBlock block = edit->document()->firstBlock(); block.isValid(); block = block.next()) {
    const QRect caret = edit->cursorRect(QTextCursor(block));  // lays the block out
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) continue;
    const QTextLine first = layout->lineAt(0);
    const QPointF offset = QPointF(caret.topLeft()) - QPointF(first.cursorToX(0), first.y());
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines.push_back({line.naturalTextRect().translated(offset),
                       block.text().mid(line.textStart(), line.textLength())});
    }
  }
  return lines;
}

// --- The screens -------------------------------------------------------------

struct Screen {
  const char* name;
  const ui::ScreenDesign& (*design)();
  friend void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
};

const Screen kScreens[] = {
    {"Title", &screens::Form1::designTable},
    {"Help", &screens::Form2::designTable},
    {"Quiz", &quiz::Form4::designTable},
    {"Results", &screens::Form5::designTable},
};

class DesignConformance : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    window_ = system_.createWindow(design(), events_);
    form_ = static_cast<qtui::QtWindow&>(*window_).widget();
    ASSERT_NE(form_, nullptr);
  }

  const ui::ScreenDesign& design() const { return GetParam().design(); }

  void displayed() {
    window_->display();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
  }

  void active() {
    displayed();
    QApplication::setActiveWindow(form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
  }

  QWidget* widgetOf(const ControlDesign& c) const {
    return form_->findChild<QWidget*>(objectName(c), Qt::FindDirectChildrenOnly);
  }

  // The controls that take the focus, in the designed tab order.
  std::vector<const ControlDesign*> tabOrder() const {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& c : design().controls) {
      if (takesFocus(c)) order.push_back(&c);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    return order;
  }

  // Where the focus goes on each of `presses` presses of the key.
  QStringList focusAfterEach(Qt::Key key, Qt::KeyboardModifiers modifiers, int presses) const {
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
      QWidget* focused = QApplication::focusWidget();
      if (!focused) break;
      QTest::keyClick(focused, key, modifiers);
      visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("(none)"));
    }
    return visited;
  }

  qtui::QtWindowSystem system_;
  NoEvents events_;
  std::unique_ptr<ui::Window> window_;
  QPointer<QWidget> form_;
};

TEST_P(DesignConformance, EveryControlIsOfItsKindAtItsPlaceWithItsText) {
  for (const ControlDesign& c : design().controls) {
    const std::string name = ui::describe(c.ref());
    if (c.kind == ControlKind::Timer) {
      auto* timer = form_->findChild<QTimer*>(objectName(c));
      ASSERT_NE(timer, nullptr) << name;
      EXPECT_EQ(timer->interval(), c.intervalMs) << name;
      EXPECT_FALSE(timer->isSingleShot()) << name;
      EXPECT_FALSE(timer->isActive()) << name;
      continue;
    }
    QWidget* widget = widgetOf(c);
    ASSERT_NE(widget, nullptr) << name;
    switch (c.kind) {
      case ControlKind::Button:
        EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << name;
        break;
      case ControlKind::TextBox:
        // A multi-line box is a text area; any other holds one line.
        if (c.multiLine) {
          EXPECT_NE(qobject_cast<QPlainTextEdit*>(widget), nullptr) << name;
        } else {
          EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr) << name;
        }
        break;
      case ControlKind::Label:
        EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr) << name;
        break;
      case ControlKind::Image:
        EXPECT_NE(qobject_cast<qtui::PictureBox*>(widget), nullptr) << name;
        break;
      case ControlKind::Timer:
        break;
    }
    EXPECT_EQ(widget->geometry(),
              QRect(pixels(c.left), pixels(c.top), pixels(c.width), pixels(c.height)))
        << name;
    EXPECT_EQ(shownText(widget).toStdString(), std::string(c.text)) << name;
  }
}

TEST_P(DesignConformance, EveryFontIsTheDesignedSizeAndWeightInTheFaceThatStandsIn) {
  for (const ControlDesign& c : design().controls) {
    if (!c.font) continue;
    const std::string name = ui::describe(c.ref());
    QWidget* widget = widgetOf(c);
    ASSERT_NE(widget, nullptr) << name;
    // What the font system really chose for the control.
    const QFontInfo chosen(widget->font());
    EXPECT_EQ(chosen.family(), faceShownFor(c.font->name)) << name;
    EXPECT_NEAR(chosen.pointSizeF(), c.font->points, 0.01) << name;
    EXPECT_EQ(chosen.weight(), c.font->bold ? QFont::Bold : QFont::Normal) << name;
    EXPECT_EQ(chosen.styleName(), c.font->bold ? "Bold" : "Regular") << name;
    EXPECT_FALSE(chosen.italic()) << name;
    EXPECT_FALSE(widget->font().underline()) << name;
    EXPECT_FALSE(widget->font().strikeOut()) << name;
  }
}

TEST_P(DesignConformance, ColoursAreTheDesignsInEveryWindowStateAndGreyWhenDisabled) {
  for (const ControlDesign& c : design().controls) {
    if (c.kind == ControlKind::Timer || c.kind == ControlKind::Image) continue;
    const std::string name = ui::describe(c.ref());
    QWidget* widget = widgetOf(c);
    ASSERT_NE(widget, nullptr) << name;
    const Roles roles = rolesOf(c.kind);
    // The platform's colours for a control of this kind.
    const QPalette platform = QApplication::palette(widget);
    const QPalette shown = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      // A disabled control's text is the platform's grey whatever its colour.
      const QColor text = c.foreColor && group != QPalette::Disabled
                              ? rgb(*c.foreColor)
                              : platform.color(group, roles.text);
      EXPECT_EQ(shown.color(group, roles.text), text) << name << ", " << groupName(group);
      const QColor back = c.backColor ? rgb(*c.backColor) : platform.color(group, roles.back);
      EXPECT_EQ(shown.color(group, roles.back), back) << name << ", " << groupName(group);
    }
  }
  // The window's own background is the platform's.
  EXPECT_EQ(form_->palette().color(QPalette::Window),
            QApplication::palette(form_).color(QPalette::Window));
}

TEST_P(DesignConformance, TextsAlignAndBreakAsDesigned) {
  displayed();
  for (const ControlDesign& c : design().controls) {
    const std::string name = ui::describe(c.ref());
    const Qt::Alignment horizontal =
        c.align == ui::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    QWidget* widget = widgetOf(c);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A label starts its text at its top and breaks it at its width.
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, horizontal) << name;
      EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop) << name;
      EXPECT_TRUE(label->wordWrap()) << name;
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, horizontal) << name;
      EXPECT_FALSE(line->isReadOnly()) << name;
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      // Whatever the designed text, a short one shows where a line starts.
      window_->setVisible(c.ref(), true);
      window_->setText(c.ref(), "Да");
      const std::vector<ShownLine> shortText = linesShown(edit);
      ASSERT_EQ(shortText.size(), 1u) << name;
      const QRectF line = shortText.front().place;
      const double middle = edit->viewport()->width() / 2.0;
      if (c.align == ui::Align::Center) {
        EXPECT_NEAR(line.center().x(), middle, 2) << name;
      } else {
        EXPECT_LE(line.left(), edit->document()->documentMargin() + 1) << name;
      }
      // A multi-line box breaks a text longer than its width into lines,
      // every one inside it: there is no scroll bar to reach further.
      window_->setText(c.ref(),
                       "Слово за словом, строка за строкой бежит текст по окну, пока не кончится "
                       "место и не начнётся новая строка");
      const std::vector<ShownLine> lines = linesShown(edit);
      EXPECT_GT(lines.size(), 1u) << name;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].place.right(), edit->viewport()->width()) << name << ", line " << i;
        EXPECT_GE(lines[i].place.left(), 0) << name << ", line " << i;
      }
      EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
      EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
      EXPECT_FALSE(edit->isReadOnly()) << name;
    }
  }
}

TEST_P(DesignConformance, ShownWindowHasEveryControlInItsDesignStateAndFocusOnTheFirstStop) {
  window_->display();
  // At once, before the window manager has had its say.
  const std::vector<const ControlDesign*> order = tabOrder();
  const auto first = std::find_if(order.begin(), order.end(),
                                  [](const auto* c) { return c->visible && c->enabled; });
  ASSERT_NE(first, order.end());
  EXPECT_EQ(form_->focusWidget(), widgetOf(**first));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
  EXPECT_EQ(form_->focusWidget(), widgetOf(**first));

  for (const ControlDesign& c : design().controls) {
    if (c.kind == ControlKind::Timer) continue;
    const std::string name = ui::describe(c.ref());
    QWidget* widget = widgetOf(c);
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_EQ(widget->isVisible(), c.visible) << name;
    EXPECT_EQ(widget->isEnabled(), c.enabled) << name;
    EXPECT_EQ(widget->focusPolicy(), takesFocus(c) ? Qt::StrongFocus : Qt::NoFocus) << name;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      // Enter presses the focused button; no other is the window's default.
      EXPECT_EQ(button->isDefault(), button == form_->focusWidget()) << name;
    }
  }
}

TEST_P(DesignConformance, TabAndBacktabGoRoundTheUsableControlsInTabIndexOrder) {
  active();
  QStringList usable;
  for (const ControlDesign* c : tabOrder()) {
    if (c->visible && c->enabled) usable << objectName(*c);
  }
  ASSERT_FALSE(usable.isEmpty());
  ASSERT_EQ(QApplication::focusWidget(), form_->findChild<QWidget*>(usable.front()));
  // Round once, ending where it began.
  QStringList forward = usable.mid(1);
  forward << usable.front();
  EXPECT_EQ(focusAfterEach(Qt::Key_Tab, Qt::NoModifier, static_cast<int>(usable.size())), forward);
  QStringList backward(usable.rbegin(), usable.rend());
  EXPECT_EQ(focusAfterEach(Qt::Key_Backtab, Qt::ShiftModifier, static_cast<int>(usable.size())),
            backward);
}

TEST_P(DesignConformance, TabGoesThroughEveryStopOnceAllAreUsableAndTypesNoTab) {
  QStringList stops;
  for (const ControlDesign* c : tabOrder()) {
    window_->setVisible(c->ref(), true);
    window_->setEnabled(c->ref(), true);
    stops << objectName(*c);
  }
  active();
  form_->findChild<QWidget*>(stops.front())->setFocus(Qt::TabFocusReason);
  QStringList forward = stops.mid(1);
  forward << stops.front();
  EXPECT_EQ(focusAfterEach(Qt::Key_Tab, Qt::NoModifier, static_cast<int>(stops.size())), forward);
  // Tab in a text box moves on; it never becomes part of the text.
  for (const QString& stop : stops) {
    const QString text = shownText(form_->findChild<QWidget*>(stop));
    EXPECT_FALSE(text.contains(QLatin1Char('\t'))) << stop.toStdString();
  }
}

TEST_P(DesignConformance, TransparentLabelsShowThePictureBehindThem) {
  displayed();
  const QImage shown = form_->grab().toImage();
  const auto picture = std::find_if(design().controls.begin(), design().controls.end(),
                                    [](const auto& c) { return c.kind == ControlKind::Image; });
  ASSERT_NE(picture, design().controls.end());
  const QImage behind = widgetOf(*picture)->grab().toImage();
  for (const ControlDesign& c : design().controls) {
    if (c.kind != ControlKind::Label) continue;
    const std::string name = ui::describe(c.ref());
    QWidget* label = widgetOf(c);
    ASSERT_NE(label, nullptr) << name;
    ASSERT_TRUE(c.transparent) << name << ": every label of the program is transparent";
    // A point of the label's bottom row that nothing covers and no letter
    // reaches.
    std::optional<QPoint> bare;
    const QRect place = label->geometry();
    for (int x = place.right(); x >= place.left() && !bare; --x) {
      const QPoint point(x, place.bottom());
      if (form_->childAt(point) == label) bare = point;
    }
    ASSERT_TRUE(bare) << name;
    EXPECT_EQ(QColor(shown.pixel(*bare)), QColor(behind.pixel(*bare))) << name;
  }
}

TEST_P(DesignConformance, ControlsLieOneOverAnotherInTheTablesOrder) {
  // Qt draws its children in their order: the last one lies on top.
  QStringList bottomUp;
  for (QObject* child : form_->children()) {
    if (child->isWidgetType()) bottomUp << child->objectName();
  }
  QStringList designed;
  for (const ControlDesign& c : design().controls) {
    if (c.kind != ControlKind::Timer) designed.prepend(objectName(c));
  }
  EXPECT_EQ(bottomUp, designed);
}

INSTANTIATE_TEST_SUITE_P(Screens, DesignConformance, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Texts longer than a line ------------------------------------------------

// The text that the control shows, line by line where it shows it, lies whole
// inside it: broken at its width, and cut off neither at the sides nor at the
// bottom. Empty lines show nothing that could be cut off.
::testing::AssertionResult showsWholeText(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    const QRect box = label->contentsRect();
    // A label draws its text with its own alignment, broken at its width if it wraps.
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QFontMetrics metrics(label->font());
    const QRect drawn = metrics.boundingRect(box, flags, label->text());
    if (box.contains(drawn)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << label->objectName().toStdString() << " draws its text over " << drawn.width()
           << " by " << drawn.height() << " pixels at " << drawn.x() << "," << drawn.y()
           << ", outside its " << box.width() << " by " << box.height() << " in "
           << QFontInfo(label->font()).family().toStdString();
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
    const QRectF box = edit->viewport()->rect();
    for (const ShownLine& line : linesShown(edit)) {
      if (line.text.trimmed().isEmpty()) continue;
      // Half a pixel for the fractions of the font's measures.
      if (!box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(line.place)) {
        return ::testing::AssertionFailure()
               << edit->objectName().toStdString() << " shows \"" << line.text.toStdString()
               << "\" at " << line.place.x() << "," << line.place.y() << ", " << line.place.width()
               << " by " << line.place.height() << ", outside its viewport of " << box.width()
               << " by " << box.height();
      }
    }
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "not a label or a text area";
}

// How many lines of the control hold text.
int linesWithText(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QFontMetrics metrics(label->font());
    const QRect drawn = metrics.boundingRect(label->contentsRect(), flags, label->text());
    return (drawn.height() + metrics.leading()) / metrics.lineSpacing();
  }
  int lines = 0;
  if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
    for (const ShownLine& line : linesShown(edit)) lines += !line.text.trimmed().isEmpty();
  }
  return lines;
}

using qt_testing::control;
using qt_testing::eventually;
using qt_testing::RealProgram;
using qt_testing::screen;
using qt_testing::shownText;

TEST_F(RealProgram, TheHelpTextWrapsInsideItsLabel) {
  start();
  QTest::mouseClick(control<QPushButton>(screen("Form1"), "Command1"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form2") != nullptr; }));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(screen("Form2")));
  QWidget* help = control(screen("Form2"), "Label1");
  ASSERT_TRUE(shownText(help).startsWith(QStringLiteral("Перед началом тестирования")));
  EXPECT_GT(linesWithText(help), 1);
  EXPECT_TRUE(showsWholeText(help));
}

// Every question, every answer and so every note of the correct answer takes
// two lines of its box.
std::string longTextBank() {
  std::string bank;
  for (int n = 1; n <= 10; ++n) {
    bank += "\"Какая река Европы самая длинная и в какое море несёт она свои воды, вопрос " +
            std::to_string(n) + "?\"";
    for (const char* answer : {"Волга, что течёт через всю Россию и впадает в Каспийское море",
                               "Дунай, что течёт через десять стран и впадает в Чёрное море",
                               "Днепр, что течёт через три страны и тоже впадает в Чёрное море",
                               "Урал, что течёт по границе Европы и впадает в Каспийское море"}) {
      bank += ",\"" + std::string(answer) + "\"";
    }
    bank += ",1\r\n";
  }
  return testing_support::cp1251(bank);
}

TEST_F(RealProgram, TheQuizScreensPromptsLongQuestionsAnswersAndNotesWrapInsideTheirBoxes) {
  writeBank(longTextBank());
  start();
  registerAs(QStringLiteral("Анна"));
  QWidget* quiz = screen("Form4");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(quiz));
  QWidget* prompt = control(quiz, "Label3");
  EXPECT_EQ(shownText(prompt).toStdString(), "Нажми на кнопку Тест и отвечай на вопросы!");
  EXPECT_GT(linesWithText(prompt), 1);
  EXPECT_TRUE(showsWholeText(prompt));

  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  for (const char* box : {"Text1", "Text2_0", "Text2_1", "Text2_2", "Text2_3"}) {
    EXPECT_EQ(linesWithText(control(quiz, box)), 2) << box;
    EXPECT_TRUE(showsWholeText(control(quiz, box))) << box;
  }

  // Ten wrong answers in a row, each with its note of the correct answer.
  for (int n = 1; n <= 10; ++n) {
    QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_1")->viewport(), Qt::LeftButton);
    QWidget* note = control(quiz, "Text6");
    ASSERT_TRUE(shownText(note).startsWith(QStringLiteral("правильный ответ - Волга"))) << n;
    EXPECT_EQ(linesWithText(note), 2) << n;
    EXPECT_TRUE(showsWholeText(note)) << n;
    if (n < 10) endThePause(quiz);
  }
  EXPECT_EQ(shownText(prompt).toStdString(), "Тестирование завершено");
  EXPECT_TRUE(showsWholeText(prompt));
}

TEST_F(RealProgram, EveryGradeAndTheCallForTheResultsWrapInsideTheirLabels) {
  struct Row {
    const char* name;
    int rightInARow;
    bool lifelines;
    QString grade;
  };
  const Row rows[] = {
      {"no quiz: 0 points", 0, false,
       QStringLiteral("Ваш ответ оставляет желать лучшего. Подготовьтесь еще раз и пройдите тест "
                      "заново.")},
      {"3 points", 3, false, QStringLiteral("Ваш ответ на оценку неудовлетворительно.")},
      {"11 points", 5, true, QStringLiteral("Ваш ответ на оценку удовлетворительно.")},
      {"15 points", 5, false, QStringLiteral("Ваш ответ на оценку хорошо.")},
      {"40 points", 10, false, QStringLiteral("Молодец!Ваш ответ на оценку отлично.")},
  };
  writeBank(testing_support::firstIsRight());
  start();
  // One participant after another, as "Начать  заново" brings them.
  for (const Row& row : rows) {
    registerAs(QStringLiteral("Оля"));
    QWidget* quiz = screen("Form4");
    if (row.rightInARow > 0 || row.lifelines) {
      QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
    }
    if (row.lifelines) {
      QTest::mouseClick(control<QPushButton>(quiz, "Command4"), Qt::LeftButton);
      QTest::mouseClick(control<QPushButton>(quiz, "Command5"), Qt::LeftButton);
    }
    for (int n = 1; n <= row.rightInARow; ++n) {
      QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_0")->viewport(), Qt::LeftButton);
      endThePause(quiz);
    }
    if (row.rightInARow == 10) {
      QWidget* prompt = control(quiz, "Label3");
      EXPECT_EQ(shownText(prompt).toStdString(), "Нажми на кнопку РЕЗУЛЬТАТ");
      EXPECT_GT(linesWithText(prompt), 1);
      EXPECT_TRUE(showsWholeText(prompt));
    }
    QTest::mouseClick(control<QPushButton>(quiz, "Command2"), Qt::LeftButton);
    ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; })) << row.name;
    QWidget* results = screen("Form5");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
    QWidget* grade = control(results, "Label10");
    EXPECT_EQ(shownText(grade).toStdString(), row.grade.toStdString()) << row.name;
    EXPECT_TRUE(showsWholeText(grade)) << row.name;
    QTest::mouseClick(control<QPushButton>(results, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(eventually([] { return screen("Form1") != nullptr; })) << row.name;
    // The results screen goes once the title screen has painted.
    ASSERT_TRUE(eventually([] { return qt_testing::shownWindows() == 1; })) << row.name;
  }
}

}  // namespace
