#pragma once

#include <string_view>

#include "ui/design.h"

// The look that every screen of the program shares.
namespace ui::look {

// Buttons, and the captions and texts that go with them.
inline constexpr Font kArial12Bold{"Arial", 12, true};
inline constexpr Font kHeadingFont{"Arial", 18, true};
inline constexpr Color kRed{255, 0, 0};

// Every button: Arial 12 pt bold, its caption centred.
constexpr ControlDesign button(std::string_view name, std::string_view caption, int left, int top,
                               int width, int tabIndex, bool enabled = true) {
  return {.name = name,
          .kind = ControlKind::Button,
          .text = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 495,
          .font = kArial12Bold,
          .align = Align::Center,
          .enabled = enabled,
          .tabIndex = tabIndex};
}

// The red heading at a screen's top left, over the picture.
constexpr ControlDesign heading(std::string_view name, std::string_view text, int left, int width,
                                int height, int tabIndex = -1) {
  return {.name = name,
          .kind = ControlKind::Label,
          .text = text,
          .left = left,
          .top = 240,
          .width = width,
          .height = height,
          .font = kHeadingFont,
          .foreColor = kRed,
          .transparent = true,
          .multiLine = true,
          .tabIndex = tabIndex};
}

// The picture behind everything, stretched from the top left corner: 45 twips
// wider and 15 twips lower than the client area.
constexpr ControlDesign picture(std::string_view name, Picture picture) {
  return {.name = name,
          .kind = ControlKind::Image,
          .left = 0,
          .top = 0,
          .width = 9975,
          .height = 6735,
          .picture = picture};
}

}  // namespace ui::look
