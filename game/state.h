// The match state: every field the game's procedures share, with the types
// and index ranges the rules are written with. Element 0 of an array that
// counts from 1 is still there and stays 0.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Named values of the whole-number markers held in floating-point fields.
inline constexpr float AIIdle = 0, AIRoll = 1.0f, AIChoose = 2.0f;
inline constexpr float ClickByKeys = 77.0f, ClickByAI = 33.0f;
inline constexpr float PlaceKickOff = 34.0f, PlaceSub = 23.0f;

// Which way a kick in direction 0..7 (clockwise from up) moves along the
// columns and along the rows; rows count downward.
inline constexpr int DirColSign[8] = {0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr int DirRowSign[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

struct MatchState {
  // Match control.
  float Started = 0;
  int32_t MatchCount = 0;
  int16_t KickOffSide = 0;
  float Turn = 0;
  float BallHolder = 0;
  int16_t BallCol = 0, BallRow = 0;
  float RollReady = 0;
  std::string MatchEnd;
  int16_t SeedTicks = 0;
  int16_t SubMinute[3][7] = {};

  // Dice roll and offered directions.
  int16_t DiceVal = 0;
  int16_t DistCol[9] = {};
  int16_t DistRow[9] = {};
  int16_t GoalFlag[9] = {};

  // Kick, ball and possession.
  int16_t KickDir = 0;
  double KickTicks = 0;
  int16_t ShotDir = 0;
  int16_t Scorer = 0;
  int16_t Receiver = 0;
  double NearDist = 0;
  double DestCol = 0, DestRow = 0;
  double BallStepX = 0, BallStepY = 0;
  double RunStepX = 0, RunStepY = 0;
  int16_t ContestWin = 0;
  float ClickSource = 0;
  double PossCount[3] = {};
  int16_t JiggleX = 0, JiggleY = 0;

  // Clock.
  double Mins = 0;
  double Secs = 0;

  // Line-up.
  double PlayerCol[23] = {};
  double PlayerRow[23] = {};
  float FormChanged[3] = {};
  int16_t PlaceTicks = 0;
  float PlaceMode = 0;

  // Goal sequence and substitutions.
  int16_t FlashTicks = 0;
  float FlashPhase = 0;
  int16_t SubTicks = 0;
  float SubOff = 0;
  float SubNum = 0;

  // Computer opponent (side 2 in "Play Left vs AI").
  float AIPhase = 0;
  float AIChoice = 0;
  double AIIQ = 0;
  int16_t ThreatCount = 0, ThreatAICount = 0, ThreatDiff = 0;
  int16_t TerrorCount = 0, TerrorAICount = 0, TerrorDiff = 0;
  int16_t GoalDiff = 0;

  // Window housekeeping.
  int16_t EditLock = 0;
  float TeamBlink = 0;
  float GoalBlink[8] = {};
  float BlurbTick = 0;

  // Team names and colours.
  std::string TeamName[3];
  int16_t FrontPick[3] = {}, BackPick[3] = {};
  std::string NameFront[151], NameBack[151];
  int16_t ColR[5] = {}, ColG[5] = {}, ColB[5] = {};
  int16_t LevR[5] = {}, LevG[5] = {}, LevB[5] = {};
};

}  // namespace game
