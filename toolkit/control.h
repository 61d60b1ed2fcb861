// A control of a form: plain data that the game reads and writes and the
// view mirrors. Every property is kept exactly as written (positions are
// float twips, 15 to the pixel); a write that changes something marks the
// control dirty so the view only touches what moved.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace toolkit {

class Form;

struct Color {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color RGB(int r, int g, int b) { return Color{r, g, b}; }

struct Font {
  std::string family;  // empty: the form's font
  float size = 0;      // points; 0: the form's font
  bool bold = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class Kind {
  PictureBox,
  TextBox,
  CommandButton,
  CheckBox,
  OptionButton,
  HScrollBar,
  Frame,
  Label,
};

enum class Align { Left, Right, Center };
enum class Border { None, Flat, Sunken };

// Cursor shapes. The custom ones are drawn by assets/, the rest are the
// desktop's standard shapes.
enum class Cursor {
  Default,
  Arrow3D,
  Globe,
  Target,
  Eye,
  Football,
  NoDrop,
  ArrowQuestion,
  ArrowHourglass,
  SizeAll,
  SizeWE,
  Cross,
  UpArrow,
};

class Control {
 public:
  Control(Form& form, Kind kind, std::string name, int index, Control* container);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 for a control outside a group
  Control* container() const { return container_; }

  // Geometry in twips, relative to the container.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void setLeft(float v);
  void setTop(float v);
  void setWidth(float v);
  void setHeight(float v);
  void move(float left, float top);
  void move(float left, float top, float width, float height);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);

  Color backColor() const { return back_; }
  void setBackColor(Color c);
  Color foreColor() const { return fore_; }
  void setForeColor(Color c);
  // Colours stay "default" (the toolkit's look for the kind) until written.
  bool hasBackColor() const { return hasBack_; }
  bool hasForeColor() const { return hasFore_; }

  // Caption or text, whichever the kind has.
  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(const std::string& t);

  // Picture id from assets/ids.h; 0 is none. Copying a picture between
  // controls is copying the id.
  int picture() const { return picture_; }
  void setPicture(int id);

  // Value: check box 0/1, option button 0/1, scroll bar Min..Max.
  // A program write runs the click (check box, option) or change (scroll
  // bar) handler, see setValue in control.cpp for the exact rules.
  int value() const { return value_; }
  void setValue(int v);
  int min() const { return min_; }
  int max() const { return max_; }
  int smallChange() const { return smallChange_; }
  int largeChange() const { return largeChange_; }
  void setRange(int min, int max, int smallChange = 1, int largeChange = 1);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  Border border() const { return border_; }
  void setBorder(Border b);
  bool locked() const { return locked_; }
  void setLocked(bool v);
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v);
  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor c);
  // Check box drawn as a push button.
  bool graphical() const { return graphical_; }
  void setGraphical(bool v);
  // Check box or option button with its box at the right of the text.
  bool boxRight() const { return boxRight_; }
  void setBoxRight(bool v);
  // Label: wrap the text; transparent: the window shows behind the text.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool transparent() const { return transparent_; }
  void setTransparent(bool v);

  // Stacking order within the container: lower is nearer the front.
  int zOrder() const { return z_; }
  void setZOrder(int z);

  // --- program actions -------------------------------------------------
  // A button's Value = True: runs the click handler at once, nested.
  void press();
  // Gives the focus to this control (the form remembers it).
  void setFocus();
  bool hasFocus() const;

  // --- user actions (the view, or a test acting as a player) ----------
  // Both are ignored when the control, a container of it or the form
  // cannot take input (hidden, disabled, unloaded).
  void mouseDown();
  // A completed click: toggles a check box, selects an option (running
  // its handler only when it was not selected), then runs the handler.
  void click();
  // Mouse-down followed by click, as one press of the mouse does.
  void mouseClick();
  // The user edited a text box: new text, then the change handler.
  // Locked text boxes refuse; the text is cut to MaxLength.
  void userSetText(const std::string& t);
  // The user moved a scroll bar: the value is clamped, then the change
  // handler runs when the value is new.
  void userSetValue(int v);
  // Whether the user can act on this control now.
  bool takesInput() const;

  // --- handlers --------------------------------------------------------
  std::function<void()> onClick;
  std::function<void()> onMouseDown;
  std::function<void()> onChange;  // text edited, or scroll value changed
  std::function<void()> onGotFocus;

  // --- for the view ----------------------------------------------------
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }

 private:
  friend class Form;
  void touch();
  void runClick();
  void runChange();

  Form& form_;
  Kind kind_;
  std::string name_;
  int index_;
  Control* container_;

  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  Color back_{}, fore_{};
  bool hasBack_ = false, hasFore_ = false;
  std::string text_, toolTip_;
  int picture_ = 0;
  int value_ = 0, min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
  Font font_;
  Align align_ = Align::Left;
  Border border_ = Border::None;
  bool locked_ = false;
  int maxLength_ = 0;
  bool tabStop_ = true;
  Cursor cursor_ = Cursor::Default;
  bool graphical_ = false, boxRight_ = false, wordWrap_ = false, transparent_ = false;
  int z_ = 0;

  bool dirty_ = true;
  bool inClick_ = false;  // a handler that writes its own value must not re-enter
  bool inChange_ = false;
};

}  // namespace toolkit
