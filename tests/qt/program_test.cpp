// The whole program through its real windows and dialogs, under the offscreen platform.
#include "qt/program.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qt/pictures.h"
#include "qt/qt_clock.h"
#include "qt/qt_window_system.h"
#include "qt_helpers.h"
#include "real_program.h"
#include "support/program_harness.h"
#include "support/temporary_directory.h"

namespace {

using qt_testing::control;
using qt_testing::eventually;
using qt_testing::ParticipantScript;
using qt_testing::RealProgram;
using qt_testing::screen;
using qt_testing::shownText;
using qt_testing::shownWindows;

// The texts of a text box's own context menu as they read, without their
// mnemonics and shortcuts; separators have none.
std::vector<std::string> contextMenuTexts(QWidget* box) {
  // createStandardContextMenu hands the menu over to the caller in both classes, so the pointer
  // here deletes it on return. The actions belong to the menu, which is why their texts are copied
  // out as plain strings first.
  std::unique_ptr<QMenu> menu;
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    menu.reset(line->createStandardContextMenu());
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
    menu.reset(edit->createStandardContextMenu());
  }
  std::vector<std::string> texts;
  if (!menu) {
    // A null box also lands here, since qobject_cast of null gives null. The failure is not fatal:
    // the caller gets an empty list and goes on.
    ADD_FAILURE() << "not a text box";
    return texts;
  }
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    // An action's text can be "Cu&t\tCtrl+X": the part before the tab is "Cu&t", and without the
    // ampersand it reads "Cut". Texts cleaned this way can be compared whole with a plain word.
    texts.push_back(action->text().section(QLatin1Char('\t'), 0, 0).remove('&').toStdString());
  }
  return texts;
}

// Sizes and places here are in logical pixels, except the pixmap's own size, which is in device
// pixels. At a device pixel ratio of 2 the pixmap has to be 1330 by 898 while its box stays 665 by
// 449.
TEST_F(RealProgram, StartsOnTheTitleScreenWithItsPictureAndFocusOnHelp) {
  start();
  QWidget* title = screen("Form1");
  EXPECT_EQ(title->windowTitle(), QStringLiteral("Тестирование"));
  EXPECT_EQ(title->size(), QSize(662, 450));
  auto* picture = control<qtui::PictureBox>(title, "Image1");
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());
  EXPECT_EQ(picture->pixmap().size(), QSize(665, 449) * title->devicePixelRatio());
  EXPECT_EQ(picture->geometry(), QRect(0, 0, 665, 449));
  EXPECT_EQ(control<QPushButton>(title, "Command2")->geometry(), QRect(208, 392, 129, 33));
  EXPECT_EQ(title->focusWidget(), control(title, "Command1"));
  EXPECT_EQ(shownWindows(), 1);
}

TEST_F(RealProgram, GoesByTheQuizsTitleAsTheApplicationsName) {
  // The application name belongs to the whole process, so an earlier test could have left the
  // expected one behind. Setting another name first makes the check below depend on this start
  // alone.
  QCoreApplication::setApplicationName(QStringLiteral("qt_tests"));
  start();
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Квизор"));
}

// The address of the hidden window is noted before registration and compared with that of the
// window shown afterwards. Equal addresses prove that the quiz screen built ahead is the one used,
// not a second one built on demand.
TEST_F(RealProgram, BuildsEveryScreenAheadWhileTheTitleScreenWaits) {
  start();
  ASSERT_TRUE(eventually([this] { return windows().spareWindows() == 4; }));
  const std::vector<QWidget*> spares =
      qt_testing::topLevelForms("Form4", qt_testing::Showing::Hidden);
  ASSERT_EQ(spares.size(), 1u);
  QWidget* built = spares.front();
  registerAs(QStringLiteral("Анна"));
  EXPECT_EQ(screen("Form4"), built);
  EXPECT_EQ(shownText(control(built, "Label3")),
            QStringLiteral("Нажми на кнопку Тест и отвечай на вопросы!"));
  // The title screen goes once the quiz screen has painted.
  EXPECT_TRUE(eventually([] { return shownWindows() == 1; }));
}

TEST_F(RealProgram, RegistersOpensTheQuizScreenAndShowsTheFirstQuestion) {
  // Every question carries markup, which must show as typed.
  std::string bank;
  for (int n = 1; n <= 10; ++n) {
    const std::string r = std::to_string(n);
    // One record is a line of six fields: the question, four answers and the number 1. Only the
    // question and the fourth answer are marked up, and each text carries its record's number, so
    // that what is on the screen can be traced back to its line.
    bank += "\"<b>Вопрос " + r + "</b>\",\"Ответ " + r + ".1\",\"Ответ " + r + ".2\",\"Ответ " + r +
            ".3\",\"<i>Ответ " + r + ".4</i>\",1\r\n";
  }
  writeBank(testing_support::cp1251(bank));
  start();
  // A QPointer turns null when its widget is destroyed. Waiting for that, rather than for the
  // window to be hidden, shows that the title screen is really deleted after registration.
  QPointer<QWidget> title = screen("Form1");
  registerAs(QStringLiteral("Анна"));
  EXPECT_TRUE(eventually([&] { return title.isNull(); }));

  QWidget* quiz = screen("Form4");
  EXPECT_EQ(quiz->windowTitle(), QStringLiteral("Игра"));
  EXPECT_EQ(shownText(control(quiz, "Label3")),
            QStringLiteral("Нажми на кнопку Тест и отвечай на вопросы!"));
  EXPECT_FALSE(control(quiz, "Text1")->isVisible());
  EXPECT_EQ(quiz->focusWidget(), control(quiz, "Command1"));

  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  QWidget* text1 = control(quiz, "Text1");
  EXPECT_TRUE(text1->isVisible());
  const QString question = shownText(text1);
  EXPECT_TRUE(question.startsWith(QStringLiteral("1. <b>Вопрос "))) << question.toStdString();
  // Reads the record's number out of the question, so the test need not know which record came
  // first. "1. <b>Вопрос " is 13 characters and "</b>" is 4, together 17: "1. <b>Вопрос 10</b>"
  // has 19, and the 2 characters from position 13 are "10".
  const QString record = question.mid(13, question.size() - 17);
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Text2_" + std::to_string(i);
    const QString answer = QStringLiteral("Ответ %1.%2").arg(record).arg(i + 1);
    EXPECT_EQ(shownText(control(quiz, name.c_str())), i == 3 ? "<i>" + answer + "</i>" : answer);
  }
  EXPECT_FALSE(control(quiz, "Label3")->isVisible());
  EXPECT_FALSE(control(quiz, "Command1")->isEnabled());
  EXPECT_TRUE(control(quiz, "Command4")->isEnabled());
  // Places in pixels: the second box from the top holds answer 3.
  EXPECT_EQ(control(quiz, "Text2_0")->geometry(), QRect(24, 120, 417, 49));
  EXPECT_EQ(control(quiz, "Text2_2")->geometry(), QRect(24, 176, 417, 49));
  EXPECT_EQ(control(quiz, "Text2_1")->geometry(), QRect(24, 232, 417, 49));
  EXPECT_EQ(control(quiz, "Text1")->geometry(), QRect(24, 56, 417, 57));
  const QFont font = text1->font();
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(font.pointSizeF(), 12.0);
  EXPECT_EQ(control(quiz, "Text6")->font().pointSizeF(), 9.75);
  EXPECT_EQ(text1->palette().color(QPalette::Text), QColor(0, 128, 0));
  EXPECT_EQ(control<QPushButton>(quiz, "Command4")->text(), QStringLiteral("50|50 "));

  // The name typed at registration is the one the results name.
  QTest::mouseClick(control<QPushButton>(quiz, "Command2"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
  EXPECT_EQ(shownText(control(screen("Form5"), "Text1")), QStringLiteral("Анна"));
}

TEST_F(RealProgram, MarkupInTheTypedNameAndInTheBanksAnswersShowsAsTyped) {
  std::string bank;
  for (int n = 1; n <= 10; ++n) {
    const std::string r = std::to_string(n);
    bank += "\"Вопрос " + r + "\",\"<b>Ответ " + r + ".1</b>\",\"Ответ " + r + ".2\",\"Ответ " + r +
            ".3\",\"Ответ " + r + ".4\",1\r\n";
  }
  writeBank(testing_support::cp1251(bank));
  start();
  const QString name = QStringLiteral("<i>Оля</i>");
  QString asked;
  // The steps are queued before the click because the dialogs are answered while the click is
  // still being handled: script.done() is checked straight after it. The second step keeps the
  // confirmation's text before pressing "Да", as the dialog is gone afterwards.
  ParticipantScript script;
  script.typeName(name);
  script.then([&asked](QWidget* dialog) {
    asked = qt_testing::shownText(dialog);
    qt_testing::pressButton(dialog, QStringLiteral("Да"));
  });
  QTest::mouseClick(control<QPushButton>(screen("Form1"), "Command2"), Qt::LeftButton);
  EXPECT_TRUE(script.done());
  EXPECT_TRUE(asked.startsWith(name + "\n")) << asked.toStdString();
  ASSERT_TRUE(eventually([] { return screen("Form4") != nullptr; }));

  QWidget* quiz = screen("Form4");
  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  // The part after the last space is the record's number: "1. Вопрос 7" gives "7". The question
  // has no markup in this bank, so nothing needs cutting off its end.
  const QString record = shownText(control(quiz, "Text1")).section(QLatin1Char(' '), -1);
  const QString right = QStringLiteral("<b>Ответ %1.1</b>").arg(record);
  EXPECT_EQ(shownText(control(quiz, "Text2_0")), right);
  // "Помощь" shows the correct answer in a one-line box.
  QTest::mouseClick(control<QPushButton>(quiz, "Command5"), Qt::LeftButton);
  EXPECT_EQ(shownText(control(quiz, "Text5")), right);
  // A QPlainTextEdit is a scroll area and takes the mouse through its viewport, so the click is
  // sent there and not to the box itself. The second box holds a wrong answer, which is what
  // brings the correct one into Text6.
  QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_1")->viewport(), Qt::LeftButton);
  EXPECT_EQ(shownText(control(quiz, "Text6")),
            QStringLiteral("правильный ответ - ") + right + "\n");

  QTest::mouseClick(control<QPushButton>(quiz, "Command2"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
  EXPECT_EQ(shownText(control(screen("Form5"), "Text1")), name);
}

// One pass through the whole program: registration, ten right answers, the results and back to the
// title screen. The name is an image tag, which a box that took its text as rich text would not
// show as typed.
TEST_F(RealProgram, AWholeQuizRunsFromRegistrationToTheResultsAndBack) {
  writeBank(testing_support::firstIsRight());
  start();
  registerAs(QStringLiteral("<img src=x>"));
  QWidget* quiz = screen("Form4");
  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(quiz, "Command4"), Qt::LeftButton);
  QTest::mouseClick(control<QPushButton>(quiz, "Command5"), Qt::LeftButton);
  EXPECT_TRUE(control(quiz, "Text5")->isVisible());
  for (int n = 1; n <= 10; ++n) {
    ASSERT_TRUE(shownText(control(quiz, "Text1")).startsWith(QString::number(n) + ". "));
    // A click on a text box: the left button released inside it.
    auto* box = control<QPlainTextEdit>(quiz, "Text2_0");
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    ASSERT_EQ(shownText(control(quiz, "Text4")), QStringLiteral("Верно")) << n;
    // The answered box is disabled for the length of the pause. The next turn clicks the same box
    // again, so endThePause has to bring the next question and enable the box before the loop goes
    // on.
    ASSERT_FALSE(box->isEnabled());
    endThePause(quiz);
  }
  EXPECT_EQ(shownText(control(quiz, "Label3")), QStringLiteral("Нажми на кнопку РЕЗУЛЬТАТ"));
  EXPECT_FALSE(control(quiz, "Text1")->isVisible());

  QPointer<QWidget> gone = quiz;
  // The two moments enclose the one the program takes for its results. The first is read before
  // the click and the second once the results are up, so the program's own time lies between them,
  // however slow the machine is.
  const QDateTime before = QDateTime::currentDateTime();
  QTest::mouseClick(control<QPushButton>(quiz, "Command2"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_TRUE(eventually([&] { return gone.isNull(); }));
  QWidget* results = screen("Form5");
  EXPECT_EQ(results->windowTitle(), QStringLiteral("Результаты"));
  EXPECT_EQ(shownText(control(results, "Text1")), QStringLiteral("<img src=x>"));
  EXPECT_EQ(shownText(control(results, "Text2")), QStringLiteral(" 36"));
  EXPECT_EQ(shownText(control(results, "Text4")), QStringLiteral(" 10"));
  EXPECT_EQ(shownText(control(results, "Text5")), QStringLiteral(" 10"));
  EXPECT_EQ(shownText(control(results, "Label10")),
            QStringLiteral("Молодец!Ваш ответ на оценку отлично."));
  // The system's time at some second between the click and the results, as
  // the system's regional settings write it.
  QStringList moments;
  // The start is cut down to its whole second so that the first candidate is not skipped. With a
  // start at 10:00:05.700 and an end at 10:00:07.200, the loop tries 10:00:05, 10:00:06 and
  // 10:00:07.
  for (QDateTime second = before.addMSecs(-before.time().msec()); second <= after;
       second = second.addSecs(1)) {
    // Each candidate is written by ui::generalDate under the system's locale, so this check is
    // about the moment shown and holds in any region. The look of the text is pinned by the test
    // with the fixed Russian clock.
    const qtui::QtClock at(QLocale::system(), [second] { return second; });
    moments << QString::fromStdString(ui::generalDate(at, at.now()));
  }
  EXPECT_TRUE(moments.contains(shownText(control(results, "Text3"))))
      << shownText(control(results, "Text3")).toStdString() << " is none of "
      << moments.join(" | ").toStdString();
  EXPECT_EQ(results->focusWidget(), control(results, "Text1"));
  EXPECT_EQ(control<QPushButton>(results, "Command1")->text(), QStringLiteral("Начать  заново"));
  // QFontInfo tells which font was really matched, while QFont holds the one asked for. The check
  // on Cyrillic has to go by the matched family, since that is what draws the text.
  const QFontInfo boxFont(control(results, "Text1")->font());
  EXPECT_TRUE(QFontDatabase::writingSystems(boxFont.family()).contains(QFontDatabase::Cyrillic))
      << boxFont.family().toStdString();

  // The count is read before leaving the results, so that decoding the picture again for the next
  // title screen would raise it and fail the comparison at the end.
  const int decodes = windows().pictureDecodes();
  QPointer<QWidget> oldResults = results;
  QTest::mouseClick(control<QPushButton>(results, "Command1"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form1") != nullptr; }));
  EXPECT_TRUE(eventually([&] { return oldResults.isNull(); }));
  EXPECT_EQ(shownWindows(), 1);
  EXPECT_EQ(windows().pictureDecodes(), decodes);  // the fresh title screen shares the picture
}

TEST_F(RealProgram, ARussianSystemsDateAndTimeShowOnOneLineOfTheResultsDateBox) {
  // Two-digit days, months and hours: the widest the date and time get.
  qtui::QtClock clock(QLocale(QLocale::Russian, QLocale::Russia),
                      [] { return QDateTime(QDate(2026, 12, 30), QTime(22, 31, 9)); });
  // The fixed clock takes the place of the system's time and locale, so the exact text can be
  // expected below whatever the machine's settings are.
  start({.clock = &clock});
  registerAs(QStringLiteral("Анна"));
  QTest::mouseClick(control<QPushButton>(screen("Form4"), "Command2"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
  QWidget* results = screen("Form5");
  // Sizes are measured below, so the window has to be on the screen and laid out first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(results));
  auto* box = control<QPlainTextEdit>(results, "Text3");
  ASSERT_NE(box, nullptr);
  const QString shown = box->toPlainText();
  ASSERT_EQ(shown, QStringLiteral("30.12.2026 22:31:09"));

  const QTextDocument* document = box->document();
  // The document keeps this margin on the left and on the right, so the text has the viewport's
  // width less two margins. The width is measured apart from the line count, so a failure also
  // names the font that made the text too wide.
  const qreal margin = document->documentMargin();
  const int advance = QFontMetrics(box->font()).horizontalAdvance(shown);
  EXPECT_LE(advance, box->viewport()->width() - 2 * margin)
      << "in " << QFontInfo(box->font()).family().toStdString();
  ASSERT_EQ(document->blockCount(), 1);
  const QTextBlock block = document->firstBlock();
  // Asking for the block's place lays it out.
  const QRectF place = document->documentLayout()->blockBoundingRect(block);
  ASSERT_NE(block.layout(), nullptr);
  EXPECT_EQ(block.layout()->lineCount(), 1);
  // Below the top margin, the line ends inside the box.
  EXPECT_LE(margin + place.height(), box->viewport()->height());
}

TEST_F(RealProgram, TheRealTwoSecondPauseLeadsToTheNextQuestion) {
  writeBank(testing_support::firstIsRight());
  start();
  registerAs(QStringLiteral("Оля"));
  QWidget* quiz = screen("Form4");
  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  // The pause starts inside the click.
  QElapsedTimer clock;
  // The clock starts before the click, so it measures the whole pause and a little more. Started
  // after the click, it would miss the time spent in handling it, and a correct pause could read
  // as less than 2000.
  clock.start();
  QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_1")->viewport(), Qt::LeftButton);
  EXPECT_EQ(shownText(control(quiz, "Text4")), QStringLiteral("Неверно"));
  EXPECT_TRUE(control(quiz, "Text6")->isVisible());
  ASSERT_TRUE(
      eventually([&] { return shownText(control(quiz, "Text1")).startsWith("2. "); }, 4000));
  EXPECT_GE(clock.elapsed(), 2000);
  EXPECT_EQ(shownText(control(quiz, "Text4")), QString());
  EXPECT_FALSE(control(quiz, "Text6")->isVisible());
}

// The intervals are read from the timers themselves, so the seven-second one is checked without
// waiting for it. Both have to exist and stand still before the test is begun, and still stand
// still once the first question shows.
TEST_F(RealProgram, TheQuizScreensTimersWaitTheirDesignedIntervalsOnceStarted) {
  writeBank(testing_support::firstIsRight());
  start();
  registerAs(QStringLiteral("Оля"));
  QWidget* quiz = screen("Form4");
  struct Row {
    const char* name;
    int intervalMs;
  };
  const Row rows[] = {{"Timer1", 2000}, {"Timer2", 7000}};
  const auto timer = [quiz](const char* name) {
    // Timers are not widgets, so they are looked up as children of the quiz window by object name.
    // A missing one gives null, which the loop below checks before using it.
    return quiz->findChild<QTimer*>(QLatin1String(name));
  };
  for (const Row& row : rows) {
    ASSERT_NE(timer(row.name), nullptr) << row.name;
    EXPECT_EQ(timer(row.name)->interval(), row.intervalMs) << row.name;
    // A coarse timer may tick up to a twentieth of its interval early.
    EXPECT_EQ(timer(row.name)->timerType(), Qt::PreciseTimer) << row.name;
    EXPECT_FALSE(timer(row.name)->isActive()) << row.name;
  }
  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(timer("Timer1")->isActive());
  EXPECT_FALSE(timer("Timer2")->isActive());
  // An answer starts the pause, and only the pause.
  QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_1")->viewport(), Qt::LeftButton);
  ASSERT_TRUE(timer("Timer1")->isActive());
  EXPECT_GT(timer("Timer1")->remainingTime(), 0);
  EXPECT_LE(timer("Timer1")->remainingTime(), 2000);
  EXPECT_FALSE(timer("Timer2")->isActive());
}

TEST_F(RealProgram, TenMissesInARowEndTheQuizAndTheResultsFollowSevenSecondsLater) {
  writeBank(testing_support::firstIsRight());
  start();
  registerAs(QStringLiteral("Оля"));
  QPointer<QWidget> quiz = screen("Form4");
  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  // Nine misses each lead to the usual pause and the next question. The tenth is clicked outside
  // the loop because no pause follows it: Timer1 has to stand still and Timer2 has to run instead.
  for (int n = 1; n <= 9; ++n) {
    QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_1")->viewport(), Qt::LeftButton);
    ASSERT_EQ(shownText(control(quiz, "Text4")), QStringLiteral("Неверно")) << n;
    endThePause(quiz);
  }
  QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_1")->viewport(), Qt::LeftButton);
  EXPECT_EQ(shownText(control(quiz, "Label3")), QStringLiteral("Тестирование завершено"));
  auto* pause = quiz->findChild<QTimer*>(QStringLiteral("Timer1"));
  auto* wait = quiz->findChild<QTimer*>(QStringLiteral("Timer2"));
  ASSERT_NE(pause, nullptr);
  ASSERT_NE(wait, nullptr);
  EXPECT_FALSE(pause->isActive());
  // This has to stop the test on failure. Setting a new interval on a running QTimer restarts it
  // with that interval, which is how the wait is cut short below; on a stopped timer it would only
  // store the number, and no results would come.
  ASSERT_TRUE(wait->isActive());
  // Seven seconds from the tenth miss; the precise timer never ticks early.
  EXPECT_EQ(wait->interval(), 7000);
  EXPECT_EQ(wait->timerType(), Qt::PreciseTimer);
  EXPECT_GT(wait->remainingTime(), 0);
  EXPECT_LE(wait->remainingTime(), 7000);
  EXPECT_EQ(screen("Form5"), nullptr);

  // The wait ends at once, and the results come by themselves.
  wait->setInterval(1);
  ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
  EXPECT_TRUE(eventually([&] { return quiz.isNull(); }));
  EXPECT_EQ(shownWindows(), 1);
  // After ten misses Text4 reads 10 and Text5 reads 0, where ten right answers give 10 in both.
  // The leading space belongs to the expected text.
  EXPECT_EQ(shownText(control(screen("Form5"), "Text4")), QStringLiteral(" 10"));
  EXPECT_EQ(shownText(control(screen("Form5"), "Text5")), QStringLiteral(" 0"));
}

TEST_F(RealProgram, TheHelpScreenOpensCentredAndNextReturnsToAFreshTitleScreen) {
  start();
  QPointer<QWidget> title = screen("Form1");
  QTest::mouseClick(control<QPushButton>(title, "Command1"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form2") != nullptr; }));
  QWidget* help = screen("Form2");
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Справка"));
  EXPECT_TRUE(
      shownText(control(help, "Label1")).startsWith(QStringLiteral("Перед началом тестирования")));
  // The length pins the whole text, so a help text cut short or grown would fail even though its
  // beginning still matches.
  EXPECT_EQ(shownText(control(help, "Label1")).size(), 511);
  EXPECT_EQ(help->focusWidget(), control(help, "Command1"));
  const QRect screenArea = help->screen()->geometry();
  // The frame is counted in, since the window as the user sees it is what has to be centred.
  // QRect::center rounds to whole pixels, so odd and even sizes can differ by one; two pixels of
  // tolerance cover that.
  EXPECT_NEAR(help->frameGeometry().center().x(), screenArea.center().x(), 2);
  EXPECT_NEAR(help->frameGeometry().center().y(), screenArea.center().y(), 2);

  QTest::mouseClick(control<QPushButton>(help, "Command1"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form1") != nullptr; }));
  // A title screen is showing again by now, so the first one being destroyed proves that this is
  // another window and not the old one brought back.
  EXPECT_TRUE(eventually([&] { return title.isNull(); }));
  EXPECT_EQ(shownWindows(), 1);
}

TEST_F(RealProgram, ExitEndsTheProgramWithoutTheResultsScreen) {
  writeBank(testing_support::firstIsRight());
  start();
  registerAs(QStringLiteral("Оля"));
  QPointer<QWidget> quiz = screen("Form4");
  QTest::mouseClick(control<QPushButton>(quiz, "Command3"), Qt::LeftButton);
  // The program's loop is entered only here, after the click that ends it. The status still has to
  // come back as 0, and the quiz screen has to go without leaving the results behind, unlike
  // closing its window, which leads to them.
  EXPECT_EQ(runToTheEnd(), 0);
  EXPECT_TRUE(eventually([&] { return quiz.isNull(); }));
  EXPECT_EQ(screen("Form5"), nullptr);
  EXPECT_EQ(shownWindows(), 0);
}

TEST_F(RealProgram, TheCloseBoxOfTheQuizScreenDuringThePauseGivesOneResultsScreen) {
  writeBank(testing_support::firstIsRight());
  start();
  registerAs(QStringLiteral("Оля"));
  QPointer<QWidget> quiz = screen("Form4");
  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  QTest::mouseClick(control<QPlainTextEdit>(quiz, "Text2_0")->viewport(), Qt::LeftButton);
  // The close comes while the pause begun by the answer is still running, so two things that could
  // lead onward are pending at once. They must still give a single results screen.
  quiz->close();
  ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
  EXPECT_TRUE(eventually([&] { return quiz.isNull(); }));
  // Nothing more is to come, so only a bounded wait can show it: a second
  // results screen, from the close handled twice or from what was still queued
  // for the quiz screen, would show within a few turns of the event loop.
  QTest::qWait(50);
  EXPECT_EQ(shownWindows(), 1);
  // One right answer was given, but its pause had not ended, and Text4 is expected at 0, not 1.
  EXPECT_EQ(shownText(control(screen("Form5"), "Text4")), QStringLiteral(" 0"));
  EXPECT_EQ(shownText(control(screen("Form5"), "Text2")), QStringLiteral(" 1"));
}

TEST_F(RealProgram, ABadBankShowsItsMessageAndEndsTheProgram) {
  // No bank is written first, unlike in the tests that answer questions. The fault shows when
  // "Тест" is clicked and not at the start, so registration still goes through as usual.
  start();
  registerAs(QStringLiteral("Оля"));
  QWidget* quiz = screen("Form4");
  ParticipantScript script;
  QString message;
  script.then([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    // A fatal assertion inside a lambda leaves the lambda alone, not the test. The checks after
    // the click still run, so the message text is compared there as well.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Квизор"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    message = box->text();
    qt_testing::pressButton(dialog, QStringLiteral("OK"));
  });
  QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(message,
            QStringLiteral("Не удалось открыть файл вопросов WoprAn.txt: файл не найден."));
  EXPECT_EQ(runToTheEnd(), 1);
  EXPECT_TRUE(eventually([] { return shownWindows() == 0; }));
}

// Every way the program ends, and what main returns for it: 1 after the message
// of a fault, 0 on every ordinary end. Each is taken inside the event loop, as
// a participant takes it, or before the loop runs, as a fault while the title
// screen is first shown would come.
enum class Way { TitleExit, TitleCloseBox, HelpExit, QuizExit, ResultsExit, BankFault };

struct Ending {
  // Used both in failure messages, through PrintTo, and as the end of the test's name. GoogleTest
  // wants such names unique and made of letters, digits and underscores.
  const char* name;
  Way way;
  // True takes the way out from a timer once the loop runs, false takes it before the loop is
  // entered.
  bool insideTheLoop;
  int status;
  friend void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }
};

// RealProgram is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface. Deriving from TestWithParam would bring in a second Test base.
class ProgramExit : public RealProgram, public ::testing::WithParamInterface<Ending> {
 protected:
  // The function returns nothing because fatal assertions need that. A failed one leaves just this
  // function, and the caller goes on with its next step.
  static void press(const char* form, const char* button) {
    QWidget* shown = screen(form);
    ASSERT_NE(shown, nullptr) << form;
    auto* found = control<QPushButton>(shown, button);
    ASSERT_NE(found, nullptr);
    QTest::mouseClick(found, Qt::LeftButton);
  }

  // Walks from the title screen to the place of the chosen end and sets it off. It does not wait
  // for the program to finish: the test reads the status afterwards from runToTheEnd.
  void endBy(Way way) {
    switch (way) {
      case Way::TitleExit:
        press("Form1", "Command3");
        return;
      case Way::TitleCloseBox:
        screen("Form1")->close();
        return;
      case Way::HelpExit:
        press("Form1", "Command1");
        ASSERT_TRUE(eventually([] { return screen("Form2") != nullptr; }));
        press("Form2", "Command2");
        return;
      case Way::QuizExit:
        registerAs(QStringLiteral("Оля"));
        press("Form4", "Command3");
        return;
      case Way::ResultsExit:
        registerAs(QStringLiteral("Оля"));
        press("Form4", "Command2");
        ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
        press("Form5", "Command2");
        return;
      case Way::BankFault: {
        // No bank in the current directory: "Тест" gives the message.
        registerAs(QStringLiteral("Оля"));
        // The answer to the message is queued before the button is pressed, since the press
        // returns only after the message has been dealt with.
        ParticipantScript script;
        script.press(QStringLiteral("OK"));
        press("Form4", "Command1");
        EXPECT_TRUE(script.done()) << "no message was shown";
        return;
      }
    }
  }
};

TEST_P(ProgramExit, EndsWithTheStatusOfItsEnd) {
  const Ending& c = GetParam();
  start();
  if (c.insideTheLoop) {
    // A timer of zero fires on the first turn of the loop, which starts inside runToTheEnd. The
    // way is copied into the lambda, so it does not hang on the reference above.
    QTimer::singleShot(0, qApp, [this, way = c.way] { endBy(way); });
  } else {
    // No loop is running yet, and QCoreApplication::exit has no effect at such a time. An end
    // taken here, and its status, must be kept by the program until it is run.
    endBy(c.way);
  }
  EXPECT_EQ(runToTheEnd(), c.status);
  EXPECT_TRUE(eventually([] { return shownWindows() == 0; }));
}

// The two ends taken before the loop runs cover one of each status: an ordinary exit with 0 and a
// fault with 1.
INSTANTIATE_TEST_SUITE_P(
    EveryEnd, ProgramExit,
    ::testing::Values(Ending{"TitleExit", Way::TitleExit, true, 0},
                      Ending{"TitleCloseBox", Way::TitleCloseBox, true, 0},
                      Ending{"HelpExit", Way::HelpExit, true, 0},
                      Ending{"QuizExit", Way::QuizExit, true, 0},
                      Ending{"ResultsExit", Way::ResultsExit, true, 0},
                      Ending{"BankFault", Way::BankFault, true, 1},
                      Ending{"TitleExitBeforeTheLoopRuns", Way::TitleExit, false, 0},
                      Ending{"BankFaultBeforeTheLoopRuns", Way::BankFault, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the program itself instead of using the fixture, so that start and run are called as
// written here. The menus are gathered while the loop runs and compared after it has ended, when
// no dialog or window is open any more.
TEST(QuizStartUp, PutsQtsOwnTextsOfEveryKindOfTextBoxInRussian) {
  struct Row {
    const char* box;
    std::vector<std::string> texts;
  };
  std::vector<Row> rows;
  ParticipantScript script;
  script.then([&rows](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    rows.push_back({"the registration box", contextMenuTexts(edit)});
    QTest::keyClicks(edit, "Olya");
    qt_testing::pressButton(dialog, QStringLiteral("OK"));
  });
  script.press(QStringLiteral("Да"));
  // Should the quiz screen not come, the program ends instead of waiting.
  QTimer safety;
  // Its exit status is 1, so a program stopped this way fails the check for 0 below instead of
  // passing unnoticed.
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safety.start(10000);

  int status = -1;
  {
    // The inner scope destroys the program before the posted deletions are sent, so windows it
    // leaves to deleteLater are covered too.
    qtui::QuizProgram program(*qApp);
    program.start();
    // The participant's clicks come once the event loop runs.
    QTimer::singleShot(0, [&rows] {
      QTest::mouseClick(control<QPushButton>(screen("Form1"), "Command2"), Qt::LeftButton);
      // Returning early leaves the program running without a click on its exit button. The safety
      // timer then ends it.
      if (!eventually([] { return screen("Form4") != nullptr; })) return;
      QWidget* quiz = screen("Form4");
      rows.push_back({"a one-line box", contextMenuTexts(control(quiz, "Text3"))});
      rows.push_back({"a multi-line box", contextMenuTexts(control(quiz, "Text1"))});
      QTest::mouseClick(control<QPushButton>(quiz, "Command3"), Qt::LeftButton);
    });
    status = program.run();
  }
  // Objects given to deleteLater go when an event loop handles them, and none runs here any
  // longer. Sending those events by hand frees the windows before the next test counts what is on
  // the screen.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(script.done());

  const std::vector<std::string> english = {"Undo",  "Redo",   "Cut",       "Copy",
                                            "Paste", "Delete", "Select All"};
  // One row for each kind of box: registration, one-line and multi-line. Without this count, a box
  // that was never reached would be left out of the loop below and go unnoticed.
  ASSERT_EQ(rows.size(), 3u);
  for (const Row& row : rows) {
    const auto has = [&row](const std::string& text) {
      return std::find(row.texts.begin(), row.texts.end(), text) != row.texts.end();
    };
    EXPECT_TRUE(has("Копировать")) << row.box;
    EXPECT_TRUE(has("Вставить")) << row.box;
    for (const std::string& text : english) EXPECT_FALSE(has(text)) << row.box << ": " << text;
  }
}

// Gives the resident size in KiB, or -1 when no such line can be read. From "VmRSS:    5124 kB"
// the first 6 characters are skipped, atol passes over the blanks and stops at the unit, and the
// result is 5124.
long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

TEST_F(RealProgram, FiftyWholeQuizzesLeaveOneWindowAndNoGrowingMemory) {
  writeBank(testing_support::firstIsRight());
  start();
  // The baseline is taken after ten quizzes, not at the start, so that fonts, caches and windows
  // built on first use are already in memory and do not count as growth.
  long rssAtTen = 0;
  for (int cycle = 1; cycle <= 50; ++cycle) {
    registerAs(QStringLiteral("Оля"));
    QWidget* quiz = screen("Form4");
    QTest::mouseClick(control<QPushButton>(quiz, "Command1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(quiz, "Command4"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(quiz, "Command5"), Qt::LeftButton);
    for (int n = 1; n <= 10; ++n) {
      // Odd questions are answered right and even ones wrong, five of each. Misses never come
      // twice in a row, so the quiz does not end early as it does after ten of them.
      QTest::mouseClick(control<QPlainTextEdit>(quiz, n % 2 ? "Text2_0" : "Text2_1")->viewport(),
                        Qt::LeftButton);
      endThePause(quiz);
    }
    QTest::mouseClick(control<QPushButton>(quiz, "Command2"), Qt::LeftButton);
    ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
    ASSERT_EQ(shownText(control(screen("Form5"), "Text2")), QStringLiteral(" 1"));
    QTest::mouseClick(control<QPushButton>(screen("Form5"), "Command1"), Qt::LeftButton);
    ASSERT_TRUE(eventually([] { return screen("Form1") != nullptr; }));
    // The title screen, and at most one window built ahead for each screen.
    ASSERT_TRUE(eventually([this] {
      // Hidden windows count among the top-level widgets as well, so a screen that was closed but
      // not destroyed breaks the equality. Old windows go and spare ones come over several turns
      // of the loop, hence the wait.
      return static_cast<std::size_t>(QApplication::topLevelWidgets().size()) ==
             1 + windows().spareWindows();
    })) << QApplication::topLevelWidgets().size()
        << " top-level windows after cycle " << cycle;
    ASSERT_LE(windows().spareWindows(), 4u);
    ASSERT_EQ(shownWindows(), 1);
    if (cycle == 10) rssAtTen = residentKilobytes();
  }
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer keeps freed memory in quarantine: resident size says
  // nothing there, while its leak check at exit does.
  (void)rssAtTen;
#else
  // The span is 40 quizzes, so the limit of 1024 KiB comes to about 25 KiB for each. A leak of one
  // whole window or picture in every cycle would soon pass it, while small shifts in the allocator
  // stay below.
  const long growth = residentKilobytes() - rssAtTen;
  EXPECT_LT(growth, 1024) << "resident memory grew by " << growth << " KiB from cycle 10 to 50";
#endif
}

}  // namespace
