#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

void Mavo::Docol(int slot) {
  // Levels of the ten preset colours, black first and white second.
  static constexpr int16_t presets[10][3] = {{1, 1, 1}, {6, 6, 6}, {1, 1, 6}, {6, 1, 1}, {1, 6, 6},
                                             {6, 6, 1}, {3, 1, 1}, {1, 3, 6}, {1, 1, 3}, {6, 3, 1}};
  for (;;) {
    int16_t lev[3];
    for (int16_t& l : lev) l = static_cast<int16_t>(toolkit::Int(Rnd() * 6));
    // Too little green and the shirt numbers drown in the dark board.
    if (lev[1] / 2 == 0) continue;

    const int t = static_cast<int>(toolkit::Int(Rnd() * 18));
    if (t <= 9)
      for (int ch = 0; ch < 3; ++ch) lev[ch] = presets[t][ch];
    int16_t col[3];
    for (int ch = 0; ch < 3; ++ch) col[ch] = static_cast<int16_t>(lev[ch] * 42);
    if (t == 0 || t == 1)
      for (int16_t& c : col) c = t == 0 ? 0 : 255;

    // A colour is told apart by its levels, so no two slots may share them.
    bool taken = false;
    for (int k = 0; k <= 3; ++k)
      if (LevR[k] == lev[0] && LevG[k] == lev[1] && LevB[k] == lev[2]) taken = true;
    if (taken) continue;

    LevR[slot] = lev[0];
    LevG[slot] = lev[1];
    LevB[slot] = lev[2];
    ColR[slot] = col[0];
    ColG[slot] = col[1];
    ColB[slot] = col[2];
    return;
  }
}

void Mavo::Rainbow() {
  for (int k = 0; k <= 3; ++k) RainB(k).setBackColor(toolkit::RGB(ColR[k], ColG[k], ColB[k]));

  struct SideSlots {
    int side, main, second, firstForm, keeper, firstSub;
  };
  static constexpr SideSlots sides[2] = {{1, 0, 1, 0, 1, 0}, {2, 3, 2, 10, 12, 2}};
  auto paint = [](toolkit::Control& c, toolkit::Color back, toolkit::Color fore) {
    c.setBackColor(back);
    c.setForeColor(fore);
  };
  for (const SideSlots& s : sides) {
    const toolkit::Color M = RainB(s.main).backColor();
    const toolkit::Color S = RainB(s.second).backColor();
    for (int k = s.firstForm; k <= s.firstForm + 4; ++k) {
      // The chosen formation wears the pair reversed.
      if (OPForm(k).value() != 0)
        paint(OPForm(k), M, S);
      else
        paint(OPForm(k), S, M);
    }
    for (int i = s.keeper + 1; i <= s.keeper + 10; ++i) {
      Player(i).setBackColor(M);
      paint(Tnum(i), M, S);
    }
    Player(s.keeper).setBackColor(S);
    paint(Tnum(s.keeper), S, M);
    paint(Poses(s.side), S, M);
    paint(Team(s.side), S, M);
    paint(Goals(s.side), M, S);
    paint(CHsub(s.firstSub), M, S);
    paint(CHsub(s.firstSub + 1), M, S);
  }
}

void Mavo::RainB_Click(int Index) {
  if (EditLock == 3) return;
  Docol(Index);
  Rainbow();
  if (RollReady == 1.0f) Cdice.setFocus();
}

}  // namespace game
