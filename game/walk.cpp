#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

void Mavo::TimPlace_Timer() {
  TimB.setEnabled(false);

  // Counted as the tokens step; a line-up the computer re-plans below
  // moves the targets and is counted afresh.
  float OnTarget = 0;
  for (int k = 1; k <= 22; ++k) {
    toolkit::Control& p = Player(k);
    const float targetLeft = squareLeft(PlayerCol[k]);
    const float targetTop = squareTop(PlayerRow[k]);
    // The second test sees the first one's step: a token off the grid
    // steps there and back and never lands.
    if (p.left() < targetLeft) p.setLeft(p.left() + 15);
    if (p.left() > targetLeft) p.setLeft(p.left() - 15);
    if (p.top() < targetTop) p.setTop(p.top() + 15);
    if (p.top() > targetTop) p.setTop(p.top() - 15);
    if (p.left() == targetLeft) OnTarget += 1;
    if (p.top() == targetTop) OnTarget += 1;
  }

  // A flight leaves the ball off the 15-twip grid; on it, the ball stops
  // inside its window instead of stepping across it for ever.
  float ballLeft = static_cast<int16_t>(toolkit::Int(Ball.left() / 15)) * 15;
  float ballTop = static_cast<int16_t>(toolkit::Int(Ball.top() / 15)) * 15;
  float BallMoved = 0;
  float minLeft = 7500, maxLeft = 7530, minTop = 5340, maxTop = 5370;
  if (PlaceMode == PlaceSub) {
    const toolkit::Control& h = Player(static_cast<int>(BallHolder));
    minLeft = h.left() + 300;
    maxLeft = h.left() + 600;
    minTop = h.top() + 300;
    maxTop = h.top() + 600;
  }
  auto step = [&BallMoved](float& v, float d) {
    v += d;
    BallMoved = 1.0f;
  };
  if (ballLeft < minLeft) step(ballLeft, 15);
  if (ballLeft > maxLeft) step(ballLeft, -15);
  if (ballTop < minTop) step(ballTop, 15);
  if (ballTop > maxTop) step(ballTop, -15);
  Ball.move(ballLeft, ballTop);

  ++PlaceTicks;

  if (PlaceTicks == 150 && vsAI()) {
    FormAI();
    OnTarget = 0;
    for (int k = 1; k <= 22; ++k) {
      if (Player(k).left() == squareLeft(PlayerCol[k])) OnTarget += 1;
      if (Player(k).top() == squareTop(PlayerRow[k])) OnTarget += 1;
    }
  }

  auto stopWalk = [this] {
    TimPlace.setEnabled(false);
    TimB.setEnabled(true);
    TimTeam.setEnabled(true);
  };
  // A token off the grid never lands; the time-out lets play go on.
  if (BallMoved == 0 && PlaceTicks > 1024) stopWalk();

  if (OnTarget == 44 && BallMoved == 0) {
    stopWalk();
    SubTicks = 0;
    SubOff = 0;
    BallCol = static_cast<int16_t>(PlayerCol[static_cast<int>(BallHolder)]);
    BallRow = static_cast<int16_t>(PlayerRow[static_cast<int>(BallHolder)]);
    TXstart.setVisible(false);
  }
}

}  // namespace game
