#include "view/linewindow.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace view {

namespace {

// Shorter texts are held whole, as Qt holds them: a window pays off only
// once the text is many box widths wide.
constexpr int kLongChars = 128;

// Keys whose move or selection may end beyond the window.
bool reachesFar(const QKeyEvent& e) {
  if (e.key() == Qt::Key_Home || e.key() == Qt::Key_End) return true;
  for (auto k : {QKeySequence::SelectAll,           QKeySequence::MoveToNextWord,
                 QKeySequence::MoveToPreviousWord,  QKeySequence::SelectNextWord,
                 QKeySequence::SelectPreviousWord,  QKeySequence::MoveToStartOfLine,
                 QKeySequence::MoveToEndOfLine,     QKeySequence::SelectStartOfLine,
                 QKeySequence::SelectEndOfLine,     QKeySequence::MoveToStartOfBlock,
                 QKeySequence::MoveToEndOfBlock,    QKeySequence::SelectStartOfBlock,
                 QKeySequence::SelectEndOfBlock,    QKeySequence::MoveToStartOfDocument,
                 QKeySequence::MoveToEndOfDocument, QKeySequence::SelectStartOfDocument,
                 QKeySequence::SelectEndOfDocument, QKeySequence::DeleteStartOfWord,
                 QKeySequence::DeleteEndOfWord,     QKeySequence::DeleteEndOfLine,
                 QKeySequence::DeleteCompleteLine})
    if (e.matches(k)) return true;
  return false;
}

}  // namespace

LineWindow::LineWindow(QLineEdit& line) : line_(line) {}

bool LineWindow::windowed() const {
  return whole_.size() > kLongChars && !line_.isReadOnly() && line_.maxLength() >= 32767 &&
         line_.echoMode() == QLineEdit::Normal;
}

void LineWindow::holdWhole(const QString& text) {
  whole_ = text;
  from_ = 0;
  tail_ = int(whole_.size());
  held_ = true;
  // The line edit never sees a held text, so it asks for no repaint.
  line_.update();
}

void LineWindow::bring() {
  if (held_) setWhole(whole_);
}

void LineWindow::setWhole(const QString& text) {
  held_ = false;
  whole_ = text;
  const int n = int(whole_.size());
  tail_ = n;
  measureWithFont();
  from_ = windowed() ? n - charsFor(n, -1, std::max(line_.width(), 64) * 3 / 2) : 0;
  line_.setText(from_ == 0 ? whole_ : whole_.mid(from_));
}

const QString& LineWindow::edited(const QString& window) {
  whole_ = whole_.left(from_) + window + whole_.mid(tail_);
  tail_ = from_ + int(window.size());
  return whole_;
}

void LineWindow::beforeKey(const QKeyEvent& e) {
  if (from_ == 0 && tail_ == whole_.size()) return;
  // A box locked or limited since the last input holds all of its text;
  // a key that reaches far sees all of it.
  if (!windowed() || reachesFar(e)) widen();
}

void LineWindow::released() {
  dragging_ = false;
  fit();
}

int LineWindow::anchor() const {
  const int cursor = from_ + line_.cursorPosition();
  if (!line_.hasSelectedText()) return cursor;
  const int start = from_ + line_.selectionStart();
  return cursor == start ? start + int(line_.selectedText().size()) : start;
}

int LineWindow::advance(QChar ch) const {
  if (ch.unicode() >= latin_.size()) return std::max(1, line_.fontMetrics().horizontalAdvance(ch));
  int16_t& known = latin_[ch.unicode()];
  if (!known) known = int16_t(std::clamp(line_.fontMetrics().horizontalAdvance(ch), 1, 32767));
  return known;
}

void LineWindow::measureWithFont() const {
  if (line_.font() == measured_) return;
  measured_ = line_.font();
  latin_.fill(0);
}

int LineWindow::pixels(int a, int b, int enough) const {
  int px = 0;
  for (int i = a; i < b && px < enough; ++i) px += advance(whole_.at(i));
  return px;
}

int LineWindow::charsFor(int at, int dir, int px) const {
  const int n = int(whole_.size());
  int count = 0;
  for (int got = 0, i = dir > 0 ? at : at - 1; got < px && i >= 0 && i < n; i += dir, ++count)
    got += advance(whole_.at(i));
  return count;
}

void LineWindow::fit() {
  if (dragging_) return;
  measureWithFont();
  const int n = int(whole_.size());
  const bool whole = from_ == 0 && tail_ == n;
  const int cursor = from_ + line_.cursorPosition();
  const int anchorAt = anchor();
  if (!windowed()) {
    if (!whole) show(0, n, anchorAt, cursor);
    return;
  }
  // Select-all by the mouse, the menu or the focus selects the window:
  // the player meant the whole text.
  if (!whole && line_.hasSelectedText() && line_.selectedText().size() == line_.text().size()) {
    show(0, n, anchorAt < cursor ? 0 : n, anchorAt < cursor ? n : 0);
    return;
  }
  const int box = std::max(line_.width(), 64);
  const int lo = std::min(anchorAt, cursor), hi = std::max(anchorAt, cursor);
  // A box width of text on either side of the caret and the selection,
  // so that the view and every single step stay inside the window; and,
  // with no selection, no more than a few widths, so that a key stays cheap.
  const bool nearStart = from_ > 0 && pixels(from_, lo, box) < box;
  const bool nearTail = tail_ < n && pixels(hi, tail_, box) < box;
  const int most = box * 5 / 2;
  const bool tooWide = lo == hi && (pixels(from_, lo, most) >= most || pixels(hi, tail_, most) >= most);
  if (!nearStart && !nearTail && !tooWide) return;
  const int room = box * 3 / 2;
  show(lo - charsFor(lo, -1, room), hi + charsFor(hi, 1, room), anchorAt, cursor);
}

void LineWindow::show(int from, int tail, int anchorAt, int cursor) {
  // The character at the right edge of the view, to stand there again.
  int keep = -1;
  if (line_.isVisible()) {
    const QRect r = line_.contentsRect().marginsRemoved(line_.textMargins());
    keep = from_ + line_.cursorPositionAt(QPoint(r.right() - 1, r.center().y()));
  }
  from_ = from;
  tail_ = tail;
  line_.setText(whole_.mid(from_, tail_ - from_));
  if (keep >= 0) {
    // The line edit scrolls only when it paints, and just enough to show
    // the caret. The caret at the start takes the view to the start (twice,
    // in case it stood beyond the new text's end); then the caret at the
    // kept character brings that character to the right edge. A view that
    // lay beyond the window's end goes to the end; one before its start
    // stays at the start: from there the next paint scrolls to the caret as
    // it would have scrolled from the old view.
    line_.setCursorPosition(0);
    line_.repaint();
    line_.repaint();
    if (keep > from_) {
      line_.setCursorPosition(std::min(keep, tail_) - from_);
      line_.repaint();
    }
  }
  if (anchorAt != cursor)
    line_.setSelection(anchorAt - from_, cursor - anchorAt);
  else
    line_.setCursorPosition(cursor - from_);
}

}  // namespace view
