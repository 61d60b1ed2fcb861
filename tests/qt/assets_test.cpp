/*
 * Checks the drawn pictures, cursors and application icon against exact sizes, coordinates and
 * colours. Picture tests fetch an image by id and read pixels mostly through one helper that
 * ignores transparency, while the cursor and icon tests read alpha from the image itself. Expected
 * pitch positions come from a 60-pixel raster: two pixels of line, then 58 of square. The tests
 * share nothing but the colour constants. Long pixel scans use ASSERT to stop at the first
 * mismatch, and short lists use EXPECT to report each one.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "assets/pictures.h"

namespace {

// Also the ground behind the nets, flags and banners. The two square colours differ from it by 8
// in the green channel alone, so a comparison with any tolerance could confuse them.
const QRgb kGrid = qRgb(48, 96, 48);
const QRgb kDark = qRgb(48, 88, 48);
const QRgb kLight = qRgb(48, 104, 48);
const QRgb kBorder = qRgb(192, 192, 192);
const QRgb kMouth = qRgb(128, 128, 128);
const QRgb kChalk = qRgb(212, 208, 200);
const QRgb kSmooth = qRgb(96, 149, 97);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// Forces alpha to opaque because qRgb builds opaque values; without it a pixel of the right colour
// but different alpha would compare unequal. A wrong alpha therefore goes unnoticed here.
QRgb at(int id, int x, int y) { return assets::picture(id).pixel(x, y) | 0xff000000u; }

TEST(Pictures, EachHasItsStatedSize) {
  struct Case {
    int id, w, h;
  };
  std::vector<Case> cases{{assets::Pitch, 962, 482},
                          {assets::Ball, 22, 22},
                          {assets::GoalRight, 20, 120},
                          {assets::GoalLeft, 20, 120},
                          {assets::Flag1, 30, 30},
                          {assets::Flag2, 30, 30},
                          {assets::DiceStart, 78, 60},
                          {assets::BannerTitle, 757, 64},
                          {assets::BannerWeb, 1000, 64},
                          {assets::AdvertZelvane, 518, 448},
                          {assets::AdvertSimulator, 700, 480},
                          {assets::Icon, 32, 32}};
  for (int n = 0; n <= 7; ++n) cases.push_back({assets::dicePicture(n), 78, 60});
  for (const Case& c : cases) {
    const QImage& img = assets::picture(c.id);
    EXPECT_EQ(img.size(), QSize(c.w, c.h)) << "picture " << c.id;
    // Compares addresses, not contents: a second request must hand out the same stored image, so
    // callers can hold the reference.
    EXPECT_EQ(&img, &assets::picture(c.id)) << "picture " << c.id << " is drawn once";
  }
  // Ids that name no picture, whether at the end of the range or negative, must give a null image.
  EXPECT_TRUE(assets::picture(assets::NoPicture).isNull());
  EXPECT_TRUE(assets::picture(assets::PictureCount).isNull());
  EXPECT_TRUE(assets::picture(-3).isNull());
}

TEST(Pitch, SquaresTakeTheirColourByParity) {
  // Squares clear of every marking, covering both halves and all rows.
  const std::pair<int, int> squares[] = {{2, 1},  {5, 1},  {7, 1}, {15, 1}, {13, 2},
                                         {12, 3}, {11, 4}, {5, 5}, {14, 6}, {9, 8}};
  for (auto [c, r] : squares) {
    // Columns and rows count from 1. Square (5, 1) sums to 6, so it is dark; (2, 1) sums to 3, so
    // it is light.
    const QRgb want = (c + r) % 2 == 0 ? kDark : kLight;
    // The 2 skips the line at the square's left or top. Column 2 starts at 2 + 60 = 62 and its 58
    // pixels end at 119, just before the line at 120 and 121.
    const int x0 = 2 + 60 * (c - 1), y0 = 2 + 60 * (r - 1);
    for (int y = y0; y < y0 + 58; ++y)
      for (int x = x0; x < x0 + 58; ++x)
        ASSERT_EQ(at(assets::Pitch, x, y), want) << c << "," << r << " at " << x << "," << y;
  }
}

TEST(Pitch, GridLinesAreTwoPixelsWide) {
  // Row 30 runs through the middle of the top squares, clear of horizontal lines. At k = 8 the
  // columns are 480 and 481, where the halfway line covers the grid.
  for (int k = 1; k <= 15; ++k)
    for (int x : {60 * k, 60 * k + 1})
      EXPECT_EQ(at(assets::Pitch, x, 30), k == 8 ? kChalk : kGrid) << "x " << x;
  for (int k = 1; k <= 7; ++k)
    for (int y : {60 * k, 60 * k + 1}) EXPECT_EQ(at(assets::Pitch, 270, y), kGrid) << "y " << y;
}

TEST(Pitch, BorderIsGreyWithDarkerGoalMouths) {
  for (int y = 0; y < 482; ++y) {
    // The mouth spans 122 rows: the two middle squares with the line between them, plus the grid
    // lines at 180 and 300.
    const QRgb want = y >= 180 && y <= 301 ? kMouth : kBorder;
    for (int x : {0, 1, 960, 961}) ASSERT_EQ(at(assets::Pitch, x, y), want) << x << "," << y;
  }
  for (int x = 0; x < 962; ++x) {
    if (x == 480 || x == 481) continue;  // the halfway line runs the full height
    for (int y : {0, 1, 480, 481}) ASSERT_EQ(at(assets::Pitch, x, y), kBorder) << x << "," << y;
  }
  // One pixel further in the border must have ended, which fixes its width at two.
  EXPECT_NE(at(assets::Pitch, 2, 100), kBorder);
  EXPECT_NE(at(assets::Pitch, 100, 2), kBorder);
}

TEST(Pitch, MarkingsLieWhereDescribed) {
  for (int y = 0; y < 482; ++y)
    for (int x : {480, 481}) ASSERT_EQ(at(assets::Pitch, x, y), kChalk) << "halfway " << x << "," << y;
  struct Point {
    int x, y;
    QRgb colour;
  };
  // Left and right points mirror by x to 961 - x, so 180 pairs with 781 and 115 with 846. At (120,
  // 240) the grid colour must show between the spot's chalk at 115 and 126.
  const Point points[] = {
      {479, 30, kLight},   {482, 30, kDark},  // beside the halfway line
      {180, 240, kBorder}, {181, 100, kBorder}, {780, 240, kBorder}, {781, 380, kBorder},  // penalty areas
      {100, 91, kBorder},  {100, 92, kBorder},  {100, 391, kBorder}, {860, 390, kBorder},
      {60, 240, kChalk},   {61, 160, kChalk},   {900, 240, kChalk},  {901, 320, kChalk},  // goal areas
      {30, 150, kChalk},   {30, 331, kChalk},   {930, 151, kChalk},  {930, 330, kChalk},
      {115, 240, kChalk},  {126, 241, kChalk},  {120, 240, kGrid},   {846, 240, kChalk},  // penalty spots
      {475, 240, kChalk},  {486, 241, kChalk},                                            // centre spot
  };
  for (const Point& p : points) EXPECT_EQ(at(assets::Pitch, p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST(Pitch, CurvesAreSmoothedWithinThePitchColours) {
  const QSet<QRgb> allowed{kGrid, kDark, kLight, kBorder, kMouth, kChalk, kSmooth};
  QSet<QRgb> seen;
  const QImage& img = assets::picture(assets::Pitch);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y) | 0xff000000u);
  // Equality works both ways: a stray blended shade fails, and so does a listed colour that
  // appears nowhere.
  EXPECT_EQ(seen, allowed);
  // The centre circle crosses the middle row about 89 pixels out on both sides.
  for (int x : {391, 392, 569, 570}) EXPECT_EQ(at(assets::Pitch, x, 240), kBorder) << x;
  // The penalty arc reaches x 226 (and its mirror) at mid-height.
  EXPECT_EQ(at(assets::Pitch, 225, 240), kBorder);
  EXPECT_EQ(at(assets::Pitch, 961 - 225, 240), kBorder);
  // Bounds the arc from the other side, so a thicker or displaced curve fails.
  EXPECT_NE(at(assets::Pitch, 228, 240), kBorder);
}

TEST(GoalNets, StrandsLieWhereDescribed) {
  struct Case {
    int id;
    QSet<int> columns;
    int clearColumn;
  };
  // The left net is the right one mirrored by x to 19 - x: column 5 becomes 14, and clear column 7
  // becomes 12.
  const Case cases[] = {{assets::GoalRight, {0, 5, 10, 14, 17, 19}, 7},
                        {assets::GoalLeft, {0, 2, 5, 9, 14, 19}, 12}};
  QSet<int> rows{0, 1, 118, 119};
  // Gives twelve rows, 10, 19 and so on to 109. Row 50, used below for the columns, falls between
  // 46 and 55, so only upright strands are white there.
  for (int y = 10; y <= 109; y += 9) rows.insert(y);
  for (const Case& c : cases) {
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(at(c.id, x, 50), c.columns.contains(x) ? kWhite : kGrid) << c.id << " x " << x;
    for (int y = 0; y < 120; ++y)
      EXPECT_EQ(at(c.id, c.clearColumn, y), rows.contains(y) ? kWhite : kGrid) << c.id << " y " << y;
  }
  // The posts stand at the corners facing the pitch: left on the right goal.
  for (int y : {1, 118}) {
    EXPECT_EQ(at(assets::GoalRight, 1, y), kBorder);
    EXPECT_EQ(at(assets::GoalRight, 0, y), kMouth);
    EXPECT_EQ(at(assets::GoalLeft, 18, y), kBorder);
    EXPECT_EQ(at(assets::GoalLeft, 19, y), kMouth);
    // The far side has no post, so the strand stays white.
    EXPECT_EQ(at(assets::GoalRight, 18, y), kWhite);
  }
}

TEST(Flags, PhasesSwapTheChequer) {
  struct Case {
    int id;
    QRgb topLeft, next;
  };
  // The samples fit six-pixel squares starting at 3: 3 and 8 share a square, 9 begins the next,
  // and 26 ends the fourth. Row 2 and column 27 lie just outside the chequer.
  for (const Case& c : {Case{assets::Flag1, kWhite, kBlack}, Case{assets::Flag2, kBlack, kWhite}}) {
    EXPECT_EQ(at(c.id, 3, 3), c.topLeft);
    EXPECT_EQ(at(c.id, 8, 8), c.topLeft);
    EXPECT_EQ(at(c.id, 9, 3), c.next);
    EXPECT_EQ(at(c.id, 26, 26), c.topLeft);
    for (int i = 0; i < 30; ++i) {
      EXPECT_EQ(at(c.id, i, 2), kGrid);
      EXPECT_EQ(at(c.id, 27, i), kGrid);
    }
  }
}

TEST(Dice, GroundsFramesAndDistinctFaces) {
  struct Case {
    int id;
    QRgb corner, inside;
  };
  const QRgb bright = qRgb(0, 255, 0), frame = qRgb(0, 128, 0);
  std::vector<Case> cases{
      {assets::Dice0, bright, bright}, {assets::Dice7, kGrid, kGrid}, {assets::DiceStart, frame, bright}};
  for (int n = 1; n <= 6; ++n) cases.push_back({assets::dicePicture(n), frame, bright});
  for (const Case& c : cases) {
    // Two opposite corners and a point on the top and left edges; (1, 1) then shows that a frame
    // is one pixel thick.
    for (auto [x, y] : {std::pair{0, 0}, {77, 59}, {40, 0}, {0, 30}})
      EXPECT_EQ(at(c.id, x, y), c.corner) << c.id;
    EXPECT_EQ(at(c.id, 1, 1), c.inside) << c.id;
  }
  // Compares each pair once. Faces 0 and 7 are left out, but the ground colours checked above
  // already differ.
  for (int a = 0; a <= 7; ++a)
    for (int b = a + 1; b <= 7; ++b)
      if (!(a == 0 && b == 7)) {
        EXPECT_NE(assets::picture(assets::dicePicture(a)), assets::picture(assets::dicePicture(b)))
            << a << " " << b;
      }
  EXPECT_NE(assets::picture(assets::DiceStart), assets::picture(assets::Dice0));
}

TEST(Banners, LetteringInTheirColoursOnTheWindowGreen) {
  struct Case {
    int id;
    bool (*inColour)(QColor);
  };
  // Ranges accept a spread of shades, yet the ground's green of 96 fails both limits, so only
  // lettering is counted.
  const Case cases[] = {
      {assets::BannerTitle, [](QColor c) { return c.green() > 200 && c.red() < 100 && c.blue() < 100; }},
      {assets::BannerWeb, [](QColor c) { return c.green() > 190 && c.red() > 140 && c.blue() < 80; }},
  };
  for (const Case& c : cases) {
    const QImage& img = assets::picture(c.id);
    EXPECT_EQ(at(c.id, 0, 0), kGrid);
    EXPECT_EQ(at(c.id, img.width() - 1, img.height() - 1), kGrid);
    int coloured = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) coloured += c.inColour(img.pixelColor(x, y));
    EXPECT_GT(coloured, 800) << c.id;
  }
}

TEST(Cursors, CustomShapesAreDrawnTheRestAreStandard) {
  using toolkit::Cursor;
  for (Cursor c : {Cursor::Arrow3D, Cursor::Globe, Cursor::Target, Cursor::Eye, Cursor::Football}) {
    const QImage img = assets::cursorImage(c);
    // Must hold before the fixed corner reads below, which would otherwise fall outside a smaller
    // image.
    ASSERT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(img.pixel(0, 31)), 0);
    EXPECT_EQ(qAlpha(img.pixel(31, 31)), 0);
    const QPoint hot = assets::cursorHotSpot(c);
    EXPECT_TRUE(img.rect().contains(hot));
    EXPECT_GT(qAlpha(img.pixel(hot)), 128) << "the hot spot lies on the drawing";
    const QCursor cur = assets::cursor(c);
    EXPECT_EQ(cur.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cur.hotSpot(), hot);
  }
  const std::pair<Cursor, Qt::CursorShape> standard[] = {
      {Cursor::Default, Qt::ArrowCursor},           {Cursor::NoDrop, Qt::ForbiddenCursor},
      {Cursor::ArrowQuestion, Qt::WhatsThisCursor}, {Cursor::ArrowHourglass, Qt::BusyCursor},
      {Cursor::SizeAll, Qt::SizeAllCursor},         {Cursor::SizeWE, Qt::SizeHorCursor}};
  for (auto [c, shape] : standard) {
    EXPECT_EQ(assets::cursor(c).shape(), shape);
    // A null image marks a cursor that has no drawing of its own and uses Qt's shape.
    EXPECT_TRUE(assets::cursorImage(c).isNull());
  }
}

TEST(Icon, FootballAtEachSizeOnATransparentGround) {
  const QIcon icon = assets::appIcon();
  for (int size : {16, 32, 48, 128}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const QImage img = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    // QIcon may return a smaller pixmap than requested, so this also guards the corner reads.
    ASSERT_EQ(img.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << size;
    EXPECT_EQ(qAlpha(img.pixel(size - 1, size - 1)), 0) << size;
    EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255) << size;
  }
  const QImage& ball = assets::picture(assets::Icon);
  int bluish = 0, whitish = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QColor c = ball.pixelColor(x, y);
      // Skips the partly transparent rim, whose colours would blur the two counts.
      if (c.alpha() < 255) continue;
      // Each comparison adds 0 or 1. Pure white counts only as whitish, since its blue does not
      // exceed its red by 50.
      bluish += c.blue() > c.red() + 50;
      whitish += c.red() > 180 && c.blue() > 180;
    }
  EXPECT_GT(bluish, 30);
  EXPECT_GT(whitish, bluish);
}

}  // namespace
