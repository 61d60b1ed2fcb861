#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

namespace {

// Shirts read 1 to 11 on each side; a substitute's 12 or 13 goes with them.
void numberShirts(Mavo& m) {
  for (int i = 1; i <= 22; ++i) m.Tnum(i).setText(toolkit::Str(i <= 11 ? i : i - 11));
}

}  // namespace

void Mavo::Form_Load() {
  TXai.setText(toolkit::CStr(Hai.value()));
  PicGame.move(5790, 5000);

  static constexpr int16_t startLevels[4][3] = {{6, 0, 0}, {6, 6, 6}, {0, 6, 6}, {0, 0, 6}};
  for (int k = 0; k <= 3; ++k) {
    LevR[k] = startLevels[k][0];
    LevG[k] = startLevels[k][1];
    LevB[k] = startLevels[k][2];
    ColR[k] = static_cast<int16_t>(LevR[k] * 42);
    ColG[k] = static_cast<int16_t>(LevG[k] * 42);
    ColB[k] = static_cast<int16_t>(LevB[k] * 42);
  }

  numberShirts(*this);
  RollReady = -1.0f;
  Rainbow();
  Ball.move(7515, 5355);
  Goal(1).move(180, 4620);
  Goal(0).move(14880, 4620);
}

void Mavo::Timi_Timer() {
  int next = SeedTicks + 1;
  if (next > 32760) next = -32760;
  SeedTicks = static_cast<int16_t>(next);
}

void Mavo::SeedRandom() {
  // Whoever seeds first stops the count for good, so the seed is taken once.
  if (!Timi.enabled()) return;
  Timi.setEnabled(false);
  rnd().seed(SeedTicks);
}

void Mavo::CDgo_Click() {
  if (Banner(0).top() < 9160) TimBan.setEnabled(true);
  ChtenFIF.setEnabled(false);
  numberShirts(*this);
  Mins = 0;
  Secs = 0;
  Goals(1).setText("0");
  Goals(2).setText("0");
  // Possession belongs to the match being played, not to the whole run.
  PossCount[1] = 0;
  PossCount[2] = 0;
  Poses(1).setText("%");
  Poses(2).setText("%");
  MatchEnd = "";
  PicGame.setVisible(false);
  for (int i = 0; i <= 3; ++i) CHsub(i).setVisible(true);
  Started = 7.0f;

  for (int iq = 1; iq <= 6; ++iq) {
    SubMinute[1][iq] = 30;
    SubMinute[2][iq] = iq == 1 ? 100 : 60;
  }

  CDgo.setEnabled(false);
  CDgo.setBackColor(backColor);
  PlaceMode = PlaceKickOff;
  KickDir = -1;
  FlashTicks = 0;
  SeedRandom();

  MatchCount = MatchCount + 1;
  if (MatchCount > 9999) MatchCount = 1;
  KickOffSide = static_cast<int16_t>(toolkit::Int(2 * Rnd()) + 1);
  if (MatchCount == 1) {
    // The first match of a run favours the left side two to one.
    KickOffSide = static_cast<int16_t>(toolkit::Int(3 * Rnd()) + 1);
    if (KickOffSide == 3) KickOffSide = 1;
  }
  KickOff(KickOffSide, true);
  SetPlay();

  RollReady = 1.0f;
  Cdice.setBackColor(toolkit::RGB(255, 255, 255));
  cdr.setEnabled(true);
  cdr.setFocus();
  ShotDir = -1;
}

void Mavo::KickOff(int side, bool atStart) {
  if (side == 1) {
    Turn = 1.0f;
    BallHolder = 9.0f;
    BallCol = 8;
    BallRow = 5;
  } else {
    Turn = 2.0f;
    BallHolder = 20.0f;
    BallCol = 9;
    BallRow = 4;
  }
  if (!vsAI()) return;
  if (side == 2) {
    ArmAI();
  } else if (!atStart) {
    TimAI.setEnabled(false);
    AIPhase = AIIdle;
  }
}

void Mavo::ArmAI() {
  AIPhase = AIRoll;
  TimAI.setInterval(Vai.value());
  TimAI.setEnabled(true);
}

}  // namespace game
