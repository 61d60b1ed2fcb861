/*
 * Brings the main window to life in a fixed order. The base class builds the stored controls and
 * timers, the member references bind to them, and wireHandlers routes their events to methods
 * before Form_Load runs.
 */
#include "game/mavo.h"

namespace game {

Mavo::Mavo(toolkit::Platform& platform) : MavoLayout(platform) {
  wireHandlers();
  Form_Load();
}

// The closures hold this object's raw pointer, so the window must stay at one address once wired.
void Mavo::wireHandlers() {
  // Each group shares one handler that gets the member's index.
  auto eachOf = [](toolkit::ControlArray& g, auto handler) {
    // Index and handler are copied because the closure outlives this loop.
    for (auto& [i, c] : g.items()) c->onClick = [handler, i = i] { handler(i); };
  };

  Timi.onTick = [this] { Timi_Timer(); };
  TimTeam.onTick = [this] { TimTeam_Timer(); };
  TimPlace.onTick = [this] { TimPlace_Timer(); };
  TimB.onTick = [this] { TimB_Timer(); };
  TimSc.onTick = [this] { TimSc_Timer(); };
  TimSub.onTick = [this] { TimSub_Timer(); };
  TimAI.onTick = [this] { TimAI_Timer(); };
  TimBan.onTick = [this] { TimBan_Timer(); };

  CDgo.onClick = [this] { CDgo_Click(); };
  Cdice.onClick = [this] { Cdice_Click(); };
  Cdice.onMouseDown = [this] { Cdice_MouseDown(); };
  eachOf(CDdest, [this](int i) {
    // Directions are 0 to 7, matching the eight-entry arrays of AIMoveWork; index 8 would do
    // nothing.
    if (i <= 7) CDdest_Click(i);
  });
  eachOf(OPForm, [this](int i) { OPForm_Click(i); });
  eachOf(OpMode, [this](int i) { OpMode_Click(i); });
  eachOf(CHsub, [this](int i) { CHsub_Click(i); });
  eachOf(RainB, [this](int i) { RainB_Click(i); });
  eachOf(CDcontest, [this](int i) { CDcontest_Click(i); });
  eachOf(Banner, [this](int i) { Banner_Click(i); });
  cdr.onClick = [this] { cdr_Click(); };
  CDhm.onClick = [this] { CDhm_Click(); };
  Hai.onChange = [this] { Hai_Change(); };
  TXai.onClick = [this] { TXai_Click(); };
  ChtenFIF.onClick = [this] { ChtenFIF_Click(); };
  Chq.onClick = [this] { Chq_Click(); };
  CDhelp.onClick = [this] { CDhelp_Click(); };
  CDend.onClick = [this] { CDend_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  // By reference, so a key changed in Form_KeyPress reaches the caller.
  onKeyPress = [this](int& k) { Form_KeyPress(k); };
}

}  // namespace game
