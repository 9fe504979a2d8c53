/*
 * Reads local time from the source it was given and writes dates and times in the stored locale's
 * formats. Each reading calls the source afresh, while the formatting methods work only on the
 * moment passed in. Long times first have the zone fields cut from their pattern by a scan that
 * leaves quoted text alone.
 */
#include "qt/qt_clock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <utility>

namespace qtui {

namespace {

QDate dateOf(const ui::LocalDateTime& moment) { return {moment.year, moment.month, moment.day}; }

QTime timeOf(const ui::LocalDateTime& moment) {
  return {moment.hour, moment.minute, moment.second};
}

}  // namespace

QtClock::QtClock(QLocale locale, TimeSource source)
    : locale_(std::move(locale)), source_(std::move(source)) {}

ui::LocalDateTime QtClock::now() const {
  // One reading supplies both date and time, so the two cannot straddle midnight.
  const QDateTime now = source_();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

double QtClock::secondsSinceMidnight() const {
  // Milliseconds survive as a fraction: 00:01:00.250 gives 60.25.
  return source_().time().msecsSinceStartOfDay() / 1000.0;
}

std::string QtClock::shortDate(const ui::LocalDateTime& moment) const {
  return locale_.toString(dateOf(moment), QLocale::ShortFormat).toStdString();
}

std::string QtClock::longTime(const ui::LocalDateTime& moment) const {
  // The long format is the one with seconds; the program's times carry no zone.
  const QString format = withoutTimeZone(locale_.timeFormat(QLocale::LongFormat));
  return locale_.toString(timeOf(moment), format).toStdString();
}

QString withoutTimeZone(const QString& format) {
  QString kept;
  bool quoted = false;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar ch = format.at(i);
    // A doubled quote flips the flag twice, so an escaped apostrophe leaves it unchanged.
    if (ch == QLatin1Char('\'')) quoted = !quoted;
    if (quoted || ch != QLatin1Char('t')) {
      kept += ch;
      ++i;
      continue;
    }
    while (i < format.size() && format.at(i) == QLatin1Char('t')) ++i;
    // Some locales put the zone in brackets: "H:mm:ss (t)".
    if (kept.endsWith(QLatin1Char('(')) && i < format.size() && format.at(i) == QLatin1Char(')')) {
      kept.chop(1);
      ++i;
    }
    // One blank still separates the fields on either side of the zone.
    QChar blank;
    while (!kept.isEmpty() && kept.back().isSpace()) {
      blank = kept.back();
      kept.chop(1);
    }
    while (i < format.size() && format.at(i).isSpace()) {
      if (blank.isNull()) blank = format.at(i);
      ++i;
    }
    // The blank returns only between two fields: "H:mm t ap" gives "H:mm ap", but "H:mm:ss t"
    // gives "H:mm:ss".
    if (!kept.isEmpty() && i < format.size() && !blank.isNull()) kept += blank;
  }
  return kept;
}

}  // namespace qtui
