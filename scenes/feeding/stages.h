#pragma once

namespace game::feeding {

/// What the baby asks for. The numbers from 1 to 4 are also those of its button and its thought cloud.
enum class Wish { none = 0, milk = 1, juice = 2, cookies = 3, cleanFace = 4, levelComplete = 100 };

enum class Reaction { none = 0, clap = 1, ate = 2, activeAgain = 3, drankMilk = 4, faceClean = 5, dirtyFace = 6 };

// A stage is named after what the child is to do next. Each food stays at its last stage once it is eaten.
enum class MilkStage { idle = 0, openCap = 1, pourWater = 2, pourPowder = 3, closeCap = 4, feed = 5 };

enum class JuiceStage {
    idle = 0,
    openLid = 1,
    dropFruits = 2,
    closeLid = 3,
    switchOn = 4,
    switchOff = 5,
    reopenLid = 6,
    pour = 7,
    giveGlass = 8,
};

enum class CookieStage { idle = 0, openOven = 1, bake = 2, takeOut = 3, feed = 4 };

/// Whether a finger holds a tool; the stages above say which tools wait for it.
enum class Grip { free, held };

}  // namespace game::feeding
