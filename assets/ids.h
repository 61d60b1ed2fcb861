// Ids of every picture the windows show. The model holds only these ids;
// assets/pictures.cpp draws each picture once, at its own pixel size.
// This header is plain C++ so the game can name pictures without Qt.
#pragma once

namespace assets {

enum PictureId : int {
  NoPicture = 0,
  Pitch,      // 962 x 482
  Ball,       // 22 x 22
  GoalRight,  // Goal(0), 20 x 120
  GoalLeft,   // Goal(1), 20 x 120
  Flag1,      // first flag phase, 30 x 30
  Flag2,      // second flag phase, 30 x 30
  Dice0,      // Di(0): upright question-mark die on bright green, 78 x 60
  Dice1,      // Di(1)..Di(6): tumbled dice with 1..6 pips
  Dice2,
  Dice3,
  Dice4,
  Dice5,
  Dice6,
  Dice7,            // Di(7): upright question-mark die on the window's green
  DiceStart,        // the dice button's own tumbled question-mark die
  BannerTitle,      // Banner(0), 757 x 64
  BannerWeb,        // Banner(1), 1000 x 64
  AdvertZelvane,    // promotional window Picture1, 518 x 448
  AdvertSimulator,  // promotional window Picture2, 700 x 480
  Icon,             // the football icon, 32 x 32
  PictureCount
};

// The die picture showing n pips (0 and 7 are the question-mark dice).
inline constexpr int dicePicture(int n) { return Dice0 + n; }

}  // namespace assets
