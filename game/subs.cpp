#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

void Mavo::CHsub_Click(int Index) {
  // Both unticks come first, so every click leaves the box and Quickplay
  // unticked whether or not it is accepted.
  CHsub(Index).setValue(0);
  Chq.setValue(0);
  if (Started == 0) return;
  // TimSub runs from the request on, SubTicks rises only at the walk's first
  // tick: both must refuse, or a second request in between would start a
  // second substitution over the first.
  if (SubTicks > 0 || TimSub.enabled()) return;
  CDcontest(1).setPicture(Di(7).picture());
  CDcontest(2).setPicture(Di(7).picture());
  if (TimPlace.enabled()) return;
  // Before the side test: after the roll any visible box warns.
  if (RollReady == -1.0f) {
    TXoner.setVisible(true);
    return;
  }
  if (!MatchEnd.empty()) return;
  if (Turn == 1.0f && (Index == 2 || Index == 3)) return;
  if (Turn == 2.0f && (Index == 0 || Index == 1)) return;
  SubViaBox(Index);
}

void Mavo::SubViaBox(int box) {
  SubNum = (box == 0 || box == 3) ? 12.0f : 13.0f;
  CHsub(box).setVisible(false);
  MakeSub();
  TimSub.setEnabled(true);
}

void Mavo::MakeSub() {
  // The keeper is outside the draw, and the holder is drawn again, so the
  // side never loses its keeper or the ball.
  do {
    if (Turn == 1.0f)
      SubOff = static_cast<float>(toolkit::Int(Rnd() * 10) + 2);
    else
      SubOff = static_cast<float>(toolkit::Int(Rnd() * 10) + 13);
  } while (SubOff == BallHolder);

  const bool side1 = SubOff < 12;
  const toolkit::Color main = RainB(side1 ? 0 : 3).backColor();
  Player(0).setBackColor(main);
  Tnum(0).setForeColor(RainB(side1 ? 1 : 2).backColor());
  Tnum(0).setBackColor(main);
  PlaceMode = PlaceSub;
  Tnum(0).setText(toolkit::CStr(SubNum));
  Player(0).setTop(960);
  Player(0).setLeft(7200);
  Player(0).setVisible(true);
  FormAI();
}

void Mavo::TimSub_Timer() {
  SubTicks = static_cast<int16_t>(SubTicks + 1);
  toolkit::Control& off = Player(static_cast<int>(SubOff));
  if (SubTicks < 300) {
    // The outgoing player heads for the halfway line above the pitch on
    // both axes, stopping on each where it arrives; the substitute comes on.
    if (off.top() > 960) off.setTop(off.top() - 15);
    if (off.left() > 7200) off.setLeft(off.left() - 15);
    if (off.left() < 7200) off.setLeft(off.left() + 15);
    Player(0).setTop(Player(0).top() + 15);
    return;
  }
  TimSub.setEnabled(false);
  // The outgoing token becomes the substitute: it takes his place and shirt.
  off.setTop(Player(0).top());
  off.setLeft(Player(0).left());
  Player(0).setVisible(false);
  Tnum(static_cast<int>(SubOff)).setText(toolkit::CStr(SubNum));
  FormAI();
  SetPlay();
}

}  // namespace game
