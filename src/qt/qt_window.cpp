#include "qt/qt_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTextOption>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "qt/pictures.h"

namespace qtui {

namespace {

int pixels(double twips) {
  return static_cast<int>(std::lround(twips / static_cast<double>(ui::kTwipsPerPixel)));
}

QRect placeOf(const ui::ControlDesign& design) {
  return {pixels(design.left), pixels(design.top), pixels(design.width), pixels(design.height)};
}

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The screens name Windows faces. Where one is missing, faces of about its
// widths with Cyrillic letters stand in, first choice first; DejaVu Sans, last,
// has those letters everywhere. Arial's serve every face not listed.
constexpr std::string_view kArialStandIns[] = {"Liberation Sans", "DejaVu Sans"};
// MS Sans Serif sets narrower than Arial, and the boxes drawn for it are sized
// to that: the date and time on the results screen, as a Russian system writes
// them, just fill the width of their box.
constexpr std::string_view kSansSerifStandIns[] = {"Liberation Sans Narrow", "Liberation Sans",
                                                   "DejaVu Sans"};

struct StandIns {
  std::string_view face;
  std::span<const std::string_view> families;
};

constexpr StandIns kStandIns[] = {{"MS Sans Serif", kSansSerifStandIns}};

std::span<const std::string_view> standInsFor(std::string_view face) {
  for (const StandIns& standIns : kStandIns) {
    if (standIns.face == face) return standIns.families;
  }
  return kArialStandIns;
}

QFont fontOf(const ui::Font& design) {
  QFont font;
  QStringList families{fromUtf8(design.name)};
  for (std::string_view family : standInsFor(design.name)) families << fromUtf8(family);
  font.setFamilies(families);
  if (design.points > 0) font.setPointSizeF(design.points);
  font.setBold(design.bold);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

QColor colorOf(const ui::Color& color) { return {color.red, color.green, color.blue}; }

// The text colour of a disabled control stays the platform's grey.
void setTextColor(QWidget& widget, QPalette::ColorRole role, const ui::Color& color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Active, role, colorOf(color));
  palette.setColor(QPalette::Inactive, role, colorOf(color));
  widget.setPalette(palette);
}

void setBackgroundColor(QWidget& widget, QPalette::ColorRole role, const ui::Color& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, colorOf(color));
  widget.setPalette(palette);
}

Qt::Alignment horizontal(ui::Align align) {
  return align == ui::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
}

bool takesFocus(const ui::ControlDesign& design) {
  return design.tabIndex >= 0 &&
         (design.kind == ui::ControlKind::Button || design.kind == ui::ControlKind::TextBox);
}

QString objectNameOf(const ui::ControlDesign& design) {
  return design.index >= 0 ? QStringLiteral("%1_%2").arg(fromUtf8(design.name)).arg(design.index)
                           : fromUtf8(design.name);
}

// The role each kind of control draws its text with.
QPalette::ColorRole textRoleOf(ui::ControlKind kind) {
  switch (kind) {
    case ui::ControlKind::Button:
      return QPalette::ButtonText;
    case ui::ControlKind::TextBox:
      return QPalette::Text;
    default:
      return QPalette::WindowText;
  }
}

QPushButton* buildButton(FormWidget& form, const ui::ControlDesign& design,
                         const ui::ControlRef& ref) {
  auto* button = new QPushButton(displayText(design.text), &form);
  // Enter presses the button that has the focus; no button is the window's
  // default one.
  button->setAutoDefault(true);
  button->setDefault(false);
  QObject::connect(button, &QPushButton::clicked, &form,
                   [form = &form, button, ref] { form->forwardClick(button, ref); });
  return button;
}

// A plain-text editor: it takes no markup at all, and it is the lighter
// widget, which keeps the screen hand-overs within a frame.
QPlainTextEdit* buildTextArea(FormWidget& form, const ui::ControlDesign& design,
                              const ui::ControlRef& ref) {
  auto* edit = new QPlainTextEdit(&form);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, as in every other box.
  edit->setTabChangesFocus(true);
  QTextOption option = edit->document()->defaultTextOption();
  option.setAlignment(horizontal(design.align));
  edit->document()->setDefaultTextOption(option);
  edit->setPlainText(displayText(design.text));
  form.watchClicks(edit->viewport(), edit, ref);
  if (design.backColor) setBackgroundColor(*edit, QPalette::Base, *design.backColor);
  return edit;
}

QLineEdit* buildTextLine(FormWidget& form, const ui::ControlDesign& design,
                         const ui::ControlRef& ref) {
  auto* edit = new QLineEdit(displayText(design.text), &form);
  edit->setAlignment(horizontal(design.align) | Qt::AlignTop);
  form.watchClicks(edit, edit, ref);
  if (design.backColor) setBackgroundColor(*edit, QPalette::Base, *design.backColor);
  return edit;
}

QLabel* buildLabel(FormWidget& form, const ui::ControlDesign& design) {
  auto* label = new QLabel(&form);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(horizontal(design.align) | Qt::AlignTop);
  label->setText(displayText(design.text));
  label->setAutoFillBackground(!design.transparent);
  if (design.backColor && !design.transparent) {
    setBackgroundColor(*label, QPalette::Window, *design.backColor);
  }
  return label;
}

QTimer* buildTimer(FormWidget& form, const ui::ControlDesign& design, const ui::ControlRef& ref,
                   const QString& name) {
  auto* timer = new QTimer(&form);
  timer->setObjectName(name);
  timer->setInterval(design.intervalMs);
  // A pause lasts its whole interval, and hardly a millisecond more.
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(false);
  QObject::connect(timer, &QTimer::timeout, &form,
                   [form = &form, ref] { form->forwardTimer(ref); });
  return timer;
}

// What every widget takes from its design, whatever its kind.
void dress(QWidget& widget, const ui::ControlDesign& design, const QString& name) {
  widget.setObjectName(name);
  widget.setGeometry(placeOf(design));
  if (design.font) widget.setFont(fontOf(*design.font));
  if (design.foreColor) setTextColor(widget, textRoleOf(design.kind), *design.foreColor);
  widget.setFocusPolicy(takesFocus(design) ? Qt::StrongFocus : Qt::NoFocus);
  widget.setEnabled(design.enabled);
  if (!design.visible) widget.hide();
}

}  // namespace

QString displayText(std::string_view text) {
  QString shown = fromUtf8(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// --- FormWidget --------------------------------------------------------------

void FormWidget::watchClicks(QWidget* target, QWidget* control, const ui::ControlRef& ref) {
  clickTargets_.push_back({target, control, ref});
  target->installEventFilter(this);
}

void FormWidget::forwardClick(const QWidget* control, const ui::ControlRef& ref) {
  // Only what the participant can see and use can be clicked.
  if (events_ && control->isVisible() && control->isEnabled()) events_->click(ref);
}

void FormWidget::forwardTimer(const ui::ControlRef& ref) {
  if (events_) events_->timer(ref);
}

void FormWidget::detach() {
  events_ = nullptr;
  for (const ClickTarget& watched : clickTargets_) watched.target->removeEventFilter(this);
  clickTargets_.clear();
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return QWidget::eventFilter(watched, event);
  const auto found = std::find_if(clickTargets_.begin(), clickTargets_.end(),
                                  [watched](const ClickTarget& t) { return t.target == watched; });
  if (found == clickTargets_.end()) return QWidget::eventFilter(watched, event);
  // A copy: the program may destroy the window while it handles the click.
  const ClickTarget target = *found;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // A text box is clicked where the button comes up, as long as the pointer
  // is still inside it.
  if (mouse->button() == Qt::LeftButton &&
      target.target->rect().contains(mouse->position().toPoint())) {
    forwardClick(target.control, target.ref);
  }
  return false;
}

void FormWidget::closeEvent(QCloseEvent* event) {
  if (!events_) {
    event->accept();
    return;
  }
  // The program unloads the screen and then destroys the window itself.
  event->ignore();
  events_->closeBox();
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (paintedOnce_) return;
  paintedOnce_ = true;
  framed();
  // Once this paint has reached the screen, the windows left before it go.
  outgoingWindows_.firstPainted(*this);
  if (painted_) QTimer::singleShot(0, this, std::exchange(painted_, nullptr));
}

void FormWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) framed();
}

void FormWidget::framed() {
  frames_.learnFrom(*this);
  if (!centredFor_) return;
  const QMargins frame = frames_.of(*this);
  if (frame.isNull()) return;
  if (frame != *centredFor_) {
    centreFrame();
  } else {
    centredFor_.reset();
  }
}

void FormWidget::placeFrame(QPoint topLeft) {
  centredFor_.reset();
  if (frames_.of(*this).isNull()) {
    // Nobody knows the frame yet. Before its native window exists, a window
    // moved by its frame has the platform put the frame there.
    move(topLeft);
    return;
  }
  // The client area goes inside the frame: the window manager keeps it where
  // it is put.
  winId();
  setGeometry(QRect(frames_.clientPosition(*this, topLeft), size()));
}

void FormWidget::centreFrame() {
  const QScreen* shown = QGuiApplication::primaryScreen();
  if (!shown) return;
  // Some platforms know the frame as soon as the native window exists.
  winId();
  const QRect area = shown->geometry();
  const QSize outer = frames_.outerSize(*this);
  placeFrame({area.x() + (area.width() - outer.width()) / 2,
              area.y() + (area.height() - outer.height()) / 2});
  centredFor_ = frames_.of(*this);
}

// --- QtWindow ----------------------------------------------------------------

QtWindow::QtWindow(const ui::ScreenDesign& design, WindowContext& context)
    : context_(context), form_(new FormWidget(context.frames, context.outgoingWindows)) {
  form_->setObjectName(fromUtf8(design.form));
  form_->setWindowTitle(fromUtf8(design.caption));
  form_->setFixedSize(pixels(design.clientWidth), pixels(design.clientHeight));
  // The answer comes while the controls are built.
  context_.frames.askAhead(*form_);

  std::vector<std::pair<int, QWidget*>> tabStops;
  for (const ui::ControlDesign& c : design.controls) {
    Control& control = controls_.emplace_back();
    control.name = std::string(c.name);
    control.index = c.index;
    control.intervalMs = c.intervalMs;
    createControl(c, control);
    if (control.widget && takesFocus(c)) tabStops.emplace_back(c.tabIndex, control.widget);
  }

  // The table lists the controls topmost first.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if (it->widget) it->widget->raise();
  }

  std::stable_sort(tabStops.begin(), tabStops.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& stop : tabStops) tabOrder_.push_back(stop.second);
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
    QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
  }
}

void QtWindow::createControl(const ui::ControlDesign& design, Control& control) {
  FormWidget& form = *form_;
  const ui::ControlRef ref = control.ref();
  const QString name = objectNameOf(design);
  QWidget* widget = nullptr;
  switch (design.kind) {
    case ui::ControlKind::Button:
      widget = buildButton(form, design, ref);
      break;
    case ui::ControlKind::TextBox:
      if (design.multiLine) {
        widget = buildTextArea(form, design, ref);
      } else {
        widget = buildTextLine(form, design, ref);
      }
      break;
    case ui::ControlKind::Label:
      widget = buildLabel(form, design);
      break;
    case ui::ControlKind::Image:
      widget = new PictureBox(context_.pictures, design.picture, placeOf(design), &form);
      break;
    case ui::ControlKind::Timer:
      control.timer = buildTimer(form, design, ref, name);
      return;
  }
  dress(*widget, design, name);
  control.widget = widget;
}

QtWindow::~QtWindow() { destroy(); }

void QtWindow::bind(ui::WindowEvents& events) {
  if (form_ && !destroyed_) form_->attach(events);
}

void QtWindow::createNative() {
  if (form_ && !destroyed_) form_->winId();
}

QtWindow::Control* QtWindow::find(const ui::ControlRef& ref) {
  if (!form_ || destroyed_) return nullptr;
  for (Control& control : controls_) {
    if (control.ref() == ref) return &control;
  }
  return nullptr;
}

void QtWindow::setText(const ui::ControlRef& control, std::string_view text) {
  Control* c = find(control);
  if (!c || !c->widget) return;
  const QString shown = displayText(text);
  if (auto* button = qobject_cast<QPushButton*>(c->widget)) {
    button->setText(shown);
  } else if (auto* line = qobject_cast<QLineEdit*>(c->widget)) {
    line->setText(shown);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(c->widget)) {
    edit->setPlainText(shown);
  } else if (auto* label = qobject_cast<QLabel*>(c->widget)) {
    label->setText(shown);
  }
}

void QtWindow::setVisible(const ui::ControlRef& control, bool visible) {
  Control* c = find(control);
  if (c && c->widget) c->widget->setVisible(visible);
}

void QtWindow::setEnabled(const ui::ControlRef& control, bool enabled) {
  Control* c = find(control);
  if (c && c->widget) c->widget->setEnabled(enabled);
}

void QtWindow::setTimerRunning(const ui::ControlRef& timer, bool running) {
  Control* c = find(timer);
  if (!c || !c->timer) return;
  // A timer with no interval never fires.
  if (running && c->intervalMs > 0) {
    c->timer->start();
  } else {
    c->timer->stop();
  }
}

void QtWindow::display() {
  if (!form_ || destroyed_) return;
  if (!form_->isVisible()) {
    if (!placed_) form_->centreFrame();
    form_->show();
    focusFirst();
  }
  form_->raise();
  form_->activateWindow();
}

void QtWindow::focusFirst() {
  for (QWidget* widget : tabOrder_) {
    if (widget->isVisible() && widget->isEnabled()) {
      widget->setFocus();
      return;
    }
  }
}

void QtWindow::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (!form_) return;
  form_->detach();
  for (Control& control : controls_) {
    if (control.timer) {
      control.timer->stop();
      QObject::disconnect(control.timer, nullptr, form_.data(), nullptr);
    }
    if (control.widget) QObject::disconnect(control.widget, nullptr, form_.data(), nullptr);
  }
  context_.outgoingWindows.leave(form_.data());
}

ui::SizeTwips QtWindow::outerSize() const {
  if (!form_) return {};
  const QSize outer = context_.frames.outerSize(*form_);
  return {outer.width() * ui::kTwipsPerPixel, outer.height() * ui::kTwipsPerPixel};
}

void QtWindow::moveTo(float left, float top) {
  if (!form_ || destroyed_) return;
  form_->placeFrame({pixels(left), pixels(top)});
  placed_ = true;
}

}  // namespace qtui
