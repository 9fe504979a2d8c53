// The program's windows as a window manager frames and places them: on a real
// X server, the frame is what the participant sees of a window's place.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "qt/outgoing_windows.h"
#include "qt/qt_window.h"
#include "qt/qt_window_system.h"
#include "qt/window_frames.h"
#include "qt_helpers.h"
#include "real_program.h"
#include "support/program_harness.h"
#include "ui/design.h"
#include "ui/window.h"

namespace {

using qt_testing::control;
using qt_testing::eventually;
using qt_testing::screen;

xcb_connection_t* connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The window's frame as the X server has it: the child of the root window that
// holds the window. Empty until the window manager has framed the window.
std::optional<QRect> frameOnScreen(const QWidget* window) {
  auto current = static_cast<xcb_window_t>(window->winId());
  bool reparented = false;
  // A window manager puts a frame or two around a window, never a deep tree.
  for (int depth = 0;; ++depth) {
    if (depth == 8) return std::nullopt;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), current), nullptr);
    if (!tree) return std::nullopt;
    const bool top = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (top) break;
    current = parent;
    reparented = true;
  }
  if (!reparented) return std::nullopt;
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), current), nullptr);
  if (!geometry) return std::nullopt;
  const int border = geometry->border_width;
  const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border,
                    geometry->height + 2 * border);
  std::free(geometry);
  return frame;
}

// Waits until the window manager has framed the shown window where the
// program last put it (the frame on the X server is the one that Qt has been
// told of) and the frame is as wanted. Gives the last frame seen, if any.
std::optional<QRect> frameWhen(const QWidget* window,
                               const std::function<bool(const QRect&)>& wanted) {
  std::optional<QRect> frame;
  eventually([&] {
    if (!window->isVisible()) return false;
    frame = frameOnScreen(window);
    return frame && *frame == window->frameGeometry() && wanted(*frame);
  });
  return frame;
}

// Twice the distance of the frame's centre from the screen's, so that a half
// pixel shows as one.
QPoint twiceOffCentre(const QRect& frame) {
  const QRect area = QGuiApplication::primaryScreen()->geometry();
  return {2 * frame.x() + frame.width() - (2 * area.x() + area.width()),
          2 * frame.y() + frame.height() - (2 * area.y() + area.height())};
}

// The frame stands centred on the screen, to the pixel that halving allows.
bool centred(const QRect& frame) {
  const QPoint off = twiceOffCentre(frame);
  return std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2;
}

std::string corner(const QPoint& p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

std::string describe(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
         corner(r.topLeft());
}

// How a window may come to stand centred.
enum class Centring {
  // Its first frame is centred: once the program knows the frame, a window
  // that stood elsewhere first and was centred only then would be seen to jump.
  FromItsFirstFrame,
  // Once framed. The first window is centred by its frame only where the
  // window manager answers the question for it in time (a loaded machine may
  // not); else by its client area, and again by its frame once framed.
  OnceFramed,
};

void expectCentredFrame(const QWidget* window, const char* what,
                        Centring centring = Centring::FromItsFirstFrame) {
  ASSERT_NE(window, nullptr) << what;
  const std::optional<QRect> frame = centring == Centring::FromItsFirstFrame
                                         ? frameWhen(window, [](const QRect&) { return true; })
                                         : frameWhen(window, centred);
  ASSERT_TRUE(frame) << what << " was never framed";
  const QRect area = QGuiApplication::primaryScreen()->geometry();
  EXPECT_GT(frame->height(), window->height()) << what << ": a frame with a caption";
  EXPECT_TRUE(centred(*frame)) << what << ": frame " << describe(*frame) << " on " << describe(area)
                               << ", as Qt has it " << describe(window->frameGeometry());
}

class CentredScreens : public qt_testing::RealProgram {};

TEST_F(CentredScreens, EveryScreenStandsWithItsFrameCentredFromTheFirstOn) {
  writeBank(testing_support::firstIsRight());
  start();
  expectCentredFrame(screen("Form1"), "the first title screen", Centring::OnceFramed);

  QTest::mouseClick(control<QPushButton>(screen("Form1"), "Command1"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form2") != nullptr; }));
  // The help screen places itself by its outer size.
  expectCentredFrame(screen("Form2"), "the help screen");

  QTest::mouseClick(control<QPushButton>(screen("Form2"), "Command1"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form1") != nullptr && screen("Form2") == nullptr; }));
  expectCentredFrame(screen("Form1"), "the title screen after help");

  registerAs(QStringLiteral("Оля"));
  expectCentredFrame(screen("Form4"), "the quiz screen");

  QTest::mouseClick(control<QPushButton>(screen("Form4"), "Command2"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form5") != nullptr; }));
  expectCentredFrame(screen("Form5"), "the results screen");

  QTest::mouseClick(control<QPushButton>(screen("Form5"), "Command1"), Qt::LeftButton);
  ASSERT_TRUE(eventually([] { return screen("Form1") != nullptr && screen("Form5") == nullptr; }));
  expectCentredFrame(screen("Form1"), "the title screen after the results");
}

// --- One window, moved and measured ------------------------------------------

constexpr ui::ControlDesign kControls[] = {
    {.name = "Command1",
     .kind = ui::ControlKind::Button,
     .text = "Дальше",
     .left = 300,
     .top = 300,
     .width = 1500,
     .height = 495,
     .tabIndex = 0},
};
constexpr ui::ScreenDesign kDesign{.form = "Form9",
                                   .caption = "Проверка",
                                   .clientWidth = 7200,
                                   .clientHeight = 5400,
                                   .controls = kControls};

class NoEvents final : public ui::WindowEvents {
 public:
  void click(const ui::ControlRef&) override {}
  void timer(const ui::ControlRef&) override {}
  void closeBox() override {}
};

struct MovedWindowCase {
  const char* name;
  bool builtAhead;  // else built on the spot, after another window was framed
};

void PrintTo(const MovedWindowCase& c, std::ostream* out) { *out << c.name; }

class MovedWindow : public ::testing::TestWithParam<MovedWindowCase> {};

TEST_P(MovedWindow, ItsFrameStandsWhereItWasPutAndItsOuterSizeIsTheFrame) {
  qtui::QtWindowSystem system;
  NoEvents events;
  if (GetParam().builtAhead) system.expect(kDesign);
  std::unique_ptr<ui::Window> first = system.createWindow(kDesign, events);
  first->display();
  // The first window's frame is what the program learns for the next one.
  ASSERT_TRUE(frameWhen(static_cast<qtui::QtWindow&>(*first).widget(), centred));
  if (GetParam().builtAhead) {
    ASSERT_TRUE(eventually([&] { return system.spareWindows() == 1; }));
  }

  std::unique_ptr<ui::Window> window = system.createWindow(kDesign, events);
  const QWidget* form = static_cast<qtui::QtWindow&>(*window).widget();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->testAttribute(Qt::WA_WState_Created), GetParam().builtAhead);
  const ui::SizeTwips outer = window->outerSize();
  first->destroy();
  // 1507.5 twips is 100.5 pixels: the window system rounds it.
  window->moveTo(3000, 1507.5f);
  window->display();

  const std::optional<QRect> frame =
      frameWhen(form, [](const QRect& f) { return f.topLeft() == QPoint(200, 101); });
  ASSERT_TRUE(frame);
  EXPECT_EQ(corner(frame->topLeft()), "200,101");
  EXPECT_EQ(outer.width, frame->width() * ui::kTwipsPerPixel) << describe(*frame);
  EXPECT_EQ(outer.height, frame->height() * ui::kTwipsPerPixel) << describe(*frame);
  EXPECT_GT(frame->height(), form->height());
}

INSTANTIATE_TEST_SUITE_P(Desktop, MovedWindow,
                         ::testing::Values(MovedWindowCase{"BuiltOnTheSpot", false},
                                           MovedWindowCase{"BuiltAhead", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstWindow, IsMovedByItsFrameBeforeAnyWindowWasFramed) {
  qtui::QtWindowSystem system;
  NoEvents events;
  std::unique_ptr<ui::Window> window = system.createWindow(kDesign, events);
  const ui::SizeTwips outer = window->outerSize();
  window->moveTo(1500, 3000);
  window->display();
  const std::optional<QRect> frame =
      frameWhen(static_cast<qtui::QtWindow&>(*window).widget(),
                [](const QRect& f) { return f.topLeft() == QPoint(100, 200); });
  ASSERT_TRUE(frame);
  EXPECT_EQ(corner(frame->topLeft()), "100,200");
  EXPECT_EQ(outer.height, frame->height() * ui::kTwipsPerPixel) << describe(*frame);
}

TEST(FirstWindow, CentredBeforeAnyFrameWasToldStandsCentredOnceFramed) {
  // As under a window manager that tells no frame ahead: the window is centred
  // by its client area, and again as soon as the window manager has framed it.
  qtui::WindowFrames frames;
  qtui::OutgoingWindows outgoing;
  auto form = std::make_unique<qtui::FormWidget>(frames, outgoing);
  form->setFixedSize(480, 360);
  form->centreFrame();
  form->show();
  expectCentredFrame(form.get(), "a window centred before its frame was known",
                     Centring::OnceFramed);
  // What it wore is known now for a window never framed.
  const QWidget unframed;
  EXPECT_EQ(frames.outerSize(unframed),
            unframed.size().grownBy(form->windowHandle()->frameMargins()));
  EXPECT_GT(frames.outerSize(unframed).height(), unframed.height());
}

xcb_atom_t atomNamed(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection(),
      xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return found;
}

QByteArray property(xcb_window_t window, const char* name, xcb_atom_t type) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection(), xcb_get_property(connection(), 0, window, atomNamed(name), type, 0, 4096),
      nullptr);
  QByteArray value;
  if (reply) {
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                       xcb_get_property_value_length(reply));
  }
  std::free(reply);
  return value;
}

// The window of another client of the X server, such as the program started as
// a process of its own: the one the window manager lists for that process with
// that caption, or none.
xcb_window_t clientWindow(qint64 pid, const QString& caption) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
  const QByteArray clients = property(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
  for (qsizetype at = 0; at + 4 <= clients.size(); at += 4) {
    xcb_window_t window = 0;
    std::memcpy(&window, clients.constData() + at, 4);
    const QByteArray pidValue = property(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
    std::uint32_t windowPid = 0;
    if (pidValue.size() == 4) std::memcpy(&windowPid, pidValue.constData(), 4);
    const QString name =
        QString::fromUtf8(property(window, "_NET_WM_NAME", atomNamed("UTF8_STRING")));
    if (windowPid == pid && name == caption) return window;
  }
  return 0;
}

// What the window manager sends when the participant clicks a window's close box.
void clickCloseBox(xcb_window_t window) {
  xcb_client_message_event_t close{};
  close.response_type = XCB_CLIENT_MESSAGE;
  close.format = 32;
  close.window = window;
  close.type = atomNamed("WM_PROTOCOLS");
  close.data.data32[0] = atomNamed("WM_DELETE_WINDOW");
  close.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&close));
  xcb_flush(connection());
}

// The built program, as a launcher starts it: an ordinary end gives it the exit
// status 0. (The end after a fault's message, status 1, needs the registration
// dialogs typed into and a modal message answered, which nothing outside the
// process can do soundly; the tests of QuizProgram::run() show that status.)
TEST(TheProgramItself, ClosedByTheCloseBoxOfItsTitleScreenExitsWithStatusZero) {
  QTemporaryDir directory;  // no question bank in it
  ASSERT_TRUE(directory.isValid());
  QProcess kvizor;
  kvizor.setProgram(QStringLiteral(KVIZOR_EXECUTABLE));
  kvizor.setWorkingDirectory(directory.path());
  kvizor.setProcessChannelMode(QProcess::ForwardedChannels);
  kvizor.start();
  ASSERT_TRUE(kvizor.waitForStarted(10000));
  xcb_window_t title = 0;
  const bool shown = eventually(
      [&] {
        title = clientWindow(kvizor.processId(), QStringLiteral("Тестирование"));
        return title != 0;
      },
      20000);
  if (!shown) kvizor.kill();
  ASSERT_TRUE(shown) << "the title screen never came";
  clickCloseBox(title);
  const bool finished = kvizor.waitForFinished(20000);
  if (!finished) kvizor.kill();
  ASSERT_TRUE(finished) << "the program did not end";
  EXPECT_EQ(kvizor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(kvizor.exitCode(), 0);
}

}  // namespace
