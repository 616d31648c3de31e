#pragma once

namespace game::babycare {

// clang-format off

/// A step waits for its tap, holds its tool if it has one, and is then busy until a timer opens the next.
enum class Stage {
    dirtyDiaperWaits = 0, dirtyDiaperLeaves = 1,
    powderWaits = 2, powderHeld = 3, powdering = 4,
    diaperButtonWaits = 5, diapersArrive = 6, choiceWaits = 7, diaperChosen = 8, diapersLeave = 9,
    noseTissueWaits = 10, noseTissueHeld = 11, pageTurns = 12,
    oilWaits = 13, oilHeld = 14, oilPours = 15,
    oilyHandWaits = 16, oilyHandHeld = 17, bodyMassaged = 18,
    planeWaits = 19, planesFly = 20,
    firstSockWaits = 21, firstSockLeaves = 22, secondSockWaits = 23, popupOpens = 24,
    feetTissueWaits = 25, feetTissueHeld = 26, feetWiped = 27,
    feetOilWaits = 28, feetOilHeld = 29, feetOilPours = 30,
    feetHandWaits = 31, feetHandHeld = 32, feetMassaged = 33,
    featherWaits = 34, featherHeld = 35, tickling = 36,
    over = 37,
};

// clang-format on

}  // namespace game::babycare
