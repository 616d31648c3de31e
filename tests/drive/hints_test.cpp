#include "tests/support/hints.h"

#include "engine/engine.h"

namespace drive {
namespace {

/// Which way each hint hand's picture points, as a person sees it.
struct Pointing {
    const char* picture;
    Vec2 way;
};

constexpr Pointing kHands[] = {
    {"pointer_hand.png", {1, 0}},   {"spa_pointer-hand.png", {-1, 0}},       {"pointer-hand-dieat.png", {0, 1}},
    {"Hand_Indicator.png", {0, 1}}, {"hand_pointer_princess.png", {-1, -1}},
};

TEST(Hints, TheFingertipIsMeasuredAtTheEndOfThePointingFinger) {
    Play play;
    play.launch();
    for (const auto& [picture, way] : kHands) {
        SCOPED_TRACE(picture);
        const auto hand = std::make_unique<Sprite>(picture);
        const Vec2 tip = fingertipInPicture(picture);
        // No ink lies farther along the way the finger points than a pad's width beyond the fingertip.
        const engine::Image image = *engine::assets().image(picture);
        float farthest = -1e9f;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.row(y)[x].alpha < 128) continue;
                const Vec2 ink{x + 0.5f, static_cast<float>(image.height - y) - 0.5f};
                farthest = std::max(farthest, ink.x * way.x + ink.y * way.y);
            }
        }
        const float length = std::hypot(way.x, way.y);
        const float along = (tip.x * way.x + tip.y * way.y);
        EXPECT_LT((farthest - along) / length, 16) << "at " << tip.x << ", " << tip.y;
        EXPECT_GT((farthest - along) / length, 2) << "it lies a little in from the outline";

        // Turned, scaled and mirrored, it stays on the same spot of the picture.
        hand->setRotation(90);
        hand->setScale({0.5f, 0.5f});
        hand->setFlippedX(true);
        const Vec2 turned = drawnFingertip(*hand);
        const Vec2 mirrored{image.width - tip.x, tip.y};
        EXPECT_NEAR((turned - hand->toScreen(mirrored)).length(), 0, 0.01f);
    }
}

}  // namespace
}  // namespace drive
