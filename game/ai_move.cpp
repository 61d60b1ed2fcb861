#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

namespace {

enum class Outcome { Own, Opponent, FiftyFifty };

// Side 2 attacks the left goal: forward passes (5, 6, 7) weigh most, passes
// back towards its own goal least. A ball given away is worth next to
// nothing, a 50/50 ball a little.
constexpr double kOwnWeight[8] = {5000, 3000, 2000, 3000, 5000, 8000, 12000, 8000};
constexpr double kOpponentWeight[8] = {20, 30, 10, 30, 20, 50, 40, 50};
constexpr double kFiftyWeight[8] = {400, 300, 200, 300, 400, 600, 500, 600};

// Worth of a square in front of the left goal for a ball side 2 keeps: the
// goal mouth and the diagonals into it. A 50/50 ball there earns a tenth.
double squareBonus(double col, double row) {
  if (row == 4 || row == 5) {
    if (col < 4) return 3000;
    if (col == 4) return 5000;
    if (col == 5) return 4000;
    if (col == 6) return 3000;
    if (col == 7) return 2000;
    if (col == 8) return 1000;
    return 0;
  }
  if ((row == 3 || row == 6) && (col == 1 || col == 2)) return 3000;
  if ((row == 2 || row == 7) && (col == 2 || col == 3)) return 5000;
  if ((row == 1 || row == 8) && (col == 3 || col == 4)) return 4000;
  return 0;
}

}  // namespace

void Mavo::ScoreAIMoves() {
  AIWork = AIMoveWork{};
  AIMoveWork& w = AIWork;
  const double iq = AIIQ;

  for (int d = 0; d < 8; ++d) {
    w.TargetCol[d] = BallCol + DirColSign[d] * DistCol[d];
    w.TargetRow[d] = BallRow + DirRowSign[d] * DistRow[d];
    const double tc = w.TargetCol[d], tr = w.TargetRow[d];

    // The receiver as the kick itself will find him.
    const Reach reach = NearestTo(tc, tr);
    w.NearPlayer[d] = static_cast<int16_t>(reach.nearest);
    w.Contested[d] = reach.contested() ? 1 : 0;
    w.NearSide[d] = w.NearPlayer[d] <= 11 ? -1.0 : 1.0;
    if (w.Contested[d] == 1) w.NearSide[d] = 0;
    const Outcome outcome = w.Contested[d] == 1 ? Outcome::FiftyFifty
                            : w.NearSide[d] > 0 ? Outcome::Own
                                                : Outcome::Opponent;

    double weight = outcome == Outcome::Own        ? kOwnWeight[d]
                    : outcome == Outcome::Opponent ? kOpponentWeight[d]
                                                   : kFiftyWeight[d];
    const bool wing = ((d == 0 && tr == 7) || (d == 4 && tr == 2)) && tc < 4;
    if (outcome == Outcome::Own && wing && iq >= 4) weight = 10000;
    if (outcome == Outcome::FiftyFifty && wing) weight = 800;
    // A safe ball back into the own goal mouth: the cleverer the computer,
    // the less it likes to retreat.
    if (outcome == Outcome::Own && d >= 1 && d <= 3 && tc > 10 && (tr == 4 || tr == 5))
      weight = 2200 - 150 * iq;
    w.DirValue[d] = weight;
    if (GoalFlag[d] == 1 && d >= 5) w.DirValue[d] = 1000000;
    if (GoalFlag[d] == 1 && d >= 1 && d <= 3) w.DirValue[d] = 1;

    if (outcome == Outcome::Own) w.DirBonus[d] = squareBonus(tc, tr) * iq;
    if (outcome == Outcome::FiftyFifty) w.DirBonus[d] = squareBonus(tc, tr) / 10 * iq;

    // Late in a match that is not won, the computer pushes forward.
    if (Mins > 50 && w.DirBonus[d] > 0) {
      const double timePressure = (Mins - 40) * 250;
      double k = 0;
      if (GoalDiff < 0) k = outcome == Outcome::Own ? 4 : 2;
      if (GoalDiff == 0) k = outcome == Outcome::Own ? 3 : 1;
      w.DirBonus[d] += timePressure * k;
    }
  }

  for (int d = 0; d < 8; ++d) {
    if (!CDdest(d).visible()) continue;
    w.DirValue[d] += w.DirBonus[d];
    // A clever computer judges its options closely, a weak one wildly.
    double randomFactor;
    if (iq == 6) {
      randomFactor = toolkit::Int(20 * Rnd()) + 80;
    } else if (iq == 5) {
      randomFactor = toolkit::Int(50 * Rnd()) + 50;
    } else if (iq == 4) {
      randomFactor = toolkit::Int(67 * Rnd()) + 33;
    } else if (iq == 3) {
      randomFactor = toolkit::Int(93 * Rnd()) + 7;
    } else if (iq == 2) {
      randomFactor = toolkit::Int(99 * Rnd()) + 1;
    } else {
      randomFactor = 99 * Rnd();
    }
    w.DirValue[d] = w.DirValue[d] * (randomFactor / 100);
  }

  AIChoice = -1.0f;
  w.BestValue = 0;
  for (int d = 0; d < 8; ++d) {
    if (!CDdest(d).visible()) {
      w.DirValue[d] = 0;
    } else if (w.BestValue == 0 || w.DirValue[d] > w.BestValue) {
      AIChoice = static_cast<float>(d);
      w.BestValue = w.DirValue[d];
    }
  }
}

void Mavo::AIBlunder() {
  struct Test {
    double iq;
    int n;
  };
  static constexpr Test kTests[] = {{5, 50}, {4, 24}, {3, 18}, {2, 12}, {1, 6}};
  // Every test draws, whatever the IQ, so the sequence of draws does not
  // depend on it.
  float& blunder = AIWork.Blunder;
  blunder = -1.0f;
  for (const Test& t : kTests) {
    const double drawn = toolkit::Int(t.n * Rnd());
    if (AIIQ == t.iq && drawn == 0) blunder = static_cast<float>(toolkit::Int(8 * Rnd()));
  }
  // A careless kick goes only to a shown flag and never to one worth a shot
  // at goal; the worth of the choice it replaces is not weighed, so even a
  // chosen shot can be thrown away.
  if (blunder >= 0) {
    const int d = static_cast<int>(blunder);
    if (CDdest(d).visible() && AIWork.DirValue[d] < 50000) AIChoice = blunder;
  }
}

void Mavo::ChooseAIMove() {
  ScoreAIMoves();
  ClickSource = ClickByAI;
  AIBlunder();
  CDhm.setText(toolkit::CStr(AIChoice));
  // Without a shown flag there is nothing to kick to; the next tick tries
  // again rather than pressing a flag that does not exist.
  if (AIChoice < 0) return;
  CDdest(static_cast<int>(AIChoice)).press();
}

void Mavo::CDhm_Click() {
  if (AIChoice >= 0 && AIChoice <= 7) CDdest(static_cast<int>(AIChoice)).press();
}

}  // namespace game
