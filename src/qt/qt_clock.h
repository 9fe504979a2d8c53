#pragma once

#include <QString>
#include <string>

#include "ui/services.h"

namespace qtui {

// The local time and the system's regional formats.
class QtClock final : public ui::Clock {
 public:
  ui::LocalDateTime now() const override;
  double secondsSinceMidnight() const override;
  std::string shortDate(const ui::LocalDateTime& moment) const override;
  std::string longTime(const ui::LocalDateTime& moment) const override;
};

// A time format without its time-zone fields and the blanks that set them off.
QString withoutTimeZone(const QString& format);

}  // namespace qtui
