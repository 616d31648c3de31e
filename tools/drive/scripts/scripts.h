#pragma once

// The reference player's script for each screen. A script only looks; the player does the touching.

#include "engine/layer.h"
#include "tools/drive/intent.h"

namespace drive {

Intent playBirth(const Layer& screen);
Intent playShopping(const Layer& screen);
Intent playDiet(const Layer& screen);
Intent playBathroom(const Layer& screen);
Intent playBabyCare(const Layer& screen);
Intent playPageChooser(const Layer& screen);
Intent playColouring(const Layer& screen);
Intent playDressup(const Layer& screen);
Intent playFeeding(const Layer& screen);
Intent playSpa(const Layer& screen);

}  // namespace drive
