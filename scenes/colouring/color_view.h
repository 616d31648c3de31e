#pragma once

#include <array>

#include "engine/canvas.h"
#include "scenes/common/activity.h"

namespace game {

/// Level 5's canvas: the page in `select_scatch` is painted with a finger, for as long as the child likes.
class color_view final : public Activity {
public:
    static constexpr int kSwatchCount = 12;

    static ScenePtr createScene();

    color_view();

    const Sprite* page() const { return backPart; }
    /// Swatches count from 1.
    const Sprite* swatch(int number) const { return swatches[number - 1]; }
    bool paintsInColour() const { return colourIndex != 0 && !erasing; }

private:
    void addPage();
    void addCrayonBox();

    void touch_manage();
    void choose_level_select_close();
    void select_scatch_open();

    void onTouchesBegan(Vec2 point) override;
    void pickBrush(Vec2 point);
    void pickSwatch(Vec2 point);
    void chooseColour(int number);
    void onTouchesMoved(Vec2 point) override;

    Sprite* paintSoundThrottle = nullptr;
    Sprite* background = nullptr;
    Sprite* backPart = nullptr;
    Sprite* stroke = nullptr;
    Canvas* paint = nullptr;
    Sprite* panelBack = nullptr;
    Sprite* panelFront = nullptr;
    Sprite* brushPanel = nullptr;
    Sprite* eraser = nullptr;
    Sprite* clearButton = nullptr;
    std::array<Sprite*, kSwatchCount> swatches{};
    std::array<Sprite*, 3> brushes{};

    int colourIndex = 0;  ///< 0 until a swatch is chosen
    bool erasing = false;
    float brushRadius = 20;
    bool touchLocked = true;
};

}  // namespace game
