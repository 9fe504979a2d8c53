#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <functional>
#include <string>

#include "ui/services.h"

namespace qtui {

// The local time and a locale's regional formats.
class QtClock final : public ui::Clock {
 public:
  // Where the local time is read; the program reads the system's clock.
  using TimeSource = std::function<QDateTime()>;

  // The program passes the system's locale, so dates and times are written
  // as the participant's regional settings write them.
  QtClock(QLocale locale, TimeSource source);

  ui::LocalDateTime now() const override;
  double secondsSinceMidnight() const override;
  std::string shortDate(const ui::LocalDateTime& moment) const override;
  std::string longTime(const ui::LocalDateTime& moment) const override;

 private:
  QLocale locale_;
  TimeSource source_;
};

// A time format without its time-zone fields and the blanks that set them off.
QString withoutTimeZone(const QString& format);

}  // namespace qtui
