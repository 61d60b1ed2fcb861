// A long text in a line edit, held a window at a time. Qt lays out and
// paints the whole text of a QLineEdit on every key, so a key typed into a
// box of 10,000 characters would cost a thousand times one typed into a
// box of 10. Once the text is much wider than the box, the line edit holds
// only the part around the caret, some box widths wide, and this class
// keeps the whole text, splices every edit into it and moves the window
// along with the caret, keeping the view where it was.
//
// Keys and clicks that reach beyond the window (Home, End, word moves,
// select all) first widen it to the whole text, so they do what they
// always do; the window narrows again once the selection is gone.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>
#include <array>
#include <cstdint>

class QKeyEvent;

namespace view {

class LineWindow {
 public:
  explicit LineWindow(QLineEdit& line);
  LineWindow(const LineWindow&) = delete;
  LineWindow& operator=(const LineWindow&) = delete;

  const QString& whole() const { return whole_; }
  // A program's write: the whole text anew, the caret at its end.
  void setWhole(const QString& text);
  // A program's write to a box no one edits, selects or reads out yet: the
  // line edit gets it only once that changes (bring), so a box that only
  // shows its text never lays it out twice. The box is repainted all the
  // same.
  void holdWhole(const QString& text);
  void bring();
  bool holding() const { return held_; }
  // The line edit's text after a user's edit; returns the whole text.
  const QString& edited(const QString& window);

  // Around the line edit's own handling of input: a key, a press and a
  // release of the mouse, and anything else that may edit, select or move
  // the caret (the focus, the context menu, a drop, the input method). The
  // window moves only between events, never from inside one the line edit
  // is still handling.
  void beforeKey(const QKeyEvent& e);
  void pressed() { dragging_ = true; }
  void released();
  void after() { fit(); }

  // Where the line edit's text starts in the whole text.
  int from() const { return from_; }

 private:
  bool windowed() const;
  void fit();
  // Puts whole_[from, tail) into the line edit with the selection (or the
  // caret, when anchor equals cursor) given in the whole text, and keeps
  // the character at the view's right edge where it stood.
  void show(int from, int tail, int anchor, int cursor);
  void widen() { show(0, int(whole_.size()), anchor(), from_ + line_.cursorPosition()); }
  int anchor() const;
  // Pixels of whole_ from `at` on, in direction dir (+1 or -1), counted up
  // to `enough`; and how many characters that takes.
  int pixels(int a, int b, int enough) const;
  int charsFor(int at, int dir, int px) const;
  // A character's advance in the line edit's font, at least a pixel; those
  // of the first 256 code points are kept.
  int advance(QChar ch) const;
  void measureWithFont() const;

  QLineEdit& line_;
  QString whole_;
  int from_ = 0;  // the window is whole_[from_, tail_)
  int tail_ = 0;
  bool dragging_ = false;
  bool held_ = false;
  mutable QFont measured_;
  mutable std::array<int16_t, 256> latin_{};
};

}  // namespace view
