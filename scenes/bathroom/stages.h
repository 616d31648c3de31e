#pragma once

namespace game::bathroom {

// clang-format off

/// What a touch can do now. A tool waits and is held; nothing can be touched while a finished step plays out.
enum class Step {
    tubeWaits = 0, tubeHeld = 1, leakMended = 2,
    stickersWait = 3, sticking = 4, stickersDone = 20,
    tidying = 21, toysDone = 22,
    broomWaits = 23, broomHeld = 24, broomDone = 25,
    showerWaits = 26, showerRuns = 27,
    waterBroomWaits = 28, waterBroomHeld = 29,
    sprayWaits = 30, sprayHeld = 31, sprayDone = 32,
    spongeWaits = 33, spongeHeld = 34, spongeDone = 35,
    tubWaits = 36,
    bottleWaits = 37, bottleHeld = 38, liquidPoured = 39,
    tubSpongeWaits = 40, tubSpongeHeld = 41,
    pipeWaits = 42, pipeHeld = 43,
    complete = 44,
};

// clang-format on

enum class LeakState { open = 0, fixed = 1, acknowledged = 2, over = 5 };

enum class ToyState { waiting = 0, held = 1, inBasket = 2 };

}  // namespace game::bathroom
