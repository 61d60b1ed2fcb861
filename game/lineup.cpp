#include <array>
#include <vector>

#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

namespace {

// A square or a range of squares: columns lo..hi, rows lo..hi.
struct Span {
  int c0, c1, r0, r1;
};

constexpr Span At(int c, int r) { return {c, c, r, r}; }

// Outfield players of a side in the order they are drawn; the kick-off
// taker (9 or 20) is placed separately.
constexpr std::array<int, 9> kOrder1 = {2, 3, 4, 5, 6, 7, 8, 10, 11};
constexpr std::array<int, 9> kOrder2 = {13, 14, 15, 16, 17, 18, 19, 21, 22};

// Squares by player (in draw order) and formation: "Varied", "Norm",
// "Cup", "Defend", "Attack".
using FormTable = std::array<std::array<Span, 5>, 9>;

constexpr FormTable kSide1 = {{
    {{{3, 8, 1, 1}, At(3, 3), At(5, 3), At(3, 6), At(4, 6)}},
    {{{3, 8, 2, 2}, At(3, 6), At(5, 6), At(3, 3), At(4, 3)}},
    {{{3, 8, 3, 3}, At(5, 2), At(4, 2), {3, 8, 2, 2}, At(6, 4)}},
    {{{3, 8, 4, 4}, At(5, 7), At(4, 7), At(6, 4), {6, 9, 2, 7}}},
    {{{3, 8, 5, 5}, At(7, 3), At(6, 4), At(6, 5), At(6, 5)}},
    {{{3, 8, 6, 6}, At(7, 6), At(6, 5), {3, 8, 7, 7}, {10, 10, 2, 7}}},
    {{{3, 8, 7, 7}, {10, 10, 2, 7}, {7, 7, 2, 7}, {10, 10, 2, 7}, {8, 9, 2, 7}}},
    {{{3, 8, 8, 8}, At(11, 2), {10, 11, 2, 3}, {3, 8, 7, 7}, {8, 9, 2, 7}}},
    {{{9, 10, 2, 7}, At(11, 7), {10, 11, 6, 7}, {3, 8, 2, 2}, {11, 11, 2, 7}}},
}};

constexpr FormTable kSide2 = {{
    {{{9, 14, 1, 1}, At(14, 3), At(12, 3), At(14, 3), At(13, 3)}},
    {{{9, 14, 2, 2}, At(14, 6), At(12, 6), At(14, 6), At(13, 6)}},
    {{{9, 14, 3, 3}, At(12, 2), At(13, 2), {9, 14, 7, 7}, At(11, 4)}},
    {{{9, 14, 4, 4}, At(12, 7), At(13, 7), At(11, 5), At(11, 5)}},
    {{{9, 14, 5, 5}, At(10, 3), At(11, 4), At(11, 4), {7, 10, 2, 7}}},
    {{{9, 14, 6, 6}, At(10, 6), At(11, 5), {9, 14, 2, 2}, {7, 7, 2, 7}}},
    {{{9, 14, 7, 7}, {7, 7, 2, 7}, {10, 10, 2, 7}, {10, 10, 2, 7}, {8, 9, 2, 7}}},
    {{{9, 14, 8, 8}, At(6, 2), {6, 7, 2, 3}, {9, 14, 2, 2}, {8, 9, 2, 7}}},
    {{{7, 8, 2, 7}, At(6, 7), {6, 7, 6, 7}, {9, 14, 7, 7}, {6, 6, 2, 7}}},
}};

bool onCentre(double c, double r) { return (c == 8 || c == 9) && (r == 4 || r == 5); }

int placeInSide(int i) { return i <= 11 ? i : i - 11; }

}  // namespace

int Mavo::formationOf(int side) const {
  int first = side == 1 ? 0 : 10;
  for (int k = 0; k < 5; ++k)
    if (OPForm(first + k).value() != 0) return k;
  return 0;
}

double Mavo::drawRange(int lo, int hi) {
  if (lo == hi) return lo;
  return toolkit::Int(Rnd() * (hi - lo + 1)) + lo;
}

void Mavo::drawVaried(int side, bool otherSideBlocks) {
  const auto& order = side == 1 ? kOrder1 : kOrder2;
  const FormTable& table = side == 1 ? kSide1 : kSide2;
  const int taker = side == 1 ? 9 : 20;

  // Squares already drawn in this line-up are in the fields, and so are the
  // old squares of each player himself and of those still to come: a
  // player never gets back the square he stood on.
  std::vector<int> blockers{side == 1 ? 1 : 12};
  blockers.insert(blockers.end(), order.begin(), order.end());
  if (otherSideBlocks)
    for (int j = 13; j <= 22; ++j) blockers.push_back(j);

  for (size_t n = 0; n < order.size(); ++n) {
    // The kick-off taker's old square blocks only the first seven.
    const bool takerBlocks = n < 7;
    auto blocked = [&](double c, double r) {
      auto on = [&](int j) { return PlayerCol[j] == c && PlayerRow[j] == r; };
      if (takerBlocks && on(taker)) return true;
      for (int j : blockers)
        if (on(j)) return true;
      return false;
    };

    const Span& s = table[n][0];
    bool anyFree = false;
    for (int c = s.c0; c <= s.c1 && !anyFree; ++c)
      for (int r = s.r0; r <= s.r1 && !anyFree; ++r) anyFree = !blocked(c, r);

    double c, r;
    do {
      c = drawRange(s.c0, s.c1);
      r = drawRange(s.r0, s.r1);
      // With every candidate taken he stands on one of them all the same;
      // the clash repair then moves whoever shares his square.
    } while (anyFree && blocked(c, r));
    PlayerCol[order[n]] = c;
    PlayerRow[order[n]] = r;
  }
}

void Mavo::drawFixed(int side) {
  const auto& order = side == 1 ? kOrder1 : kOrder2;
  const FormTable& table = side == 1 ? kSide1 : kSide2;
  int form = formationOf(side);
  for (size_t n = 0; n < order.size(); ++n) {
    const Span& s = table[n][form];
    PlayerCol[order[n]] = drawRange(s.c0, s.c1);
    PlayerRow[order[n]] = drawRange(s.r0, s.r1);
  }
}

void Mavo::repairClashes(int taker) {
  for (;;) {
    int mover = 0;
    bool centre = false;
    for (int i = 1; i <= 22 && mover == 0; ++i) {
      for (int j = 1; j <= 22; ++j) {
        if (j == i) continue;
        if (i == taker && onCentre(PlayerCol[j], PlayerRow[j])) {
          mover = j;
          centre = true;
          break;
        }
        if (PlayerCol[i] == PlayerCol[j] && PlayerRow[i] == PlayerRow[j]) {
          if (i == taker)
            mover = j;
          else if (j == taker)
            mover = i;
          else if (placeInSide(i) != placeInSide(j))
            mover = placeInSide(i) > placeInSide(j) ? i : j;
          else
            mover = i > j ? i : j;
          break;
        }
      }
    }
    if (mover == 0) return;

    // One draw settles a shared square, wherever it lands; a player sent off
    // the centre redraws until clear of the centre's columns and rows.
    do {
      PlayerCol[mover] = drawRange(7, 10);
      PlayerRow[mover] = drawRange(2, 7);
    } while (centre && (PlayerCol[mover] == 8 || PlayerCol[mover] == 9 || PlayerRow[mover] == 4 ||
                        PlayerRow[mover] == 5));
  }
}

void Mavo::SetPlay() {
  PlayerCol[1] = 1;
  PlayerRow[1] = 4;
  PlayerCol[12] = 16;
  PlayerRow[12] = 5;

  bool varied1 = formationOf(1) == 0;
  bool varied2 = formationOf(2) == 0;
  if (varied1) drawVaried(1, varied2);
  if (varied2) drawVaried(2, false);
  if (!varied1) drawFixed(1);
  if (!varied2) drawFixed(2);

  int taker;
  if (Turn == 2.0f) {
    taker = 20;
    PlayerCol[9] = drawRange(5, 10);
    PlayerRow[9] = drawRange(2, 7);
    PlayerCol[20] = 9;
    PlayerRow[20] = 4;
  } else {
    taker = 9;
    PlayerCol[9] = 8;
    PlayerRow[9] = 5;
    PlayerCol[20] = drawRange(7, 12);
    PlayerRow[20] = drawRange(2, 7);
  }

  repairClashes(taker);

  PlaceTicks = 0;
  TimPlace.setEnabled(true);

  if (Chq.value() == 1 && SubTicks == 0) {
    for (int k = 1; k <= 22; ++k) {
      Player(k).setLeft(squareLeft(PlayerCol[k]));
      Player(k).setTop(squareTop(PlayerRow[k]));
      Player(k).setVisible(true);
    }
  }
}

void Mavo::OPForm_Click(int Index) {
  Rainbow();
  if (!TimPlace.enabled()) return;
  int side = Index <= 4 ? 1 : 2;
  // One re-plan per side between two rolls, so clicking through the
  // options during a walk cannot keep the players from ever arriving.
  if (FormChanged[side] == 0) SetPlay();
  FormChanged[side] = side == 1 ? 1.0f : 2.0f;
}

}  // namespace game
