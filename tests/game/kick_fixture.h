// A match under way, set up square by square: the roll, kick and flight
// tests place the players they need and nobody else can get the ball.
#pragma once

#include <initializer_list>

#include "fixture.h"

namespace game::testing {

// Twips of the token standing on a square.
inline float squareLeft(int col) { return 495.0f + 900.0f * (col - 1); }
inline float squareTop(int row) { return 1935.0f + 900.0f * (row - 1); }
// The random value that rolls the given face, as Int(6 * r) + 1 reads it.
inline double face(int n) { return (n - 0.5) / 6; }

struct PlayFixture : MavoFixture {
  enum Mode { Free = 0, MouseVsKeys = 1, VsAI = 2 };

  void SetUp() override {
    // Far off the board: out of reach of every receiver search.
    for (int i = 1; i <= 22; i++) m->PlayerCol[i] = m->PlayerRow[i] = 100;
    mode(Free);
  }

  // A fresh window for the next case of a table, on the same clock.
  void restart() {
    m.reset();
    m = std::make_unique<Mavo>(platform);
    SetUp();
  }

  void mode(Mode k) { m->OpMode(k).setValue(1); }

  void put(int i, int col, int row) {
    m->PlayerCol[i] = col;
    m->PlayerRow[i] = row;
    m->Player(i).move(squareLeft(col), squareTop(row));
  }

  // Player `holder` on (col, row) with the ball at his feet, his side to
  // move and its roll awaited; no walk, no kick in flight.
  void ready(int holder, int col, int row) {
    m->TimPlace.setEnabled(false);
    m->TimSub.setEnabled(false);
    m->Started = 7.0f;
    m->MatchEnd.clear();
    m->RollReady = 1.0f;
    m->KickDir = -1;
    m->ShotDir = -1;
    m->Turn = holder > 11 ? 2.0f : 1.0f;
    m->BallHolder = static_cast<float>(holder);
    m->BallCol = static_cast<int16_t>(col);
    m->BallRow = static_cast<int16_t>(row);
    put(holder, col, row);
    m->Ball.move(squareLeft(col) + 270, squareTop(row) + 270);
    m->TimB.setEnabled(true);
  }

  void roll(int n) {
    platform.random.script(face(n));
    m->ClickDi();
  }

  // Ticks of the ball timer, 15 ms each.
  void ticks(int n) { advance(15 * n); }
};

}  // namespace game::testing
