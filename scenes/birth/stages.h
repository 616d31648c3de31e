#pragma once

namespace game::birth {

// clang-format off

/// Which tool the check-up is at. Once a tool is done, ToolOut adds 1 to reach the next.
enum class Stage {
    thermometer = 1, thermometerDone = 2,
    cables = 3, buttonA = 4, buttonB = 5, machineDone = 6,
    stethoscope = 7, stethoscopeDone = 8,
    pump = 9, pumpDone = 10,
    oxygenMask = 11, oxygenMaskDone = 12,
    towel = 13, towelDone = 14,
    injection = 15, injectionDone = 16,
    jelly = 17, jellyDone = 18,
    scanner = 19, scannerDone = 20,
    bottle = 21, bottleDone = 22,
    pills = 23, pillsDone = 24,
    glass = 25, glassDone = 26,
    curtain = 27,
    birth = 28,
};

/// What a touch can do now. A tool waits, is held and is placed; nothing can be touched while one is placed.
enum class Step {
    thermometerWaits = 0, thermometerHeld = 1, thermometerPlaced = 2,
    secondCableWaits = 3, secondCableHeld = 4, secondCablePlaced = 5,
    firstCableWaits = 6, firstCableHeld = 7, firstCablePlaced = 8,
    buttonAWaits = 9, buttonAPressed = 10,
    buttonBWaits = 11, buttonBPressed = 12,
    stethoscopeWaits = 13, stethoscopeHeld = 14, stethoscopePlaced = 15,
    pumpWaits = 16, pumpCounts = 17,
    oxygenMaskWaits = 18, oxygenMaskHeld = 19, oxygenMaskPlaced = 20,
    towelWaits = 21, towelHeld = 22, towelDone = 23,
    injectionWaits = 24, injectionHeld = 25, injectionPlaced = 26,
    jellyWaits = 27, jellyHeld = 28, jellyPlaced = 29,
    scannerWaits = 30, scannerHeld = 31, scannerDone = 32,
    bottleWaits = 33, bottleOpened = 34,
    pillWaits = 35, pillHeld = 36, pillSwallowed = 37,
    glassWaits = 38, glassHeld = 39, glassPlaced = 40,
};

/// The paths of the hint hand.
enum class Hint {
    none = 0, thermometer = 1, secondCable = 2, firstCable = 3, stethoscope = 4, pump = 5, oxygenMask = 6, towel = 7,
    injection = 8, jelly = 9, scanner = 10, bottle = 11, buttonA = 12, buttonB = 13, pills = 14,
};

// clang-format on

}  // namespace game::birth
