// The main window: its stored layout (MavoLayout, game/layout.cpp), the
// match state and every handler of the game. Handlers are defined in the
// file of their concern; the section comments below say which.
#pragma once

#include <cstdint>
#include <string>

#include "game/state.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"

namespace game {

// Builds every control and timer of the main window as it is stored,
// before Form_Load runs.
class MavoLayout : public toolkit::Form {
 public:
  explicit MavoLayout(toolkit::Platform& platform);
};

class Mavo : public MavoLayout, public MatchState {
 public:
  // Creates the window from its layout, wires the handlers, runs Form_Load.
  explicit Mavo(toolkit::Platform& platform);

  toolkit::Random& rnd() { return platform().random(); }
  double Rnd() { return platform().random().next(); }

  // --- controls (names and groups as laid out) -------------------------
  toolkit::Control& Grass = ctl("Grass");
  toolkit::Control& TXstart = ctl("TXstart");
  toolkit::ControlArray& Goal = group("Goal");
  toolkit::Control& Ball = ctl("Ball");
  toolkit::ControlArray& Player = group("Player");
  toolkit::ControlArray& Tnum = group("Tnum");
  toolkit::Control& Cdice = ctl("Cdice");
  toolkit::ControlArray& CDdest = group("CDdest");
  toolkit::ControlArray& Team = group("Team");
  toolkit::ControlArray& Goals = group("Goals");
  toolkit::ControlArray& Poses = group("Poses");
  toolkit::ControlArray& RainB = group("RainB");
  toolkit::ControlArray& CDcontest = group("CDcontest");
  toolkit::ControlArray& CHsub = group("CHsub");
  toolkit::Control& TXoner = ctl("TXoner");
  toolkit::Control& cdr = ctl("cdr");
  toolkit::Control& Frame2 = ctl("Frame2");
  toolkit::ControlArray& OpName = group("OpName");
  toolkit::Control& Fra1 = ctl("Fra1");
  toolkit::Control& GreyGreen = ctl("GreyGreen");
  toolkit::ControlArray& OPForm = group("OPForm");
  toolkit::Control& Fra2 = ctl("Fra2");
  toolkit::ControlArray& Text1 = group("Text1");
  toolkit::Control& CDgo = ctl("CDgo");
  toolkit::Control& TXtim = ctl("TXtim");
  toolkit::Control& Text2 = ctl("Text2");
  toolkit::Control& PicGame = ctl("PicGame");
  toolkit::ControlArray& TXgame = group("TXgame");
  toolkit::Control& FrameMode = ctl("FrameMode");
  toolkit::ControlArray& OpMode = group("OpMode");
  toolkit::Control& Hai = ctl("Hai");
  toolkit::Control& Text3 = ctl("Text3");
  toolkit::Control& TXai = ctl("TXai");
  toolkit::Control& Vai = ctl("Vai");
  toolkit::Control& Text4 = ctl("Text4");
  toolkit::Control& ChtenFIF = ctl("ChtenFIF");
  toolkit::Control& Chq = ctl("Chq");
  toolkit::Control& CDend = ctl("CDend");
  toolkit::Control& CDhelp = ctl("CDhelp");
  toolkit::Control& TXver = ctl("TXver");
  toolkit::ControlArray& Banner = group("Banner");
  toolkit::Control& Command1 = ctl("Command1");
  toolkit::Control& Lablurb = ctl("Lablurb");
  toolkit::ControlArray& Di = group("Di");
  toolkit::Control& CDhm = ctl("CDhm");

  // --- timers ------------------------------------------------------------
  toolkit::Timer& Timi = timer("Timi");
  toolkit::Timer& TimTeam = timer("TimTeam");
  toolkit::Timer& TimPlace = timer("TimPlace");
  toolkit::Timer& TimB = timer("TimB");
  toolkit::Timer& TimSc = timer("TimSc");
  toolkit::Timer& TimSub = timer("TimSub");
  toolkit::Timer& TimAI = timer("TimAI");
  toolkit::Timer& TimBan = timer("TimBan");

  // The play mode, as the option group shows it.
  bool freeMode() const { return OpMode(0).value() != 0; }
  bool mouseVsKeys() const { return OpMode(1).value() != 0; }
  bool vsAI() const { return OpMode(2).value() != 0; }

  // --- start-up and Start (game/start.cpp) ------------------------------
  void Form_Load();
  void Timi_Timer();
  void SeedRandom();
  void CDgo_Click();
  // atStart: the form "Start" uses, which leaves the computer's timer alone
  // when side 1 kicks off.
  void KickOff(int side, bool atStart = false);
  void ArmAI();

  // --- team colours (game/colours.cpp) ----------------------------------
  void Docol(int slot);
  void Rainbow();
  void RainB_Click(int Index);

  // --- dice roll (game/dice.cpp) ----------------------------------------
  void ClickDi();
  void Cdice_Click();
  void Cdice_MouseDown();
  // One throw of a die, 1..6: the roll and both dice of a 50/50 contest.
  int16_t throwDie();

  // --- kick resolution (game/kick.cpp) ----------------------------------
  void CDdest_Click(int Index);
  // Who gets a ball played to a square: the strictly nearest player, found
  // from 20 squares in (the lowest index on a tie, 0 when nobody is nearer
  // than 20), and each side's own nearest. The kick asks this, and so does
  // the computer when it foresees a kick: the two can never disagree.
  struct Reach {
    int nearest = 0, nearest1 = 0, nearest2 = 0;
    double dist = 20.0, dist1 = 20.0, dist2 = 20.0;
    // A 50/50 ball: the two sides' nearest players are exactly as near.
    bool contested() const { return dist1 == dist2; }
  };
  Reach NearestTo(double col, double row) const;

  // --- ball at the feet and in flight (game/ball.cpp) -------------------
  void TimB_Timer();
  // Between kicks: the ball wobbles at its holder's feet, who keeps his square.
  void BallAtFeet();
  // The flight's last tick: possession, then the goal or the hand-over.
  void EndKick();

  // --- line-up and formations (game/lineup.cpp) -------------------------
  void SetPlay();
  void OPForm_Click(int Index);
  // Where a token on a square stands, in twips.
  static float squareLeft(double col) { return static_cast<float>(495.0 + 900.0 * (col - 1)); }
  static float squareTop(double row) { return static_cast<float>(1935.0 + 900.0 * (row - 1)); }
  // The selected formation of a side, 0 "Varied" .. 4 "Attack".
  int formationOf(int side) const;
  // One draw of a whole number lo..hi; none when lo equals hi.
  double drawRange(int lo, int hi);
  void drawVaried(int side, bool otherSideBlocks);
  void drawFixed(int side);
  void repairClashes(int taker);

  // --- placement walk (game/walk.cpp) -----------------------------------
  void TimPlace_Timer();

  // --- match clock (game/clock.cpp) -------------------------------------
  void TikTok();
  // Full time hands "Start" and the "10/15 secs" box back to the user.
  void ReopenStart();

  // --- goal sequence (game/goal.cpp) ------------------------------------
  void TimSc_Timer();

  // --- substitutions (game/subs.cpp) ------------------------------------
  void CHsub_Click(int Index);
  void MakeSub();
  void TimSub_Timer();
  // What a box click, the "-" key and the computer all do once they accept a
  // request: use up the box, bring on its shirt and start the walk.
  void SubViaBox(int box);

  // --- computer opponent: turn driver (game/ai_turn.cpp) ----------------
  void TimAI_Timer();
  int16_t Threat();
  int16_t ThreatAI();
  int16_t Terror();
  int16_t TerrorAI();
  // Tries the substitution rules of the tick's IQ; true when one fired.
  bool SubstituteAI();

  // --- computer opponent: move choice (game/ai_move.cpp) ----------------
  void CDhm_Click();
  // Runs the move choice and presses the chosen flag.
  void ChooseAIMove();
  // How the last move choice saw each direction. Made afresh by every
  // choice and left standing after the press, so it can be looked at.
  struct AIMoveWork {
    double TargetCol[8] = {}, TargetRow[8] = {};
    int16_t NearPlayer[8] = {};
    double NearSide[8] = {};  // -1.0 side 1, +1.0 side 2, 0 a 50/50 ball
    int16_t Contested[8] = {};
    double DirBonus[8] = {};
    double DirValue[8] = {};
    double BestValue = 0;
    float Blunder = -1.0f;
  };
  AIMoveWork AIWork;
  // Values all eight directions and takes the best shown one as AIChoice.
  void ScoreAIMoves();
  // The chance of a careless kick: may swap AIChoice for a random flag.
  void AIBlunder();

  // --- computer opponent: formation choice (game/ai_form.cpp) -----------
  void FormAI();

  // --- keyboard (game/keys.cpp) -----------------------------------------
  void Form_KeyPress(int& KeyAscii);

  // --- play-mode options (game/modes.cpp) --------------------------------
  void OpMode_Click(int Index);

  // --- once-a-second housekeeping (game/housekeeping.cpp) ---------------
  void TimTeam_Timer();

  // --- match options (game/options.cpp) ---------------------------------
  void ChtenFIF_Click();
  void Chq_Click();

  // --- team names and the IQ bar (game/names.cpp) -----------------------
  void Namer(int side);
  void cdr_Click();
  void CDcontest_Click(int Index);
  void Hai_Change();
  void TXai_Click();

  // --- help and exit (game/help.cpp) ------------------------------------
  void CDhelp_Click();
  void CDend_Click();

  // --- web links (game/links.cpp), banners and blurb (game/banners.cpp) --
  void Brellow();
  void Webbit();
  void Banner_Click(int Index);
  void Command1_Click();
  void TimBan_Timer();
  void BlurbStep();   // the blurb block of the once-a-second tick
  void BlurbCount();  // its counter, later in the same tick

 private:
  void wireHandlers();
};

}  // namespace game
