#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

void Mavo::TimPlace_Timer() {
  TimB.setEnabled(false);

  for (int k = 1; k <= 22; ++k) {
    toolkit::Control& p = Player(k);
    float targetLeft = squareLeft(PlayerCol[k]);
    float targetTop = squareTop(PlayerRow[k]);
    if (p.left() < targetLeft) p.setLeft(p.left() + 15);
    if (p.left() > targetLeft) p.setLeft(p.left() - 15);
    if (p.top() < targetTop) p.setTop(p.top() + 15);
    if (p.top() > targetTop) p.setTop(p.top() - 15);
  }

  // A flight leaves the ball off the 15-twip grid; on it, the ball stops
  // inside its window instead of stepping across it for ever.
  Ball.setLeft(static_cast<int16_t>(toolkit::Int(Ball.left() / 15)) * 15);
  Ball.setTop(static_cast<int16_t>(toolkit::Int(Ball.top() / 15)) * 15);
  float BallMoved = 0;

  auto stepLeft = [&](float d) {
    Ball.setLeft(Ball.left() + d);
    BallMoved = 1.0f;
  };
  auto stepTop = [&](float d) {
    Ball.setTop(Ball.top() + d);
    BallMoved = 1.0f;
  };
  float minLeft = 7500, maxLeft = 7530, minTop = 5340, maxTop = 5370;
  if (PlaceMode == PlaceSub) {
    const toolkit::Control& h = Player(static_cast<int>(BallHolder));
    minLeft = h.left() + 300;
    maxLeft = h.left() + 600;
    minTop = h.top() + 300;
    maxTop = h.top() + 600;
  }
  if (Ball.left() < minLeft) stepLeft(15);
  if (Ball.left() > maxLeft) stepLeft(-15);
  if (Ball.top() < minTop) stepTop(15);
  if (Ball.top() > maxTop) stepTop(-15);

  ++PlaceTicks;

  if (PlaceTicks == 150 && vsAI()) FormAI();

  auto stopWalk = [this] {
    TimPlace.setEnabled(false);
    TimB.setEnabled(true);
    TimTeam.setEnabled(true);
  };
  // A token off the grid never lands; the time-out lets play go on.
  if (BallMoved == 0 && PlaceTicks > 1024) stopWalk();

  float OnTarget = 0;
  for (int k = 1; k <= 22; ++k) {
    if (Player(k).left() == squareLeft(PlayerCol[k])) OnTarget += 1;
    if (Player(k).top() == squareTop(PlayerRow[k])) OnTarget += 1;
  }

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
