#pragma once

namespace game::spa {

/// A stage begins the moment the one before succeeds; its tool is out of reach until it has slid in.
enum class Stage {
    faceMask = 1,
    faceRinse = 2,
    tummyMask = 3,
    tummyRinse = 4,
    shampoo = 5,
    lather = 6,
    hairRinse = 7,
    steamBox = 8,
    stones = 9,
    aromaOil = 10,
    jug = 11,
    towel = 12,
    dryer = 13,
    dress = 14,
    finished = 15,
};

/// The per cent of its bar at which a rub may end.
constexpr float kEnough = 85;

enum class Hint { brushToFace = 1, brushToTummy = 2, shampooToHair = 3, tapSteamBox = 4, stoneToSteamBox = 5 };

enum class Effect { barFull = 1, face = 2, tummy = 3, hair = 4, steamBox = 5, flowers = 6 };

enum class Sfx { slide = 1, stone = 2, startOil = 3, stopOil = 4, startWater = 5, stopWater = 6 };

}  // namespace game::spa
