/*
 * Turns picture ids and cursor shapes into images, drawing them early on other threads where it
 * can. One shared set of slots links the two sides: drawAhead and drawTheRest start slots, while
 * picture, cursorImage and appIcon fetch from the same slots and hand over the drawing function
 * again, so a request does not rely on an early start. Until a QGuiApplication exists, only the
 * pixel-set pictures and the icon sizes are started. finishDrawing then goes through every slot.
 */
#include "assets/pictures.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QThreadPool>
#include <array>
#include <optional>

#include "assets/ahead.h"
#include "assets/draw.h"

namespace assets {

namespace {

const QColor kBrightGreen(0, 255, 0);
const QColor kWindowGreen(48, 96, 48);

QImage drawPicture(int id) {
  switch (id) {
    case Pitch:
      return draw::pitch();
    case Ball:
      return draw::ball();
    case GoalRight:
      return draw::goalNet(true);
    case GoalLeft:
      return draw::goalNet(false);
    case Flag1:
      return draw::flag(true);
    case Flag2:
      return draw::flag(false);
    case Dice0:
      return draw::die(0, 0, true, kBrightGreen, false);
    case Dice7:
      return draw::die(0, 0, true, kWindowGreen, false);
    case DiceStart:
      return draw::die(0, 0, false, kBrightGreen, true);
    case BannerTitle:
      return draw::titleBanner();
    case BannerWeb:
      return draw::webBanner();
    case AdvertZelvane:
      return draw::zelvaneAdvert();
    case AdvertSimulator:
      return draw::simulatorAdvert();
    case Icon:
      return draw::football(32);
    default:
      // The offset from Dice0 serves as both pip count and pose: Dice3 - Dice0 is 3, so three pips
      // in pose 3. This needs the dice ids to stay consecutive.
      if (id >= Dice1 && id <= Dice6) return draw::die(id - Dice0, id - Dice0, false, kBrightGreen, true);
      return QImage();
  }
}

// Set pixel by pixel, with no painter: these may be drawn while the
// toolkit itself is still starting.
bool plain(int id) {
  // A picture drawn with a painter must stay off this list, or startPicture would start it before
  // the application exists.
  return id == Pitch || id == Ball || id == GoalRight || id == GoalLeft || id == Flag1 || id == Flag2 ||
         id == Icon;
}

// A bare QCoreApplication does not count, and with no application at all the cast of null gives
// null, hence false.
bool toolkitUp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

constexpr std::array<int, 4> kIconSizes{16, 32, 48, 128};
constexpr std::array<toolkit::Cursor, 4> kDrawnCursors{toolkit::Cursor::Arrow3D, toolkit::Cursor::Globe,
                                                       toolkit::Cursor::Target, toolkit::Cursor::Eye};

// Kept to the end of the program, past any drawing still running.
struct Drawings {
  // Indexed by PictureId, so slot 0 (NoPicture) is never started; the other two arrays follow the
  // order of kIconSizes and kDrawnCursors.
  std::array<Drawing, PictureCount> pictures;
  std::array<Drawing, kIconSizes.size()> icon;
  std::array<Drawing, kDrawnCursors.size()> cursors;
};
Drawings& drawings() {
  static auto* d = new Drawings;
  return *d;
}

// The icon's 32-pixel ball is the Icon picture itself.
QImage drawIcon(size_t i) {
  // Goes to the shared slot rather than through picture(), whose cache has no lock and belongs to
  // the GUI thread, while this may run on a pool thread.
  if (kIconSizes[i] == 32) return drawings().pictures[Icon].get([] { return drawPicture(Icon); });
  return draw::football(kIconSizes[i]);
}

// Expects an id from 1 to PictureCount - 1, as it does not check the range. A picture skipped here
// is left to a later call or to picture().
void startPicture(int id) {
  if (!plain(id) && !toolkitUp()) return;
  drawings().pictures[size_t(id)].start([id] { return drawPicture(id); });
}

}  // namespace

// The reference stays good for the rest of the run, since a filled slot of the fixed array is
// never replaced. The optional tells a picture not yet asked for from one that came out null.
const QImage& picture(int id) {
  static std::array<std::optional<QImage>, PictureCount> cache;
  static const QImage none;
  if (id <= NoPicture || id >= PictureCount) return none;
  auto& slot = cache[static_cast<size_t>(id)];
  if (!slot) slot = drawings().pictures[size_t(id)].get([id] { return drawPicture(id); });
  return *slot;
}

void drawAhead() {
  static bool roomMade = false;
  if (!roomMade) {
    // The pool also runs the painter's own parallel fills of the window;
    // it grows by a dozen threads, so that those never wait long behind
    // the pictures.
    QThreadPool* pool = QThreadPool::globalInstance();
    // Grown once although the function may run again: a limit of 8 becomes 20, and without the
    // flag a second call would make it 32.
    pool->setMaxThreadCount(pool->maxThreadCount() + 12);
    roomMade = true;
  }
  // The slowest first.
  for (int id : {BannerWeb, BannerTitle}) startPicture(id);
  // Index 3 is the 128-pixel ball, the largest size.
  drawings().icon[3].start([] { return drawIcon(3); });
  for (int id : {Pitch, Icon, DiceStart, Dice7, Ball, GoalRight, GoalLeft}) startPicture(id);
  // The 48 and 16-pixel sizes; index 1 is left out because it is the Icon picture, already started
  // above.
  for (size_t i : {size_t(2), size_t(0)}) drawings().icon[i].start([i] { return drawIcon(i); });
  if (!toolkitUp()) return;
  for (size_t i = 0; i < kDrawnCursors.size(); ++i)
    drawings().cursors[i].start([c = kDrawnCursors[i]] { return draw::cursorShape(c); });
}

void drawTheRest() {
  for (int id = NoPicture + 1; id < PictureCount; ++id) startPicture(id);
}

void finishDrawing() {
  Drawings& d = drawings();
  for (Drawing& p : d.pictures) p.finish();
  for (Drawing& p : d.icon) p.finish();
  for (Drawing& p : d.cursors) p.finish();
}

QImage cursorImage(toolkit::Cursor c) {
  if (c == toolkit::Cursor::Football) return picture(Icon);
  for (size_t i = 0; i < kDrawnCursors.size(); ++i)
    if (kDrawnCursors[i] == c) return drawings().cursors[i].get([c] { return draw::cursorShape(c); });
  return QImage();
}

QCursor cursor(toolkit::Cursor c) {
  using toolkit::Cursor;
  switch (c) {
    case Cursor::NoDrop:
      return QCursor(Qt::ForbiddenCursor);
    case Cursor::ArrowQuestion:
      return QCursor(Qt::WhatsThisCursor);
    case Cursor::ArrowHourglass:
      return QCursor(Qt::BusyCursor);
    case Cursor::SizeAll:
      return QCursor(Qt::SizeAllCursor);
    case Cursor::SizeWE:
      return QCursor(Qt::SizeHorCursor);
    case Cursor::Cross:
      return QCursor(Qt::CrossCursor);
    case Cursor::UpArrow:
      return QCursor(Qt::UpArrowCursor);
    case Cursor::Default:
      return QCursor(Qt::ArrowCursor);
    default: {
      const QImage img = cursorImage(c);
      // A shape with neither a case above nor a drawing of its own falls back to the plain arrow.
      if (img.isNull()) return QCursor(Qt::ArrowCursor);
      const QPoint hot = cursorHotSpot(c);
      return QCursor(QPixmap::fromImage(img), hot.x(), hot.y());
    }
  }
}

QIcon appIcon() {
  QIcon icon;
  // Building pixmaps needs the QGuiApplication, even though the images themselves can be drawn
  // before it.
  for (size_t i = 0; i < kIconSizes.size(); ++i)
    icon.addPixmap(QPixmap::fromImage(drawings().icon[i].get([i] { return drawIcon(i); })));
  return icon;
}

}  // namespace assets
