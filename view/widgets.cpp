#include "view/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <map>
#include <unordered_map>

#include "assets/pictures.h"
#include "view/formwindow.h"

namespace view {

const QPixmap& pixmapOf(int id) {
  static std::unordered_map<int, QPixmap> cache;
  auto it = cache.find(id);
  if (it == cache.end()) {
    const QImage& img = assets::picture(id);
    it = cache.emplace(id, img.isNull() ? QPixmap() : QPixmap::fromImage(img)).first;
  }
  return it->second;
}

const QCursor& cursorOf(toolkit::Cursor c) {
  static std::map<toolkit::Cursor, QCursor> cache;
  auto it = cache.find(c);
  if (it == cache.end()) it = cache.emplace(c, assets::cursor(c)).first;
  return it->second;
}

namespace {

bool leftButton(const QMouseEvent* e) { return e->button() == Qt::LeftButton; }

// The mouse-down handler may have hidden or disabled the control; then the
// press must not go on to arm the widget.
bool stillTakesInput(const QWidget* w) { return w->isEnabled() && w->isVisible(); }

// A check box or option button with its box on either side and the text
// beside it, left-aligned, both centred in the height.
void paintToggle(QWidget* w, QStyleOptionButton& opt, bool radio, bool boxRight) {
  QStylePainter p(w);
  QStyle* st = w->style();
  const int iw =
      st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, w);
  const int ih =
      st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &opt, w);
  const int gap = 4;
  const QRect r = w->rect();
  QStyleOptionButton box = opt;
  box.rect = QRect(boxRight ? r.right() - iw : r.left() + 1, r.top() + (r.height() - ih) / 2, iw, ih);
  p.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, box);
  if (opt.text.isEmpty()) return;
  const QRect textRect = boxRight ? r.adjusted(1, 0, -(iw + gap), 0) : r.adjusted(iw + gap + 1, 0, 0, 0);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
  const bool enabled = opt.state & QStyle::State_Enabled;
  st->drawItemText(&p, textRect, flags, opt.palette, enabled, opt.text, QPalette::WindowText);
  if (opt.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(opt);
    focus.rect = st->itemTextRect(opt.fontMetrics, textRect, flags, enabled, opt.text).adjusted(-1, 0, 1, 0);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

}  // namespace

// --- Surface ----------------------------------------------------------------

Surface::Surface(toolkit::Control& c, FormWindow& win, QWidget* parent) : QWidget(parent), c_(c), win_(win) {
  setAttribute(Qt::WA_NoMousePropagation);
  setFocusPolicy(Qt::NoFocus);
}

void Surface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  int inset = 0;
  if (border == toolkit::Border::Flat) {
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    inset = 1;
  } else if (border == toolkit::Border::Sunken) {
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Sunken;
    frame.lineWidth = 2;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    inset = 2;
  }
  const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
  p.setClipRect(inner);
  if (picture) {
    const QPixmap& pm = pixmapOf(picture);
    if (!pm.isNull()) p.drawPixmap(inner.topLeft(), pm);
  }
  if (!text.isEmpty()) {
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(inner, int(align | Qt::AlignTop) | (wrap ? Qt::TextWordWrap : 0), text);
  }
}

void Surface::mousePressEvent(QMouseEvent* e) {
  if (!leftButton(e)) return;
  pressed_ = true;
  win_.act([&] { c_.mouseDown(); });
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
  if (!leftButton(e) || !pressed_) return;
  pressed_ = false;
  if (!rect().contains(e->position().toPoint())) return;
  win_.act([&] { c_.click(); });
}

// --- TextBox ----------------------------------------------------------------

TextBox::TextBox(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : QLineEdit(parent), c_(c), win_(win) {
  setAttribute(Qt::WA_NoMousePropagation);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (win_.syncing()) return;
    win_.act([&] { c_.userSetText(t.toStdString()); });
    // A refused or trimmed edit: show what the model kept.
    const QString kept = QString::fromStdString(c_.text());
    if (text() != kept) {
      QSignalBlocker quiet(this);
      setText(kept);
    }
  });
}

void TextBox::setBorder(toolkit::Border b) {
  border_ = b;
  setFrame(b == toolkit::Border::Sunken);
  const int m = b == toolkit::Border::Flat ? 1 : 0;
  setTextMargins(m, m, m, m);
  update();
}

void TextBox::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  if (border_ != toolkit::Border::Flat) return;
  QPainter p(this);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TextBox::mousePressEvent(QMouseEvent* e) {
  if (leftButton(e)) {
    pressed_ = true;
    win_.act([&] { c_.mouseDown(); });
    if (!stillTakesInput(this)) return;
  }
  QLineEdit::mousePressEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (!leftButton(e) || !pressed_) return;
  pressed_ = false;
  if (!rect().contains(e->position().toPoint())) return;
  win_.act([&] { c_.click(); });
}

void TextBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  win_.userFocus(c_, e->reason());
}

// --- Button -----------------------------------------------------------------

Button::Button(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : QPushButton(parent), c_(c), win_(win) {
  setAttribute(Qt::WA_NoMousePropagation);
  setAutoDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] { win_.act([&] { c_.click(); }); });
}

void Button::paintEvent(QPaintEvent* e) {
  QPushButton::paintEvent(e);
  if (!picture) return;
  const QPixmap& pm = pixmapOf(picture);
  if (pm.isNull()) return;
  // Centred and unscaled; a picture larger than the button loses its edges
  // under the rim.
  QPainter p(this);
  const int rim = 2;
  p.setClipRect(rect().adjusted(rim, rim, -rim, -rim));
  p.drawPixmap((width() - pm.width()) / 2, (height() - pm.height()) / 2, pm);
}

void Button::mousePressEvent(QMouseEvent* e) {
  if (leftButton(e)) {
    win_.act([&] { c_.mouseDown(); });
    if (!stillTakesInput(this)) return;
  }
  QPushButton::mousePressEvent(e);
}

void Button::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  win_.userFocus(c_, e->reason());
}

// --- CheckBox and OptionButton ------------------------------------------------

CheckBox::CheckBox(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : QCheckBox(parent), c_(c), win_(win) {
  setAttribute(Qt::WA_NoMousePropagation);
  connect(this, &QAbstractButton::clicked, this, [this] { win_.act([&] { c_.click(); }); });
}

void CheckBox::paintEvent(QPaintEvent*) {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  paintToggle(this, opt, false, boxRight);
}

void CheckBox::mousePressEvent(QMouseEvent* e) {
  if (leftButton(e)) {
    win_.act([&] { c_.mouseDown(); });
    if (!stillTakesInput(this)) return;
  }
  QCheckBox::mousePressEvent(e);
}

void CheckBox::focusInEvent(QFocusEvent* e) {
  QCheckBox::focusInEvent(e);
  win_.userFocus(c_, e->reason());
}

OptionButton::OptionButton(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : QRadioButton(parent), c_(c), win_(win) {
  setAttribute(Qt::WA_NoMousePropagation);
  // The model keeps one option per container; Qt's own grouping would
  // refuse to clear a checked option when the model says so.
  setAutoExclusive(false);
  connect(this, &QAbstractButton::clicked, this, [this] { win_.act([&] { c_.click(); }); });
}

void OptionButton::paintEvent(QPaintEvent*) {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  paintToggle(this, opt, true, boxRight);
}

void OptionButton::mousePressEvent(QMouseEvent* e) {
  if (leftButton(e)) {
    win_.act([&] { c_.mouseDown(); });
    if (!stillTakesInput(this)) return;
  }
  QRadioButton::mousePressEvent(e);
}

void OptionButton::focusInEvent(QFocusEvent* e) {
  QRadioButton::focusInEvent(e);
  win_.userFocus(c_, e->reason());
}

// --- ScrollBar ----------------------------------------------------------------

ScrollBar::ScrollBar(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), c_(c), win_(win) {
  setAttribute(Qt::WA_NoMousePropagation);
  // The change comes when the thumb is let go, as the desktop's scroll
  // bar reports it, not on every pixel of a drag.
  setTracking(false);
  connect(this, &QAbstractSlider::valueChanged, this, [this](int v) {
    if (win_.syncing()) return;
    win_.act([&] { c_.userSetValue(v); });
    if (value() != c_.value()) {
      QSignalBlocker quiet(this);
      setValue(c_.value());
    }
  });
}

void ScrollBar::mousePressEvent(QMouseEvent* e) {
  if (leftButton(e)) {
    win_.act([&] { c_.mouseDown(); });
    if (!stillTakesInput(this)) return;
  }
  QScrollBar::mousePressEvent(e);
}

void ScrollBar::focusInEvent(QFocusEvent* e) {
  QScrollBar::focusInEvent(e);
  win_.userFocus(c_, e->reason());
}

}  // namespace view
