#pragma once

#include <cstddef>
#include <string_view>

#include "ui/design.h"
#include "ui/window.h"

namespace ui {

class ScreenCycle;
class LiveWindow;

// The program's screens, each with one program-wide instance at most.
enum class ScreenId { Form1, Form2, Form4, Form5 };
// How many screens there are: ScreenId counts from 0, and Form5 is its last.
inline constexpr std::size_t kScreenCount = static_cast<std::size_t>(ScreenId::Form5) + 1;

// The logic of one screen: its design table, its event handlers and its
// form-level variables. It drives its window through the operations below and
// never reads back what a control shows.
class Screen {
 public:
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  virtual const ScreenDesign& design() const = 0;

  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  virtual void Click(const ControlRef& /*control*/) {}
  virtual void Timer(const ControlRef& /*timer*/) {}

  ScreenId id() const { return id_; }

 protected:
  Screen(ScreenCycle& cycle, ScreenId id) : cycle_(cycle), id_(id) {}

  // Control operations. After the screen has been unloaded, each does nothing.
  void setText(const ControlRef& control, std::string_view text);
  void show(const ControlRef& control);
  void hide(const ControlRef& control);
  void enable(const ControlRef& control);
  void disable(const ControlRef& control);
  void start(const ControlRef& timer);
  void stop(const ControlRef& timer);

  // Window metrics, in twips.
  SizeTwips screenSize() const;
  SizeTwips windowSize() const;
  void moveWindow(float left, float top);

  // Unloads this screen: its Unload handler runs inside the call.
  void unloadMe();
  // Drops the program-wide instance, so the next showing starts afresh. Only
  // from the Unload handler, or while the screen is not shown: dropping a shown
  // screen is a fault of the program (std::logic_error).
  void dropInstance();
  // Shows another screen, creating its instance if there is none.
  void showScreen(ScreenId screen);
  // Ends the program at once; no Unload handler runs.
  void endProgram();

 private:
  // The window shown for the screen makes and breaks the link between them.
  friend class LiveWindow;
  ScreenCycle& cycle_;
  ScreenId id_;
  LiveWindow* window_ = nullptr;
};

}  // namespace ui
