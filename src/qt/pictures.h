#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <map>
#include <tuple>

#include "ui/design.h"

class QPaintEvent;

namespace qtui {

// The pictures as the image boxes show them: each decoded once for each size
// at which it is shown, then shared by every window that shows it there, for
// as long as this lives. Pixmaps belong to the application, so this goes
// before it.
class Pictures final {
 public:
  Pictures() = default;
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // The picture at this size in device pixels. A null pixmap when the picture
  // cannot be read or the size is empty.
  QPixmap pixmap(ui::Picture picture, const QSize& devicePixels);

  // How many times a picture has been decoded so far.
  int decodes() const { return decodes_; }

 private:
  using Key = std::tuple<ui::Picture, int, int>;
  std::map<Key, QPixmap> pixmaps_;
  int decodes_ = 0;
};

// An image box: its picture stretched over the whole box.
class PictureBox final : public QWidget {
  Q_OBJECT

 public:
  PictureBox(Pictures& pictures, ui::Picture picture, const QRect& geometry, QWidget* parent);

  const QPixmap& pixmap() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap pixmap_;
};

}  // namespace qtui
