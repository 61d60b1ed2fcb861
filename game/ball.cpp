#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

void Mavo::TimB_Timer() {
  if (KickDir == -1) {
    BallAtFeet();
    return;
  }
  if (Started == 0) return;

  // Positions are single precision: each step lands on the nearest float,
  // so the ball ends off the 15-twip grid until the next walk snaps it.
  Ball.move(static_cast<float>(Ball.left() + BallStepX), static_cast<float>(Ball.top() + BallStepY));
  if (ShotDir == -1) {
    toolkit::Control& runner = Player(Receiver);
    runner.move(static_cast<float>(runner.left() - RunStepX), static_cast<float>(runner.top() - RunStepY));
  }
  KickTicks -= 1;
  const double k = KickTicks;

  // After a 50/50 ball the name and score boxes lean toward each other and
  // back, 21 ticks each way, ending where they started.
  if (ContestWin > 0) {
    float shift = 0;
    if (k > 38) shift = 15;
    if (k > 16 && k < 38) shift = -15;
    if (shift != 0) {
      Team(1).setLeft(Team(1).left() + shift);
      Team(2).setLeft(Team(2).left() - shift);
      Goals(1).setLeft(Goals(1).left() + shift);
      Goals(2).setLeft(Goals(2).left() - shift);
    }
  }

  if (k < 1) EndKick();
}

void Mavo::BallAtFeet() {
  toolkit::Control& H = Player(static_cast<int>(BallHolder));
  // n is drawn only when its edge is crossed, so the draws follow the ball.
  auto n = [this] { return static_cast<int16_t>(toolkit::Int(Rnd() * 3) + 1); };
  if (Ball.top() < H.top()) JiggleY = static_cast<int16_t>(5 * n());
  if (Ball.top() > H.top() + 570) JiggleY = static_cast<int16_t>(-5 * n());
  if (Ball.left() < H.left()) JiggleX = static_cast<int16_t>(5 * n());
  if (Ball.left() > H.left() + 540) JiggleX = static_cast<int16_t>(-5 * n());
  Ball.move(Ball.left() + JiggleX, Ball.top() + JiggleY);
  const int h = static_cast<int>(BallHolder);
  H.move(squareLeft(PlayerCol[h]), squareTop(PlayerRow[h]));
}

void Mavo::EndKick() {
  PossCount[static_cast<int>(Turn)] += 1;
  for (int s = 1; s <= 2; s++) {
    const double share = toolkit::Int(100 * PossCount[s] / (PossCount[1] + PossCount[2]));
    Poses(s).setText(toolkit::Str(share) + "%");
  }

  if (ShotDir >= 0) {
    // The goal is the net's, not the kicker's: an own goal counts too.
    if (ShotDir < 4) Scorer = 1;
    if (ShotDir > 4) Scorer = 2;
    TimSc.setEnabled(true);
    Lablurb.setVisible(false);
    KickDir = -1;
    TimB.setEnabled(false);
    TikTok();
    return;
  }

  KickDir = -1;
  BallHolder = Receiver;
  const int h = static_cast<int>(BallHolder);
  PlayerCol[h] = DestCol;
  PlayerRow[h] = DestRow;
  BallCol = static_cast<int16_t>(DestCol);
  BallRow = static_cast<int16_t>(DestRow);
  RollReady = 1.0f;
  Cdice.setBackColor(toolkit::RGB(255, 255, 255));
  Cdice.setFocus();
  if (BallHolder > 11) {
    Turn = 2.0f;
    if (vsAI()) ArmAI();
  }
  if (BallHolder < 12) Turn = 1.0f;
  Rainbow();
  // Last, so that a half-time kick-off inside it overrides this hand-over.
  TikTok();
}

}  // namespace game
