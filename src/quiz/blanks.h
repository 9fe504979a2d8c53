#pragma once

#include <string_view>

namespace quiz {

// Blanks are spaces and tabs: the ones around a bare item of the bank, and around
// a text that reads as a number, are no part of it. Takes an int so that the
// reader can ask about the end of its input (a negative value) as well.
inline bool isBlank(int c) { return c == ' ' || c == '\t'; }

// The text without the blanks at either end.
inline std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace quiz
