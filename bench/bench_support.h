#pragma once

// What the benchmarks share: the moment a window has painted, the floor's bare
// window, the peak memory and the median of the runs.

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "qt/pictures.h"
#include "ui/design.h"

namespace bench {

// The high-water mark of this process's resident memory, in kilobytes. Unlike
// ru_maxrss it starts afresh at exec, so a launcher's own pages do not count.
inline long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

template <class T>
double median(std::vector<T> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Calls back once the top-level window of the given name has finished its
// first paint. It watches the whole application, because the window may only
// come into being later. The Paint event reaches the window before it and its
// controls are drawn and put on the screen, so the moment is taken when
// control is back in the event loop.
class FirstPaint final : public QObject {
 public:
  FirstPaint() { qApp->installEventFilter(this); }

  void expect(const QString& form, std::function<void()> painted) {
    form_ = form;
    painted_ = std::move(painted);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      const auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget->objectName() == form_) {
        QTimer::singleShot(0, this, std::exchange(painted_, nullptr));
      }
    }
    return false;
  }

 private:
  QString form_;
  std::function<void()> painted_;
};

// The size of a screen's image box, which overhangs its window by a few pixels.
inline constexpr QSize kImageBox{665, 449};

// A picture at the image box's size, decoded the best way, once for all the
// floor's windows: through the cache that the program's windows share.
inline QPixmap cachedPicture(qtui::Pictures& pictures, ui::Picture picture) {
  return pictures.pixmap(picture, (QSizeF(kImageBox) * qApp->devicePixelRatio()).toSize());
}

// The floor: a bare window of a screen's size, centred, that paints a picture.
class BareWindow final : public QWidget {
 public:
  BareWindow(const QString& name, qtui::Pictures& pictures, ui::Picture picture)
      : pixmap_(cachedPicture(pictures, picture)) {
    setObjectName(name);
    setFixedSize(662, 450);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
    show();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(), kImageBox), pixmap_);
  }

 private:
  QPixmap pixmap_;
};

}  // namespace bench
