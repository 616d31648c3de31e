#pragma once

#include <array>

#include "app/shared_state.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"

namespace game::bathroom {

constexpr std::size_t kLeakCount = 2;
constexpr std::size_t kStickerCount = 5;
constexpr std::size_t kToyCount = 5;

// The column of tool buttons. The spray and the sponge later take the second and third places.
constexpr Vec2 kTubeHome{87.6f, 656.23f};
constexpr Vec2 kStickerHome{87.6f, 506.23f};
constexpr Vec2 kBroomHome{87.6f, 356.23f};
constexpr Vec2 kWaterBroomHome{87.6f, 206.23f};
constexpr Vec2 kSprayHome = kStickerHome;
constexpr Vec2 kSpongeHome = kBroomHome;

constexpr Vec2 kBottleHome{307.2f, 90};
constexpr Vec2 kTubSpongeHome{475.2f, 65};
constexpr Vec2 kPipeHome{650.4f, 201.01f};
/// The finger holds the pipe by its stem, from the very pick.
constexpr Vec2 kPipeGrip{-52, -56};

/// The bottle is drawn pouring; this turn stands it up.
constexpr float kBottleUpright = 115;

struct ToyPlace {
    Vec2 at;
    float scale = 1;
};

constexpr std::array<ToyPlace, kToyCount> kToyPlaces{{
    {{685.2f, 300.17f}},
    {{499.2f, 214.54f}},
    {{518.4f, 87.44f}},
    {{338.2f, 277.63f}, 0.8f},
    {{306, 125.3f}},
}};

struct Leak {
    Sprite *damage, *patch, *ring;
};

/// A stain on the wall. The spray counts its hidden `counter` down, and the sponge its `liquid`.
struct WallSpot {
    Sprite *liquid, *counter, *sprayRing, *spongeRing;
};

/// A tool of the column: its button, its done mark, and the sprite in the hand.
struct ColumnTool {
    Sprite *button, *tick, *inHand;
    ProgressBar* bar;
};

/// All that stands in the bathroom, or waits beside it.
struct Props {
    Sprite *wallDirt, *floorMess, *floorWater;
    std::array<WallSpot, 3> wallSpots;
    /// The tub: its feet, which open its close-up; its front, on which the stickers stay; its water and its grime.
    struct {
        Sprite *body, *front, *water, *grime;
    } tubLayers;
    std::array<Leak, kLeakCount> leaks;
    Sprite* showerButton;
    std::array<Sprite*, 10> showerWater;

    Sprite *stickerButton, *stickerTick, *stickerPanel, *doneButton;
    std::array<Sprite*, kStickerCount> panelStickers;

    ColumnTool tube, broom, waterBroom, spray, sponge;
    /// Shown by turns with the spray in the hand.
    Sprite* sprayPuff;
    Particles* spongeBubbles;

    Sprite *toyBasketBack, *toyBasketFront;
    std::array<Sprite*, kToyCount> toys;

    Sprite *tubPopupBackground, *tubPopup, *tubDirt, *tubToolPanel;
    Sprite *liquidBottle, *tubSponge;
    struct {
        Sprite *bottle, *sponge;
    } tubTicks;
    ProgressBar *liquidBar, *tubSpongeBar;

    Sprite *pipeButton, *pipeRing;
    struct {
        Sprite *loose, *fitted;
    } pipePieces;
};

}  // namespace game::bathroom
