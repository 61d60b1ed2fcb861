/*
 * Program writes and user input end in the same fields, and a write that really changes one queues
 * the control in its form's dirty list for the view to collect. Plain setters stop there. setValue
 * and the user actions may go on to run a handler; click and change handlers run only while the
 * form is loaded and not from inside themselves. User actions must first pass takesInput, whereas
 * setValue and press skip that test and so also work on a hidden or disabled control.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"

namespace toolkit {

namespace {
// Sets a property and reports whether it changed.
template <class T>
bool assign(T& field, const T& v) {
  if (field == v) return false;
  field = v;
  return true;
}

// Marks a handler as running for the length of a scope, so that a write the
// handler makes to its own control does not run it again.
struct Running {
  explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
  // Runs on an exception too, so a handler that throws does not leave its control blocked. The
  // flag belongs to the control, which therefore has to outlive the handler.
  ~Running() { flag_ = false; }
  bool& flag_;
};

// Cuts a UTF-8 text to n characters without splitting one.
std::string cutChars(const std::string& s, int n) {
  // Zero or less means no limit, which is how maxLength_ starts out.
  if (n <= 0) return s;
  size_t i = 0;
  int count = 0;
  while (i < s.size()) {
    if (count == n) return s.substr(0, i);
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length, and a byte that is no lead byte counts as one character. For
    // "aéb" and n = 2, i goes to 1 and then 3, so the first three bytes are kept. A sequence
    // broken off at the end carries i past the size, which ends the loop and returns the whole
    // text.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    i += len;
    ++count;
  }
  return s;
}
}  // namespace

Control::Control(Form& form, Kind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {
  if (kind_ == Kind::TextBox) border_ = Border::Sunken;
}

void Control::touch() {
  // A set flag means the control is already in the form's list, so it is not queued twice.
  if (dirty_) return;
  dirty_ = true;
  form_.dirty_.push_back(this);
}

void Control::setLeft(float v) {
  if (assign(left_, v)) touch();
}
void Control::setTop(float v) {
  if (assign(top_, v)) touch();
}
void Control::setWidth(float v) {
  if (assign(width_, v)) touch();
}
void Control::setHeight(float v) {
  if (assign(height_, v)) touch();
}
void Control::move(float left, float top) {
  // Both writes finish before the test; joined in one || expression, a changed left would skip the
  // top.
  bool a = assign(left_, left);
  bool b = assign(top_, top);
  if (a || b) touch();
}
void Control::move(float left, float top, float width, float height) {
  bool a = assign(left_, left);
  bool b = assign(top_, top);
  bool c = assign(width_, width);
  bool d = assign(height_, height);
  if (a || b || c || d) touch();
}

void Control::setVisible(bool v) {
  if (assign(visible_, v)) touch();
}
void Control::setEnabled(bool v) {
  if (assign(enabled_, v)) touch();
}
void Control::setBackColor(Color c) {
  // A first write counts even when the colour equals the stored zero: for RGB(0, 0, 0) assign
  // returns false, yet the look goes from default to black.
  bool changed = assign(back_, c) | !hasBack_;
  hasBack_ = true;
  if (changed) touch();
}
void Control::setForeColor(Color c) {
  bool changed = assign(fore_, c) | !hasFore_;
  hasFore_ = true;
  if (changed) touch();
}
void Control::setText(const std::string& t) {
  if (assign(text_, t)) touch();
}
void Control::setToolTip(const std::string& t) {
  if (assign(toolTip_, t)) touch();
}
void Control::setPicture(int id) {
  if (assign(picture_, id)) touch();
}
void Control::setRange(int min, int max, int smallChange, int largeChange) {
  bool a = assign(min_, min), b = assign(max_, max);
  bool c = assign(smallChange_, smallChange), d = assign(largeChange_, largeChange);
  if (a || b || c || d) touch();
}
void Control::setFont(const Font& f) {
  if (assign(font_, f)) touch();
}
void Control::setAlignment(Align a) {
  if (assign(align_, a)) touch();
}
void Control::setBorder(Border b) {
  if (assign(border_, b)) touch();
}
void Control::setLocked(bool v) {
  if (assign(locked_, v)) touch();
}
void Control::setMaxLength(int n) {
  if (assign(maxLength_, n)) touch();
}
void Control::setTabStop(bool v) {
  if (assign(tabStop_, v)) touch();
}
void Control::setCursor(Cursor c) {
  if (assign(cursor_, c)) touch();
}
void Control::setGraphical(bool v) {
  if (assign(graphical_, v)) touch();
}
void Control::setBoxRight(bool v) {
  if (assign(boxRight_, v)) touch();
}
void Control::setWordWrap(bool v) {
  if (assign(wordWrap_, v)) touch();
}
void Control::setTransparent(bool v) {
  if (assign(transparent_, v)) touch();
}
void Control::setZOrder(int z) {
  if (assign(z_, z)) touch();
}

void Control::runClick() {
  // A nested call is dropped, not put off until the handler ends.
  if (inClick_ || !form_.loaded()) return;
  Running guard(inClick_);
  if (onClick) onClick();
}

void Control::runChange() {
  if (inChange_ || !form_.loaded()) return;
  Running guard(inChange_);
  if (onChange) onChange();
}

void Control::setValue(int v) {
  switch (kind_) {
    case Kind::CommandButton:
      // Nothing is stored for a button, and zero does nothing.
      if (v) press();
      return;
    case Kind::OptionButton:
      if (!v) {
        if (assign(value_, 0)) touch();
        return;
      }
      if (assign(value_, 1)) touch();
      // One option per container: the others of the group let go.
      for (const auto& other : form_.controls()) {
        if (other.get() != this && other->kind_ == Kind::OptionButton && other->container_ == container_ &&
            other->value_ != 0) {
          other->value_ = 0;
          other->touch();
        }
      }
      // Runs even when the option was already selected, unlike click(). The group is settled by
      // now, and the options that let go get no handler call.
      runClick();
      return;
    case Kind::CheckBox:
      if (assign(value_, v)) {
        touch();
        runClick();
      }
      return;
    case Kind::HScrollBar: {
      // With a range of 0 to 10, a write of 15 becomes 10, and if the value was already 10 no
      // handler runs.
      int clamped = v < min_ ? min_ : v > max_ ? max_ : v;
      if (assign(value_, clamped)) {
        touch();
        runChange();
      }
      return;
    }
    default:
      if (assign(value_, v)) touch();
  }
}

void Control::press() { runClick(); }

void Control::setFocus() {
  if (!form_.loaded() || !visible_ || !enabled_) return;
  form_.setFocused(this);
}

bool Control::hasFocus() const { return form_.focused() == this; }

bool Control::takesInput() const {
  if (!form_.loaded()) return false;
  // Walks outwards from the control, so hiding or disabling a frame blocks everything inside it
  // without touching the inner controls' own flags.
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void Control::mouseDown() {
  if (!takesInput()) return;
  // Labels, frames and picture boxes leave the focus where it is. For the other kinds a got-focus
  // handler runs before the mouse-down handler.
  if (kind_ != Kind::Label && kind_ != Kind::Frame && kind_ != Kind::PictureBox) form_.setFocused(this);
  if (onMouseDown) onMouseDown();
}

void Control::click() {
  if (!takesInput()) return;
  switch (kind_) {
    case Kind::CheckBox:
      value_ = value_ ? 0 : 1;
      touch();
      runClick();
      return;
    case Kind::OptionButton:
      if (value_) return;  // a click on the chosen option changes nothing
      setValue(1);
      return;
    default:
      runClick();
  }
}

void Control::mouseClick() {
  mouseDown();
  // The mouse-down handler may have hidden or disabled the control.
  click();
}

void Control::userSetText(const std::string& t) {
  if (kind_ != Kind::TextBox || locked_ || !takesInput()) return;
  // Compared after the cut: with a limit of 3, a fourth character added to "abc" gives "abc"
  // again, so no handler runs.
  if (assign(text_, cutChars(t, maxLength_))) {
    touch();
    runChange();
  }
}

void Control::userSetValue(int v) {
  if (kind_ != Kind::HScrollBar || !takesInput()) return;
  setValue(v);
}

}  // namespace toolkit
