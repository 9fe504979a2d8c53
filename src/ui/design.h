#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// Names one control of a screen; members of a control array carry their index.
struct ControlRef {
  std::string_view name;
  int index = -1;

  friend constexpr bool operator==(const ControlRef&, const ControlRef&) = default;
};

// The control's name as the program writes it: "Text2(1)" for an array member.
inline std::string describe(const ControlRef& control) {
  std::string name(control.name);
  if (control.index >= 0) name += "(" + std::to_string(control.index) + ")";
  return name;
}

enum class ControlKind { Button, TextBox, Label, Image, Timer };

enum class Align { Left, Center };

enum class Picture { None, Title, Background };

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr std::uint8_t kCyrillicCharset = 204;

struct Font {
  std::string_view name{};
  double points = 0;
  bool bold = false;
  std::uint8_t charset = kCyrillicCharset;
};

// One control as the designer placed it. Places and sizes are in twips.
struct ControlDesign {
  std::string_view name{};
  int index = -1;
  ControlKind kind = ControlKind::Label;
  std::string_view text{};
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::optional<Font> font{};
  std::optional<Color> foreColor{};  // unset: the platform's default
  std::optional<Color> backColor{};  // unset: the platform's default
  bool transparent = false;
  Align align = Align::Left;
  bool multiLine = false;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;  // -1: takes no part in the tab order
  int intervalMs = 0;
  Picture picture = Picture::None;

  constexpr ControlRef ref() const { return {name, index}; }
};

// A whole screen: its window and its controls, topmost first.
struct ScreenDesign {
  std::string_view form{};  // the form's name, such as "Form4"
  std::string_view caption{};
  int clientWidth = 0;   // twips
  int clientHeight = 0;  // twips
  std::span<const ControlDesign> controls{};

  const ControlDesign* find(const ControlRef& ref) const {
    for (const ControlDesign& c : controls) {
      if (c.ref() == ref) return &c;
    }
    return nullptr;
  }
};

inline constexpr int kTwipsPerPixel = 15;

}  // namespace ui
