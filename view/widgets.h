// The Qt widget for each kind of control. Each keeps a reference to its
// control, shows what the model holds and reports input back; none of
// them holds state of its own that the model does not have (a click never
// toggles a box by itself: the model decides and the sync shows it).
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStaticText>
#include <QWidget>

#include "toolkit/control.h"
#include "view/linewindow.h"

namespace view {

class FormWindow;

// The cached pixmap of a picture id; a null pixmap for none.
const QPixmap& pixmapOf(int id);
const QCursor& cursorOf(toolkit::Cursor c);

// A widget bound to its control. It remembers what it last showed, so
// that bringing it up to date touches only the properties that changed:
// the ones every kind has are applied here, and each kind applies its own.
class Bound {
 public:
  Bound(QWidget& self, toolkit::Control& c, FormWindow& win);
  virtual ~Bound() = default;
  Bound(const Bound&) = delete;
  Bound& operator=(const Bound&) = delete;

  // The widget for a control of this kind, owned by its Qt parent; a
  // check box drawn as a push button is a button.
  static Bound* create(toolkit::Control& c, FormWindow& win, QWidget* parent);

  QWidget& widget() const { return self_; }
  toolkit::Control& control() const { return c_; }

  // Brings the widget up to its control: everything the first time, then
  // only what changed.
  void apply();

  // Inside a disabled container: neither the mouse nor the keyboard may
  // reach it, though it looks as it did.
  bool blocked() const { return blocked_; }
  void setBlocked(bool b);
  // The control's own Enabled as last shown.
  bool shownEnabled() const { return enabled_; }
  // Sets the cursor that its window held back until it was first drawn.
  void releaseCursor() { showCursor(); }
  // Whether the control moved in the stacking order since this was last
  // asked; the window restacks its container then.
  bool takeZMove() {
    if (z_ == c_.zOrder()) return false;
    z_ = c_.zOrder();
    return true;
  }

 protected:
  // What only this kind has. `all` is true the first time.
  virtual void applyOwn(bool all) = 0;
  // Qt greys what a disabled widget holds; a container overrides this.
  virtual void showEnabled(bool on) { self_.setEnabled(on); }
  // The palette roles of the kind's ground and text.
  virtual QPalette::ColorRole groundRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole inkRole() const { return QPalette::WindowText; }
  virtual void showColours(QPalette& pal) { self_.setPalette(pal); }
  virtual void showFont(const QFont& f) { self_.setFont(f); }
  virtual Qt::FocusPolicy focusPolicy() const;

  // Whether `now` differs from what was shown (always the first time),
  // and remembers it.
  template <class T>
  bool changed(T& shown, const T& now) {
    if (!all_ && shown == now) return false;
    shown = now;
    return true;
  }
  // Whether the control states its back colour.
  bool hasGround() const { return hasBack_; }
  // The place or the font changed in this apply.
  bool reshaped() const { return reshaped_; }
  void refocus() { self_.setFocusPolicy(focusPolicy()); }
  void showCursor();

  QWidget& self_;
  toolkit::Control& c_;
  FormWindow& win_;

 private:
  bool all_ = true;
  bool reshaped_ = false;
  bool blocked_ = false;
  QRect rect_;
  bool visible_ = false, enabled_ = false;
  toolkit::Color back_{}, fore_{};
  bool hasBack_ = false, hasFore_ = false;
  toolkit::Font font_;
  std::string toolTip_;
  toolkit::Cursor cursor_{};
  int z_ = 0;
  bool tabStop_ = false;
};

// Picture box, frame and label: a plain surface that paints its colour,
// its picture at the top-left corner and, for a label, its text.
class Surface : public QWidget, public Bound {
 public:
  Surface(toolkit::Control& c, FormWindow& win, QWidget* parent);
  const QString& text() const { return text_; }

 protected:
  void applyOwn(bool all) override;
  // A disabled picture box or frame keeps the mouse and the keyboard from
  // what it holds and leaves its look alone; only a label's text greys.
  void showEnabled(bool on) override;
  Qt::FocusPolicy focusPolicy() const override { return Qt::NoFocus; }

  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void coverWithPicture();
  int picture_ = 0;
  toolkit::Border border_ = toolkit::Border::None;
  QString text_;
  std::string shownText_;
  toolkit::Align align_{};
  bool wrap_ = false, transparent_ = false;
  QSize size_;
  bool pressed_ = false;
};

class TextBox : public QLineEdit, public Bound {
 public:
  TextBox(toolkit::Control& c, FormWindow& win, QWidget* parent);
  // The whole text: QLineEdit's own holds only a window of a long one.
  const QString& text() const { return window_.whole(); }
  void setText(const QString& t) { window_.setWhole(t); }
  // Where QLineEdit's own text starts in the whole text.
  int windowFrom() const { return window_.from(); }
  // Hands QLineEdit the text it was spared while the box only showed it.
  void bringText() { window_.bring(); }

 protected:
  void applyOwn(bool all) override;
  QPalette::ColorRole groundRole() const override { return QPalette::Base; }
  QPalette::ColorRole inkRole() const override { return QPalette::Text; }
  void showColours(QPalette& pal) override;
  // A text taller than the inside of its box is set a pixel smaller at a
  // time until it fits.
  void showFont(const QFont& f) override { modelFont_ = f; }
  Qt::FocusPolicy focusPolicy() const override;

  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  LineWindow window_{*this};
  void fit();
  bool mayHold(const QString& s) const;
  void paintLocked();
  void paintEdge(QPainter& p);
  int edgeWidth() const;

  std::string text_;
  toolkit::Align align_{};
  toolkit::Border border_ = toolkit::Border::Sunken;
  bool locked_ = false;
  int maxLength_ = 0;
  QFont modelFont_;
  bool pressed_ = false;
  bool fitLater_ = false;
  // A locked box shows its text without Qt's line editing: laid out once
  // per text, not shaped again on every repaint of a moving token.
  QStaticText shown_;
  QString shownText_;
  QFont shownFont_;
  QRect shownInk_;  // from the baseline
};

// What every kind of button shares: the press reaches the model as a
// mouse-down first (whose handler may hide or disable the button), the
// click follows, and Qt never toggles a box by itself.
template <class Base>
class ModelButton : public Base, public Bound {
 public:
  ModelButton(toolkit::Control& c, FormWindow& win, QWidget* parent);

 protected:
  void nextCheckState() override {}
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

  // The caption and the value that every button shows.
  void applyCaption(bool all);
  std::string text_;
  int value_ = 0;
};

// Command button, and a check box drawn as a push button.
class Button : public ModelButton<QPushButton> {
 public:
  Button(toolkit::Control& c, FormWindow& win, QWidget* parent);

 protected:
  void applyOwn(bool all) override;
  QPalette::ColorRole groundRole() const override { return QPalette::Button; }
  QPalette::ColorRole inkRole() const override { return QPalette::ButtonText; }
  void paintEvent(QPaintEvent* e) override;

 private:
  int picture_ = 0;
};

// Check box and option button: the box on either side of the text, on the
// control's own ground or its container's.
template <class Base>
class Toggle : public ModelButton<Base> {
 public:
  using ModelButton<Base>::ModelButton;

 protected:
  void applyOwn(bool all) override;
  void showColours(QPalette& pal) override;
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
  void paintEvent(QPaintEvent* e) override;

 private:
  bool boxRight_ = false;
};

using CheckBox = Toggle<QCheckBox>;

class OptionButton : public Toggle<QRadioButton> {
 public:
  OptionButton(toolkit::Control& c, FormWindow& win, QWidget* parent);
};

class ScrollBar : public QScrollBar, public Bound {
 public:
  ScrollBar(toolkit::Control& c, FormWindow& win, QWidget* parent);

 protected:
  void applyOwn(bool all) override;
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  int min_ = 0, max_ = 0, small_ = 0, large_ = 0, value_ = 0;
};

}  // namespace view
