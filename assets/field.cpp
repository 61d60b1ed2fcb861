// The pitch, the ball, the goal nets and the direction flags: small
// pictures set pixel by pixel, so that a token placed by its twips lands
// exactly on its square.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/draw.h"

namespace assets::draw {

namespace {

const QRgb kGrid = qRgb(48, 96, 48);
const QRgb kDarkSquare = qRgb(48, 88, 48);
const QRgb kLightSquare = qRgb(48, 104, 48);
const QRgb kBorder = qRgb(192, 192, 192);
const QRgb kGoalMouth = qRgb(128, 128, 128);
const QRgb kChalk = qRgb(212, 208, 200);  // halfway line, goal areas, spots
const QRgb kLine = qRgb(192, 192, 192);   // circle, penalty areas, arcs
const QRgb kSmooth = qRgb(96, 149, 97);   // the one blend colour of the curves

constexpr int kPitchW = 962, kPitchH = 482;

// Marks the left half of the pitch and, through x -> 961 - x, the right.
struct Marker {
  QImage& img;
  void set(int x, int y, QRgb c) const {
    if (x < 0 || y < 0 || x >= kPitchW || y >= kPitchH) return;
    img.setPixel(x, y, c);
    img.setPixel(kPitchW - 1 - x, y, c);
  }
  void rect(int x0, int y0, int x1, int y1, QRgb c) const {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) set(x, y, c);
  }
  bool isMarking(int x, int y) const {
    const QRgb p = img.pixel(x, y);
    return p == kChalk || p == kLine || p == kBorder || p == kGoalMouth;
  }
  // A ring of width 2 about radius r, centred on a pixel grid where pixel
  // (x, y) is the point (x, y). Pixels mostly inside the ring take the
  // colour; those only grazed take the blend colour so the curve looks
  // smooth without leaving the picture's few colours.
  template <typename Keep>
  void ring(double cx, double cy, double r, QRgb c, Keep keep) const {
    const int x0 = int(std::floor(cx - r - 2)), x1 = int(std::ceil(cx + r + 2));
    const int y0 = int(std::floor(cy - r - 2)), y1 = int(std::ceil(cy + r + 2));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (x < 0 || y < 0 || x >= kPitchW || y >= kPitchH || !keep(x, y)) continue;
        // No sub-sample lies further than 0.54 from the pixel's centre, so
        // a pixel whose centre is well off the ring has none on it.
        if (std::abs(std::hypot(x - cx, y - cy) - r) > 1.6) continue;
        int in = 0;
        for (int i = 0; i < 4; ++i) {
          for (int j = 0; j < 4; ++j) {
            const double d = std::hypot(x - 0.375 + 0.25 * i - cx, y - 0.375 + 0.25 * j - cy);
            if (d >= r - 1 && d <= r + 1) ++in;
          }
        }
        if (in >= 8)
          set(x, y, c);
        else if (in >= 2 && !isMarking(x, y))
          set(x, y, kSmooth);
      }
    }
  }
  // A hollow diamond about 13 pixels across, its line two pixels wide.
  void diamond(double cx, double cy, QRgb c) const {
    for (int y = int(cy) - 8; y <= int(cy) + 8; ++y)
      for (int x = int(cx) - 8; x <= int(cx) + 8; ++x) {
        const double d = std::abs(x - cx) + std::abs(y - cy);
        if (d >= 5 && d <= 6) set(x, y, c);
      }
  }
};

}  // namespace

QImage pitch() {
  QImage img(kPitchW, kPitchH, QImage::Format_RGB32);
  img.fill(kGrid);
  for (int c = 1; c <= 16; ++c)
    for (int r = 1; r <= 8; ++r) {
      const QRgb colour = (c + r) % 2 == 0 ? kDarkSquare : kLightSquare;
      const int x0 = 2 + 60 * (c - 1), y0 = 2 + 60 * (r - 1);
      for (int y = y0; y < y0 + 58; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + x0, 58, colour);
    }
  for (int y = 0; y < kPitchH; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    if (y < 2 || y >= kPitchH - 2) std::fill_n(line, kPitchW, kBorder);
    const QRgb side = y >= 180 && y <= 301 ? kGoalMouth : kBorder;
    for (int x : {0, 1, kPitchW - 2, kPitchW - 1}) line[x] = side;
  }

  const Marker m{img};
  // Penalty area: three squares deep, its inner line on the grid line.
  m.rect(180, 91, 181, 391, kLine);
  m.rect(2, 91, 181, 92, kLine);
  m.rect(2, 390, 181, 391, kLine);
  // The arc outside it shares the centre circle's radius.
  m.ring(136.5, 240.5, 89, kLine, [](int x, int) { return x >= 182 && x < 481; });
  m.ring(480.5, 240.5, 89, kLine, [](int, int) { return true; });
  // Corner quarter circles, inside the border.
  for (int y0 : {0, kPitchH - 1}) {
    const double cy = y0 == 0 ? 0.5 : kPitchH - 1.5;
    m.ring(0.5, cy, 7, kLine, [](int x, int y) { return x >= 2 && y >= 2 && y < kPitchH - 2; });
  }
  // Goal area, one square deep.
  m.rect(60, 150, 61, 331, kChalk);
  m.rect(2, 150, 61, 151, kChalk);
  m.rect(2, 330, 61, 331, kChalk);
  m.rect(480, 0, 481, kPitchH - 1, kChalk);
  m.diamond(120.5, 240.5, kChalk);
  m.diamond(480.5, 240.5, kChalk);
  return img;
}

QImage ball() {
  constexpr int kSize = 22;
  constexpr double kCentre = 10.5, kRadius = 10.8;
  const double pi = std::numbers::pi;
  const double tiltX = -0.45, tiltY = 0.35;  // turns the patches off the viewing axis
  QImage img(kSize, kSize, QImage::Format_RGB32);
  img.fill(kGrid);
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      double r = 0, g = 0, b = 0;
      int inside = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          const double dx = (x - 0.375 + 0.25 * i - kCentre) / kRadius;
          const double dy = (y - 0.375 + 0.25 * j - kCentre) / kRadius;
          const double rr = dx * dx + dy * dy;
          if (rr > 1) continue;
          ++inside;
          const double dz = std::sqrt(1 - rr);
          // Light falls from the upper left; the lower right and the rim go grey.
          const double diffuse = std::max(0.0, (dx * lx + dy * ly + dz * lz));
          const double hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
          const double shine = std::pow(std::max(0.0, (dx * hx + dy * hy + dz * hz) / hl), 24);
          const double y1 = dy * std::cos(tiltX) - dz * std::sin(tiltX);
          const double z1 = dy * std::sin(tiltX) + dz * std::cos(tiltX);
          const double x2 = dx * std::cos(tiltY) + z1 * std::sin(tiltY);
          const double z2 = -dx * std::sin(tiltY) + z1 * std::cos(tiltY);
          const double lon = std::atan2(x2, z2) + pi, lat = std::asin(std::clamp(y1, -1.0, 1.0)) + pi / 2;
          const bool white = (int(lon / (pi / 3)) + int(lat / (pi / 4))) % 2 == 0;
          const double base = white ? 255 * (0.30 + 0.75 * diffuse) : 22 + 40 * diffuse;
          const double v = std::min(255.0, base + 200 * shine);
          r += v, g += v, b += v;
        }
      if (inside == 0) continue;
      const int outside = 16 - inside;
      auto mix = [&](double sum, int ground) { return int((sum + outside * ground) / 16 + 0.5); };
      img.setPixel(x, y, qRgb(mix(r, 48), mix(g, 96), mix(b, 48)));
    }
  // The four corners stay on the window's green.
  for (int x : {0, kSize - 1})
    for (int y : {0, kSize - 1}) img.setPixel(x, y, kGrid);
  return img;
}

QImage goalNet(bool right) {
  constexpr int kW = 20, kH = 120;
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(kGrid);
  const QRgb white = qRgb(255, 255, 255);
  // Drawn as the right goal; the left one is its mirror. The vertical
  // strands close in away from the pitch, a net seen in depth.
  auto set = [&](int x, int y, QRgb c) { img.setPixel(right ? x : kW - 1 - x, y, c); };
  for (int x : {0, 5, 10, 14, 17, 19})
    for (int y = 0; y < kH; ++y) set(x, y, white);
  for (int y = 10; y <= 109; y += 9)
    for (int x = 0; x < kW; ++x) set(x, y, white);
  for (int y : {0, 1, kH - 2, kH - 1})
    for (int x = 0; x < kW; ++x) set(x, y, white);
  // The posts, round dots at the corners facing the pitch.
  for (int y0 : {0, kH - 4})
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 4; ++dx) {
        const bool corner = (dx == 0 || dx == 3) && (dy == 0 || dy == 3);
        if (corner) continue;
        const bool centre = (dx == 1 || dx == 2) && (dy == 1 || dy == 2);
        set(dx, y0 + dy, centre ? kBorder : kGoalMouth);
      }
  return img;
}

QImage flag(bool firstPhase) {
  QImage img(30, 30, QImage::Format_RGB32);
  img.fill(kGrid);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const bool white = ((x / 6 + y / 6) % 2 == 0) == firstPhase;
      img.setPixel(3 + x, 3 + y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
  return img;
}

}  // namespace assets::draw
