#include "game/mavo.h"

namespace game {

namespace {
constexpr float TitleRest = 9160, TitleStep = 90;
constexpr float AddressRest = 10300, AddressStep = 45;

constexpr const char* BlurbGame = "Free Brellow can be played with a coin, two chessboards and a dice.";
constexpr const char* BlurbClick = "Click the banners to visit the website for more...";
}  // namespace

void Mavo::TimBan_Timer() {
  // The steps overshoot the limits (9210, 10320); Quickplay pulls both
  // banners up to the limits themselves and they stay there.
  if (Chq.value() == 1) {
    Banner(0).setTop(TitleRest);
    Banner(1).setTop(AddressRest);
  }
  if (Banner(0).top() < TitleRest) Banner(0).setTop(Banner(0).top() + TitleStep);
  if (Banner(1).top() < AddressRest) Banner(1).setTop(Banner(1).top() + AddressStep);
}

void Mavo::BlurbStep() {
  if (BlurbTick < 5) {
    Lablurb.setText(BlurbGame);
    Lablurb.setForeColor(GreyGreen.foreColor());
  }
  if (BlurbTick > 4) {
    Lablurb.setText(BlurbClick);
    Lablurb.setForeColor(toolkit::RGB(255, 255, 255));
  }
}

void Mavo::BlurbCount() {
  if (BlurbTick == 10) BlurbTick = 0;
  BlurbTick = BlurbTick + 1;
}

}  // namespace game
