#include "qt/pictures.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <map>
#include <tuple>

namespace qtui {

namespace {

QString resourceOf(ui::Picture picture) {
  switch (picture) {
    case ui::Picture::Title:
      return QStringLiteral(":/assets/title.jpg");
    case ui::Picture::Background:
      return QStringLiteral(":/assets/background.jpg");
    case ui::Picture::None:
      break;
  }
  return {};
}

using CacheKey = std::tuple<ui::Picture, int, int>;

std::map<CacheKey, QPixmap>& cache() {
  static std::map<CacheKey, QPixmap> pixmaps;
  return pixmaps;
}

int& decodeCount() {
  static int count = 0;
  return count;
}

// Pixmaps belong to the application: they go with it, not after it.
void releaseCache() { cache().clear(); }

}  // namespace

QPixmap picturePixmap(ui::Picture picture, const QSize& devicePixels) {
  if (picture == ui::Picture::None || devicePixels.isEmpty()) return {};
  const CacheKey key{picture, devicePixels.width(), devicePixels.height()};
  auto found = cache().find(key);
  if (found != cache().end()) return found->second;

  if (cache().empty()) qAddPostRoutine(releaseCache);
  // The title photograph is far larger than any screen; decoding it whole
  // would exceed Qt's image allocation limit. The JPEG decoder scales while it
  // decodes, so only the shown size is ever held in memory.
  QImageReader reader(resourceOf(picture));
  reader.setScaledSize(devicePixels);
  const QImage image = reader.read();
  ++decodeCount();
  QPixmap pixmap = QPixmap::fromImage(image);
  cache().emplace(key, pixmap);
  return pixmap;
}

int pictureDecodeCount() { return decodeCount(); }

PictureBox::PictureBox(ui::Picture picture, const QRect& geometry, QWidget* parent)
    : QWidget(parent) {
  setGeometry(geometry);
  // Sharp on high-density screens: one picture pixel to each device pixel.
  pixmap_ = picturePixmap(picture, (QSizeF(geometry.size()) * devicePixelRatioF()).toSize());
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), pixmap_);
}

}  // namespace qtui
