#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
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
// give it, as the program asks it for its first window. The question goes on a
// connection of its own, so that its answer is an event this can wait for.
bool windowManagerReady(int milliseconds) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return false;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t probe = xcb_generate_id(connection);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 100, 100, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
  const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
  QElapsedTimer waited;
  waited.start();
  bool ready = false;
  while (!ready && waited.elapsed() < milliseconds) {
    // A question sent before the window manager listens reaches nobody, so it
    // is asked again each time a while passes without an answer.
    xcb_client_message_event_t question{};
    question.response_type = XCB_CLIENT_MESSAGE;
    question.format = 32;
    question.window = probe;
    question.type = request;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&question));
    xcb_flush(connection);
    pollfd answer{xcb_get_file_descriptor(connection), POLLIN, 0};
    const auto left = static_cast<int>(milliseconds - waited.elapsed());
    if (poll(&answer, 1, std::clamp(left, 0, 100)) < 0) break;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
        ready = ready || (changed->window == probe && changed->atom == extents &&
                          hasFrameExtents(connection, probe, extents));
      }
      std::free(event);
    }
    if (xcb_connection_has_error(connection)) break;
  }
  xcb_destroy_window(connection, probe);
  xcb_disconnect(connection);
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
  if (!windowManagerReady(10000)) {
    std::fputs("No window manager answers on this display.\n", stderr);
    return 1;
  }
  return RUN_ALL_TESTS();
}
