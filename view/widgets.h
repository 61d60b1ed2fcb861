// The Qt widget for each kind of control. Each keeps a reference to its
// control and reports input to the model; none of them holds state of its
// own that the model does not have (a click never toggles a box by itself:
// the model decides and the sync shows it).
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStaticText>
#include <QWidget>

#include "toolkit/control.h"

namespace view {

class FormWindow;

// The cached pixmap of a picture id; a null pixmap for none.
const QPixmap& pixmapOf(int id);
const QCursor& cursorOf(toolkit::Cursor c);

// Picture box, frame and label: a plain surface that paints its colour,
// its picture at the top-left corner and, for a label, its text.
class Surface : public QWidget {
 public:
  Surface(toolkit::Control& c, FormWindow& win, QWidget* parent);
  int picture = 0;
  toolkit::Border border = toolkit::Border::None;
  QString text;
  Qt::Alignment align = Qt::AlignLeft;
  bool wrap = false;
  // The control's own Enabled: it greys a label's text. The Qt widget
  // itself stays enabled, since Qt would grey everything it holds.
  bool enabled = true;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  toolkit::Control& c_;
  FormWindow& win_;
  bool pressed_ = false;
};

class TextBox : public QLineEdit {
 public:
  TextBox(toolkit::Control& c, FormWindow& win, QWidget* parent);
  void setBorder(toolkit::Border b);
  // The control's font. A text taller than the inside of its box is set a
  // pixel smaller at a time until it fits; call fit() once the text, size
  // or edge has changed.
  void setModelFont(const QFont& f) { modelFont_ = f; }
  void fit();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  toolkit::Control& c_;
  FormWindow& win_;
  void paintLocked();
  void paintEdge(QPainter& p);

  int edgeWidth() const;

  toolkit::Border border_ = toolkit::Border::Sunken;
  QFont modelFont_;
  bool pressed_ = false;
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
class ModelButton : public Base {
 public:
  ModelButton(toolkit::Control& c, FormWindow& win, QWidget* parent);

 protected:
  void nextCheckState() override {}
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

  toolkit::Control& c_;
  FormWindow& win_;
};

// Command button, and a check box drawn as a push button.
class Button : public ModelButton<QPushButton> {
 public:
  Button(toolkit::Control& c, FormWindow& win, QWidget* parent);
  int picture = 0;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class CheckBox : public ModelButton<QCheckBox> {
 public:
  using ModelButton::ModelButton;
  bool boxRight = false;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void paintEvent(QPaintEvent* e) override;
};

class OptionButton : public ModelButton<QRadioButton> {
 public:
  OptionButton(toolkit::Control& c, FormWindow& win, QWidget* parent);
  bool boxRight = false;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void paintEvent(QPaintEvent* e) override;
};

class ScrollBar : public QScrollBar {
 public:
  ScrollBar(toolkit::Control& c, FormWindow& win, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  toolkit::Control& c_;
  FormWindow& win_;
};

}  // namespace view
