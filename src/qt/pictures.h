#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include "ui/design.h"

class QPaintEvent;

namespace qtui {

// The picture as an image box shows it: decoded once for each size at which
// the program shows it, then shared by every window for the life of the
// program. The size is in device pixels. A null pixmap when the picture cannot
// be read or the size is empty.
QPixmap picturePixmap(ui::Picture picture, const QSize& devicePixels);

// How many times a picture has been decoded so far.
int pictureDecodeCount();

// An image box: its picture stretched over the whole box.
class PictureBox final : public QWidget {
  Q_OBJECT

 public:
  PictureBox(ui::Picture picture, const QRect& geometry, QWidget* parent);

  const QPixmap& pixmap() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap pixmap_;
};

}  // namespace qtui
