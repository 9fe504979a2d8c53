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

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return found;
}

bool hasFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr);
  const bool has = reply && xcb_get_property_value_length(reply) == 16;
  std::free(reply);
  return has;
}

// A window manager that has announced itself may not handle requests yet. It
// is ready once it tells a window of ours, never shown, what frame it would
// give it, as the program asks it for its first window.
bool windowManagerReady(xcb_connection_t* connection, int milliseconds) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
  QElapsedTimer waited;
  waited.start();
  bool ready = false;
  while (!ready && waited.elapsed() < milliseconds) {
    xcb_client_message_event_t question{};
    question.response_type = XCB_CLIENT_MESSAGE;
    question.format = 32;
    question.window = probe;
    question.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&question));
    xcb_flush(connection);
    QThread::msleep(20);
    ready = hasFrameExtents(connection, probe, extents);
  }
  xcb_destroy_window(connection, probe);
  xcb_flush(connection);
  return ready;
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
  if (!windowManagerReady(x11->connection(), 10000)) {
    std::fputs("No window manager answers on this display.\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
