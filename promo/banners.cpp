/*
 * Gives the banner timer and both blurb calls empty bodies.
 */
#include "game/mavo.h"

namespace game {

void Mavo::TimBan_Timer() {}
void Mavo::BlurbStep() {}
void Mavo::BlurbCount() {}

}  // namespace game
