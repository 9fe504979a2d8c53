#include "qt/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>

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

}  // namespace

QPixmap Pictures::pixmap(ui::Picture picture, const QSize& devicePixels) {
  if (picture == ui::Picture::None || devicePixels.isEmpty()) return {};
  const Key key{picture, devicePixels.width(), devicePixels.height()};
  const auto found = pixmaps_.find(key);
  if (found != pixmaps_.end()) return found->second;

  // The title photograph is far larger than any screen; decoding it whole
  // would exceed Qt's image allocation limit. The JPEG decoder scales while it
  // decodes, so only the shown size is ever held in memory.
  QImageReader reader(resourceOf(picture));
  reader.setScaledSize(devicePixels);
  const QImage image = reader.read();
  ++decodes_;
  QPixmap pixmap = QPixmap::fromImage(image);
  pixmaps_.emplace(key, pixmap);
  return pixmap;
}

PictureBox::PictureBox(Pictures& pictures, ui::Picture picture, const QRect& geometry,
                       QWidget* parent)
    : QWidget(parent) {
  setGeometry(geometry);
  // Sharp on high-density screens: one picture pixel to each device pixel.
  pixmap_ = pictures.pixmap(picture, (QSizeF(geometry.size()) * devicePixelRatioF()).toSize());
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), pixmap_);
}

}  // namespace qtui
