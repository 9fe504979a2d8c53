#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <cstdlib>
#include <cstring>

namespace {

// True once a window manager has announced itself on the root window.
bool windowManagerRuns(xcb_connection_t* connection) {
  const char* name = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  if (!atom) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_get_property_reply_t* check = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  const bool runs = check && xcb_get_property_value_length(check) == 4;
  std::free(check);
  std::free(atom);
  return runs;
}

}  // namespace

// The real windows on a real X server, framed and placed by a window manager.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) {
    std::fputs("These tests need an X server.\n", stderr);
    return 1;
  }
  // The window manager may still be starting.
  QElapsedTimer waited;
  waited.start();
  while (!windowManagerRuns(x11->connection())) {
    if (waited.elapsed() > 10000) {
      std::fputs("No window manager runs on this display.\n", stderr);
      return 1;
    }
    QThread::msleep(20);
  }
  return RUN_ALL_TESTS();
}
