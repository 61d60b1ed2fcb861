#include "assets/pictures.h"

#include <QPixmap>
#include <array>
#include <optional>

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
      if (id >= Dice1 && id <= Dice6) return draw::die(id - Dice0, id - Dice0, false, kBrightGreen, true);
      return QImage();
  }
}

}  // namespace

const QImage& picture(int id) {
  static std::array<std::optional<QImage>, PictureCount> cache;
  static const QImage none;
  if (id <= NoPicture || id >= PictureCount) return none;
  auto& slot = cache[static_cast<size_t>(id)];
  if (!slot) slot = drawPicture(id);
  return *slot;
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
      if (img.isNull()) return QCursor(Qt::ArrowCursor);
      const QPoint hot = cursorHotSpot(c);
      return QCursor(QPixmap::fromImage(img), hot.x(), hot.y());
    }
  }
}

QIcon appIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 128}) icon.addPixmap(QPixmap::fromImage(draw::football(size)));
  return icon;
}

}  // namespace assets
