#pragma once

namespace game::diet {

/// How far a meal has come. Each meal keeps its own stage, and counts on from `arriving` in its own words.
// clang-format off
enum class Stage {
    unasked = 100, asked = 0, arriving = 1, begun = 2,

    appleWaits = 2, appleHeld = 3,  // and while she eats it
    fruitServed = 4,

    breadWaits = 2, breadHeld = 3, breadLaid = 4,
    firstFillingWaits = 5,  // one stage for each of the five, waiting or held
    topBreadWaits = 10, topBreadHeld = 11, sandwichClosed = 12,
    sandwichWaits = 13, sandwichHeld = 14, sandwichServed = 15,

    capIsOn = 2, capComingOff = 3,
    juiceFruitWaits = 4, juiceFruitFalling = 5,
    capIsOff = 6, powerWaits = 7, mixing = 8, mixed = 9, capComingOffAgain = 10,
    jarWaits = 11, jarHeld = 12, pouringJuice = 13,
    juiceStrawWaits = 14, juiceStrawHeld = 15,
    juiceWaits = 16, juiceHeld = 17, juiceServed = 18,

    milkBottleWaits = 2, milkBottleHeld = 3, pouringMilk = 4,
    milkStrawWaits = 5, milkStrawHeld = 6,
    milkWaits = 7, milkHeld = 8, milkServed = 9,

    stoveIsOff = 2, stoveLit = 3,
    waterWaits = 4, waterHeld = 5, pouringWater = 6,
    scoopWaits = 7, scoopHeld = 8, scooping = 9,
    flourWaits = 10, flourHeld = 11, tippingFlour = 12,
    oilWaits = 13, oilHeld = 14, pouringOil = 15,
    panSpoonWaits = 16, panSpoonHeld = 17, panSpoonInBatter = 18, stirringBatter = 19, batterStirred = 20,
    firstPlateWaits = 21,  // three stages for each of the six: waiting, held and being tipped
    panSpoonWaitsAgain = 39, panSpoonHeldAgain = 40, panSpoonInSoup = 41, stirringSoup = 42, soupStirred = 43,
    stoveIsOn = 44, bowlComing = 45,
    panWaits = 46, panHeld = 47, pouringSoup = 48,
    soupSpoonWaits = 49, soupSpoonHeld = 50, dipping = 51,
    spoonfulWaits = 52, spoonfulHeld = 53, sipping = 54,
    spoonInBowl = 55, dippingAgain = 56,
    lastSpoonfulWaits = 57, lastSpoonfulHeld = 58, soupServed = 59,
};
// clang-format on

constexpr Stage operator+(Stage stage, int steps) {
    return static_cast<Stage>(static_cast<int>(stage) + steps);
}

}  // namespace game::diet
