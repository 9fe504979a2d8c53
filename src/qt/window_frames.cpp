/*
 * Finds how thick a frame the window manager puts around a window, so that a window can be centred
 * or placed by its outer corner before it is shown. askAhead() sends the question over X11 and
 * returns at once; of() collects the answer when a size or position first needs it. Margins that
 * Qt reports for the window itself come first, and learnFrom() stores them for later windows.
 * Without X11 nothing is asked, and null margins stand for a frame not yet known.
 */
#include "qt/window_frames.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <thread>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace qtui {

namespace {

#if QT_CONFIG(xcb)

// How long a window waits, at most, for the window manager to say what frame it
// will wear. It asked long before, while its controls were being built, so the
// answer is nearly always there already.
constexpr auto kFrameAnswerLimit = std::chrono::milliseconds(50);

// xcb hands out replies allocated with malloc, so they go back through free, not delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Null on a platform other than X11. The connection belongs to Qt and must not be closed here.
xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The atoms of the window manager conventions that this needs, in one round trip.
struct FrameAtoms {
  xcb_atom_t supported = XCB_ATOM_NONE;
  xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
  xcb_atom_t frameExtents = XCB_ATOM_NONE;
};

FrameAtoms frameAtoms(xcb_connection_t* connection) {
  const auto ask = [connection](const char* name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  };
  const auto take = [connection](xcb_intern_atom_cookie_t cookie) {
    ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  };
  // All three requests go out before the first take() blocks. Asking and taking one by one would
  // cost three round trips.
  const auto supported = ask("_NET_SUPPORTED");
  const auto request = ask("_NET_REQUEST_FRAME_EXTENTS");
  const auto extents = ask("_NET_FRAME_EXTENTS");
  return {take(supported), take(request), take(extents)};
}

// Without this check, answer() would wait out its whole limit under a window manager that never
// replies.
bool windowManagerAnswers(xcb_connection_t* connection, xcb_window_t root,
                          const FrameAtoms& atoms) {
  if (atoms.supported == XCB_ATOM_NONE || atoms.requestFrameExtents == XCB_ATOM_NONE) {
    return false;
  }
  ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, atoms.supported, XCB_ATOM_ATOM, 0, 4096),
      nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes and an atom takes four: 40 bytes hold 10 atoms.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (listed[i] == atoms.requestFrameExtents) return true;
  }
  return false;
}

// The frame the window manager has announced for the window, if it has.
bool announcedFrame(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t frameExtents,
                    QMargins& margins) {
  ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, frameExtents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  // A property not set yet comes back with format 0 and fails here, leaving margins untouched.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
    return false;
  }
  // Left, right, top, bottom.
  const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // QMargins takes left, top, right, bottom, so the middle two swap: sides 1, 2, 30, 4 become
  // QMargins(1, 30, 2, 4).
  margins = QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                     static_cast<int>(sides[1]), static_cast<int>(sides[3]));
  return true;
}

#endif

}  // namespace

QMargins WindowFrames::of(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle()) {
    const QMargins own = handle->frameMargins();
    if (!own.isNull()) return own;
  }
  // May block, but once at most: answer() ends the Pending state whether or not a frame came.
  if (known_.isNull() && question_ == Question::Pending) known_ = answer();
  return known_;
}

void WindowFrames::learnFrom(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (!handle) return;
  const QMargins own = handle->frameMargins();
  // A window not framed yet reports null margins, which must not wipe out a frame already learnt.
  if (!own.isNull()) known_ = own;
}

// With a frame 4 wide at the left and 30 high at the top, a corner at (100, 50) puts the client
// area at (104, 80).
QPoint WindowFrames::clientPosition(const QWidget& window, QPoint frameTopLeft) {
  const QMargins frame = of(window);
  return frameTopLeft + QPoint(frame.left(), frame.top());
}

QSize WindowFrames::outerSize(const QWidget& window) { return window.size().grownBy(of(window)); }

void WindowFrames::askAhead(QWidget& window) {
  if (question_ != Question::NotAsked || !known_.isNull()) return;
  // Set before the early returns below, so that of() never waits for a question that was not sent.
  question_ = Question::Done;
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  const xcb_window_t root = rootWindow(connection);
  const FrameAtoms atoms = frameAtoms(connection);
  if (root == XCB_WINDOW_NONE || !windowManagerAnswers(connection, root, atoms)) return;
  question_ = Question::Pending;
  extentsAtom_ = atoms.frameExtents;
  // winId() creates the native window if need be; the request has to name one.
  askedFor_ = static_cast<std::uintptr_t>(window.winId());
  xcb_client_message_event_t question{};
  question.response_type = XCB_CLIENT_MESSAGE;
  question.format = 32;
  question.window = static_cast<xcb_window_t>(askedFor_);
  question.type = atoms.requestFrameExtents;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&question));
  // Sends the request now, so that the window manager can work on it while the controls are built.
  xcb_flush(connection);
#else
  (void)window;
#endif
}

QMargins WindowFrames::answer() {
  question_ = Question::Done;
  QMargins frame;
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = x11Connection();
  if (!connection || extentsAtom_ == XCB_ATOM_NONE) return frame;
  const auto window = static_cast<xcb_window_t>(askedFor_);
  // The window manager answers in its own time: look until it has.
  const auto until = std::chrono::steady_clock::now() + kFrameAnswerLimit;
  // Each look is a round trip to the server. When time runs out the frame stays null, and
  // learnFrom() can still supply it later.
  while (!announcedFrame(connection, window, extentsAtom_, frame) &&
         std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
#endif
  return frame;
}

}  // namespace qtui
