#include "game/mavo.h"

namespace game {

MavoLayout::MavoLayout(toolkit::Platform& platform) : toolkit::Form(platform, "Mavo") {}

}  // namespace game
