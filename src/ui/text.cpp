/*
 * Appends a space and the time unless hour, minute and second are all zero: 00:00:01 keeps its
 * time.
 */
#include <string>

#include "ui/services.h"

namespace ui {

std::string generalDate(const Clock& clock, const LocalDateTime& moment) {
  std::string text = clock.shortDate(moment);
  if (moment.hour != 0 || moment.minute != 0 || moment.second != 0) {
    text += ' ';
    text += clock.longTime(moment);
  }
  return text;
}

}  // namespace ui
