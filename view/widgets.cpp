#include "view/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <map>
#include <type_traits>
#include <unordered_map>

#include "assets/pictures.h"
#include "view/formwindow.h"
#include "view/style.h"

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

// A screen reader that starts mid-game reads what every box holds.
class TextsForAssistiveTools : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* box = dynamic_cast<TextBox*>(w)) box->bringText();
  }
};

// No text this short is held a window at a time.
constexpr qsizetype kWholeChars = 128;

Qt::Alignment qtAlign(toolkit::Align a) {
  switch (a) {
    case toolkit::Align::Right:
      return Qt::AlignRight;
    case toolkit::Align::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

// --- Bound ------------------------------------------------------------------

Bound::Bound(QWidget& self, toolkit::Control& c, FormWindow& win)
    : self_(self), c_(c), win_(win), z_(c.zOrder()) {}

Bound* Bound::create(toolkit::Control& c, FormWindow& win, QWidget* parent) {
  using toolkit::Kind;
  switch (c.kind()) {
    case Kind::TextBox:
      return new TextBox(c, win, parent);
    case Kind::CommandButton:
      return new Button(c, win, parent);
    case Kind::CheckBox:
      if (c.graphical()) return new Button(c, win, parent);
      return new CheckBox(c, win, parent);
    case Kind::OptionButton:
      return new OptionButton(c, win, parent);
    case Kind::HScrollBar:
      return new ScrollBar(c, win, parent);
    case Kind::PictureBox:
    case Kind::Frame:
    case Kind::Label:
      break;
  }
  return new Surface(c, win, parent);
}

void Bound::apply() {
  const toolkit::Control& c = c_;
  reshaped_ = false;
  if (changed(rect_, pixelRect(c))) {
    self_.setGeometry(rect_);
    reshaped_ = true;
  }
  if (changed(enabled_, c.enabled())) showEnabled(enabled_);

  bool colours = changed(hasBack_, c.hasBackColor());
  colours |= changed(back_, c.backColor());
  colours |= changed(hasFore_, c.hasForeColor());
  colours |= changed(fore_, c.foreColor());
  if (colours) {
    // Start from the kind's own look so that a colour the control does not
    // state stays the desktop's.
    QPalette pal = QApplication::palette(&self_);
    if (hasBack_)
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, groundRole(), qColor(back_));
    if (hasFore_)
      for (auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, inkRole(), qColor(fore_));
    showColours(pal);
  }

  if (changed(font_, c.font())) {
    showFont(qtFont(font_, c.form().font));
    reshaped_ = true;
  }
  if (changed(toolTip_, c.toolTip())) self_.setToolTip(QString::fromStdString(toolTip_));
  if (changed(cursor_, c.cursor())) showCursor();
  if (changed(tabStop_, c.tabStop())) refocus();

  applyOwn(all_);
  // Shown last, so a control appears with its new look at once.
  if (changed(visible_, c.visible())) self_.setVisible(visible_);
  all_ = false;
}

void Bound::showCursor() {
  if (win_.cursorsHeld()) return;
  if (cursor_ == toolkit::Cursor::Default)
    self_.unsetCursor();
  else
    self_.setCursor(cursorOf(cursor_));
}

void Bound::setBlocked(bool b) {
  if (b == blocked_) return;
  blocked_ = b;
  refocus();
}

Qt::FocusPolicy Bound::focusPolicy() const {
  if (blocked_) return Qt::NoFocus;
  return tabStop_ ? Qt::StrongFocus : Qt::ClickFocus;
}

// --- Surface ----------------------------------------------------------------

Surface::Surface(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : QWidget(parent), Bound(*this, c, win) {
  setAttribute(Qt::WA_NoMousePropagation);
  setFocusPolicy(Qt::NoFocus);
}

void Surface::showEnabled(bool) {
  win_.containerEnabledChanged();
  if (!text_.isEmpty()) update();
}

void Surface::applyOwn(bool all) {
  bool repaint = changed(picture_, c_.picture());
  repaint |= changed(border_, c_.border());
  repaint |= changed(align_, c_.alignment());
  if (c_.kind() == toolkit::Kind::Label) {
    repaint |= changed(wrap_, c_.wordWrap());
    if (changed(shownText_, c_.text())) {
      text_ = QString::fromStdString(shownText_);
      repaint = true;
    }
  }
  // A transparent label lets the window show behind its text.
  if (changed(transparent_, c_.transparent()))
    setAutoFillBackground(!(c_.kind() == toolkit::Kind::Label && transparent_));
  // Only a new size can change that, not a move: the ball moves every tick.
  if (changed(size_, size()) || repaint) coverWithPicture();
  if (repaint && !all) update();
}

// A picture that fills the whole box hides its ground: Qt need not fill
// it first, with a painter of its own, on every repaint of a moving ball.
void Surface::coverWithPicture() {
  bool covers = false;
  if (picture_ && border_ == toolkit::Border::None && text_.isEmpty()) {
    const QPixmap& pm = pixmapOf(picture_);
    covers = !pm.hasAlphaChannel() && pm.width() >= width() && pm.height() >= height();
  }
  setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void Surface::paintEvent(QPaintEvent* e) {
  // A plain ground, which Qt has filled already, needs no painter.
  if (border_ == toolkit::Border::None && !picture_ && text_.isEmpty()) return;
  QPainter p(this);
  int inset = 0;
  if (border_ == toolkit::Border::Flat) {
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    inset = 1;
  } else if (border_ == toolkit::Border::Sunken) {
    drawSunkenEdge(p, rect());
    inset = 2;
  }
  const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
  p.setClipRect(inner);
  if (picture_) {
    // Only the patches that need it, each one copied unscaled: the whole
    // picture through the patches as a clip would be blended through
    // Qt's painting threads for the picture's full height.
    const QPixmap& pm = pixmapOf(picture_);
    const QRect shown = QRect(inner.topLeft(), pm.size()) & inner;
    for (const QRect& r : e->region()) {
      const QRect patch = r & shown;
      if (!patch.isEmpty()) p.drawPixmap(patch.topLeft(), pm, patch.translated(-inner.topLeft()));
    }
  }
  if (!text_.isEmpty()) {
    style()->drawItemText(&p, inner, int(qtAlign(align_) | Qt::AlignTop) | (wrap_ ? Qt::TextWordWrap : 0),
                          palette(), shownEnabled(), text_, QPalette::WindowText);
  }
}

// Every button goes down to the model; only the left one goes on to click.
void Surface::mousePressEvent(QMouseEvent* e) {
  if (leftButton(e)) pressed_ = true;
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
    : QLineEdit(parent), Bound(*this, c, win) {
  setAttribute(Qt::WA_NoMousePropagation);
  // The edge is painted over the text, so that a line that does not fit
  // loses its foot under the edge as on the desktop, not a row above it.
  setFrame(false);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (win_.syncing()) return;
    const std::string whole = window_.edited(t).toStdString();
    win_.act([&] { c_.userSetText(whole); });
    // A refused or trimmed edit: show what the model kept.
    const QString kept = QString::fromStdString(c_.text());
    if (text() != kept) {
      QSignalBlocker quiet(this);
      setText(kept);
    }
  });
}

int TextBox::edgeWidth() const {
  return border_ == toolkit::Border::Sunken ? 2 : border_ == toolkit::Border::Flat ? 1 : 0;
}

void TextBox::applyOwn(bool all) {
  const bool newText = changed(text_, c_.text());
  if (newText) {
    const QString s = QString::fromStdString(text_);
    // A box's first text goes in after its own font, so that it is laid
    // out once rather than in the window's font first; a text long enough
    // to be held a window at a time is measured as it always was.
    if (all && !s.isEmpty() && s.size() <= kWholeChars && font() != modelFont_) setFont(modelFont_);
    // Rewriting the same text would throw the caret to the end.
    if (text() != s) {
      if (mayHold(s))
        window_.holdWhole(s);
      else
        setText(s);
    }
  }
  if (changed(align_, c_.alignment())) setAlignment(qtAlign(align_) | Qt::AlignTop);
  const bool newBorder = changed(border_, c_.border());
  if (newBorder) {
    // Qt keeps a pixel above the text and two beside it; the desktop's box
    // starts its text right inside the edge.
    const int edge = edgeWidth();
    setTextMargins(edge - 1, edge - 1, edge - 1, edge - 1);
    if (!all) update();
  }
  if (changed(locked_, c_.locked())) {
    if (!locked_) window_.bring();
    setReadOnly(locked_);
    // A locked box paints every pixel of itself, so Qt need not paint
    // what lies under it first: a token's number box spares the token.
    setAttribute(Qt::WA_OpaquePaintEvent, locked_);
    refocus();
  }
  if (changed(maxLength_, c_.maxLength())) setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
  // A hidden box that only shows its text is sized for it once it shows,
  // so a font no shown box uses is never loaded.
  fitLater_ |= newText || newBorder || reshaped();
  if (fitLater_ && (c_.visible() || !window_.holding())) {
    fitLater_ = false;
    fit();
  }
}

// A locked box paints its text itself; QLineEdit needs it only once the
// box takes the focus, the mouse or an edit, or an assistive tool reads it.
bool TextBox::mayHold(const QString& s) const {
  if (!c_.locked() || hasFocus() || s.size() > kWholeChars) return false;
  static TextsForAssistiveTools observer;
  static const bool watching = [] {
    QAccessible::installActivationObserver(&observer);
    return true;
  }();
  return watching && !QAccessible::isActive();
}

void TextBox::showColours(QPalette& pal) {
  // A disabled text box shows its text in the engraving's ink alone.
  pal.setColor(QPalette::Disabled, QPalette::Text, engravingOn(pal.color(QPalette::Base)).ink);
  setPalette(pal);
}

// A locked box is left out of the keyboard's round as well: Qt hands the
// focus of a control that hides to the next one in that round, and a box
// the player cannot edit should not take it so.
Qt::FocusPolicy TextBox::focusPolicy() const {
  const Qt::FocusPolicy p = Bound::focusPolicy();
  return p == Qt::StrongFocus && locked_ ? Qt::ClickFocus : p;
}

// The stand-in font is taller than the one the layout was drawn for, and
// a box as low as its font would lose the descenders under its edge; a
// smaller size keeps the whole caption. A third smaller at most, so that
// a box far too low still shows its text large enough to read.
void TextBox::fit() {
  QFont f = modelFont_;
  const int room = height() - 2 * edgeWidth();
  // Only what the line edit holds can show: a long text is measured a
  // window at a time, so a key costs the same however long the text.
  const QString t = window_.holding() ? text() : QLineEdit::text();
  if (!t.isEmpty() && room > 0 && f.pixelSize() > 0) {
    const int smallest = std::max(1, f.pixelSize() * 2 / 3);
    while (f.pixelSize() > smallest && QFontMetrics(f).tightBoundingRect(t).height() > room)
      f.setPixelSize(f.pixelSize() - 1);
  }
  if (font() != f) setFont(f);
}

void TextBox::paintEvent(QPaintEvent* e) {
  if (isReadOnly()) {
    paintLocked();
    return;
  }
  QLineEdit::paintEvent(e);
  QPainter p(this);
  paintEdge(p);
}

void TextBox::paintLocked() {
  QPainter p(this);
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  p.fillRect(rect(), palette().brush(group, QPalette::Base));
  const QString& t = text();
  if (!t.isEmpty()) {
    if (t != shownText_ || font() != shownFont_) {
      shownText_ = t;
      shownFont_ = font();
      shown_.setText(t);
      shown_.setTextFormat(Qt::PlainText);
      shown_.prepare(QTransform(), font());
      shownInk_ = fontMetrics().tightBoundingRect(t);
    }
    // Where Qt's own line would put it, two pixels in from the margins and
    // one down; a text too wide for that may use the whole inside of the
    // edge. One too wide for that too starts at the left, but lets the
    // blank that leads a number slide under the edge, so " 10" shows both
    // digits.
    QRect line = rect().marginsRemoved(textMargins()).adjusted(2, 1, -2, 0);
    int used = qRound(shown_.size().width()) + 1;
    if (used > line.width()) {
      const int edge = textMargins().left() + 1;
      line = QRect(edge, line.y(), width() - 2 * edge, line.height());
      --used;
    }
    int x = line.x();
    if (used <= line.width()) {
      if (alignment() & Qt::AlignRight) x = line.x() + line.width() - used;
      if (alignment() & Qt::AlignHCenter) x = line.x() + (line.width() - used) / 2;
    } else {
      qsizetype blanks = 0;
      while (blanks < t.size() && t.at(blanks) == u' ') ++blanks;
      const int lead = fontMetrics().horizontalAdvance(t.left(blanks));
      x -= std::min(lead, used - line.width());
      // A centred text with no blank to spare (a two-digit score) loses a
      // little at both sides rather than all at the right.
      if (blanks == 0 && (alignment() & Qt::AlignHCenter)) x = line.x() + (line.width() - used) / 2;
    }
    // In a box lower than the font's line, the line rises so its
    // descenders show, but never so far that its tops go under the edge.
    const QRect inside = rect().marginsRemoved(textMargins());
    const int edge = edgeWidth();
    const QRect inner = rect().adjusted(edge, edge, -edge, -edge);
    const QFontMetrics fm(font());
    int base = std::min(line.y(), inside.bottom() + 1 - fm.height()) + fm.ascent();
    base = std::min(base, inner.bottom() - shownInk_.bottom());
    base = std::max(base, inner.top() - shownInk_.top());
    const int y = base - fm.ascent();
    p.setClipRect(inside);
    p.setFont(font());
    p.setPen(palette().color(group, QPalette::Text));
    p.drawStaticText(x, y, shown_);
    p.setClipping(false);
  }
  paintEdge(p);
}

void TextBox::paintEdge(QPainter& p) {
  if (border_ == toolkit::Border::Sunken) {
    drawSunkenEdge(p, rect());
  } else if (border_ == toolkit::Border::Flat) {
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TextBox::keyPressEvent(QKeyEvent* e) {
  window_.bring();
  window_.beforeKey(*e);
  QLineEdit::keyPressEvent(e);
  window_.after();
}

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
  window_.bring();
  QLineEdit::contextMenuEvent(e);
  window_.after();
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
  window_.bring();
  QLineEdit::inputMethodEvent(e);
  window_.after();
}

void TextBox::dropEvent(QDropEvent* e) {
  window_.bring();
  QLineEdit::dropEvent(e);
  window_.after();
}

void TextBox::mousePressEvent(QMouseEvent* e) {
  if (leftButton(e)) pressed_ = true;
  win_.act([&] { c_.mouseDown(); });
  // The mouse-down handler may have hidden or disabled the box.
  if (!c_.takesInput()) return;
  window_.bring();
  window_.pressed();
  QLineEdit::mousePressEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  window_.released();
  if (!leftButton(e) || !pressed_) return;
  pressed_ = false;
  if (!rect().contains(e->position().toPoint())) return;
  win_.act([&] { c_.click(); });
}

void TextBox::focusInEvent(QFocusEvent* e) {
  // Qt selects the whole text of a box reached by the keyboard, and also
  // of one that inherits the focus from a control that was just hidden;
  // a box the user cannot edit keeps its text unselected.
  window_.bring();
  const Qt::FocusReason r = e->reason();
  if (isReadOnly() &&
      (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)) {
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
  } else {
    QLineEdit::focusInEvent(e);
  }
  // Reached by the keyboard, the box selects all of its text.
  window_.after();
  win_.userFocus(c_, r);
}

// --- Button -----------------------------------------------------------------

template <class Base>
ModelButton<Base>::ModelButton(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : Base(parent), Bound(*this, c, win) {
  this->setAttribute(Qt::WA_NoMousePropagation);
  QObject::connect(this, &QAbstractButton::clicked, this, [this] { win_.act([&] { c_.click(); }); });
}

template <class Base>
void ModelButton<Base>::applyCaption(bool) {
  if (changed(text_, c_.text())) this->setText(QString::fromStdString(text_));
  if (changed(value_, c_.value()) && this->isCheckable()) this->setChecked(value_ != 0);
}

// Any button raises the mouse-down; Qt's button then arms only for the
// left one, so the click stays the left button's.
template <class Base>
void ModelButton<Base>::mousePressEvent(QMouseEvent* e) {
  win_.act([&] { c_.mouseDown(); });
  // The mouse-down handler may have hidden or disabled the control; then
  // the press must not go on to arm the widget.
  if (!c_.takesInput()) return;
  Base::mousePressEvent(e);
}

template <class Base>
void ModelButton<Base>::focusInEvent(QFocusEvent* e) {
  Base::focusInEvent(e);
  win_.userFocus(c_, e->reason());
}

template class ModelButton<QPushButton>;
template class ModelButton<QCheckBox>;
template class ModelButton<QRadioButton>;

Button::Button(toolkit::Control& c, FormWindow& win, QWidget* parent) : ModelButton(c, win, parent) {
  setAutoDefault(false);
  setCheckable(c.kind() == toolkit::Kind::CheckBox);
}

void Button::applyOwn(bool all) {
  applyCaption(all);
  if (changed(picture_, c_.picture()) && !all) update();
}

void Button::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  p.drawControl(QStyle::CE_PushButtonBevel, opt);
  const bool down = opt.state & (QStyle::State_Sunken | QStyle::State_On);
  if (const QPixmap& pm = pixmapOf(picture_); picture_ && !pm.isNull()) {
    // Centred and unscaled, and pressed in with the face; a picture larger
    // than the button loses its edges under the bevel.
    const int rim = 2, shift = down ? 1 : 0;
    p.save();
    p.setClipRect(rect().adjusted(rim, rim, -rim, -rim));
    p.drawPixmap((width() - pm.width()) / 2 + shift, (height() - pm.height()) / 2 + shift, pm);
    p.restore();
  }
  if (!opt.text.isEmpty()) {
    QStyleOptionButton label = opt;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    p.drawControl(QStyle::CE_PushButtonLabel, label);
  }
  // Over the picture, where the player sees it.
  if (opt.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(opt);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// --- CheckBox and OptionButton ------------------------------------------------

template <class Base>
void Toggle<Base>::applyOwn(bool all) {
  this->applyCaption(all);
  if (this->changed(boxRight_, this->c_.boxRight()) && !all) this->update();
}

template <class Base>
void Toggle<Base>::showColours(QPalette& pal) {
  this->setPalette(pal);
  // Buttons paint their ground in the button colour; a box or an option
  // shows its control's back colour, or its container through it.
  this->setBackgroundRole(QPalette::Window);
  this->setAutoFillBackground(this->hasGround());
}

template <class Base>
void Toggle<Base>::paintEvent(QPaintEvent*) {
  QStyleOptionButton opt;
  this->initStyleOption(&opt);
  paintToggle(this, opt, std::is_same_v<Base, QRadioButton>, boxRight_);
}

template class Toggle<QCheckBox>;
template class Toggle<QRadioButton>;

OptionButton::OptionButton(toolkit::Control& c, FormWindow& win, QWidget* parent) : Toggle(c, win, parent) {
  // The model keeps one option per container; Qt's own grouping would
  // refuse to clear a checked option when the model says so.
  setAutoExclusive(false);
}

// --- ScrollBar ----------------------------------------------------------------

ScrollBar::ScrollBar(toolkit::Control& c, FormWindow& win, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent), Bound(*this, c, win) {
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

void ScrollBar::applyOwn(bool) {
  bool range = changed(min_, c_.min());
  range |= changed(max_, c_.max());
  range |= changed(small_, c_.smallChange());
  range |= changed(large_, c_.largeChange());
  if (range) {
    setRange(std::min(min_, max_), std::max(min_, max_));
    setSingleStep(small_);
    setPageStep(large_);
  }
  if (changed(value_, c_.value()) || range) setValue(value_);
}

void ScrollBar::mousePressEvent(QMouseEvent* e) {
  win_.act([&] { c_.mouseDown(); });
  if (!c_.takesInput()) return;
  QScrollBar::mousePressEvent(e);
}

void ScrollBar::focusInEvent(QFocusEvent* e) {
  QScrollBar::focusInEvent(e);
  win_.userFocus(c_, e->reason());
}

}  // namespace view
