#include "scenes/colouring/color_view.h"

#include <cmath>
#include <limits>

#include "app/motions.h"
#include "app/quillmarsh.h"
#include "engine/clip.h"
#include "engine/engine.h"

namespace game {
namespace {

constexpr TopBarRules kTopBar{
    .nextLevel = 6,
    .buttons = {{TopButton::exit, {"level.png", {642.046997f, 975}}},
                {TopButton::moreGames, {"more-games.png", {726.014954f, 975}}},
                {TopButton::next, {.image = "next_level.png", .at = {726.014954f, 894}, .z = 1000, .scale = 0}},
                {TopButton::levelGrid, {"QZ_New_game_icon.png", {62, 975}}}},
    .nextEntrance = {.scale = Scale(1)},
    .order = {TopButton::moreGames, TopButton::levelGrid, TopButton::exit, TopButton::next},
    .moreGamesSound = "button_touch.mp3",
};

constexpr Vec2 kPageAt{384, 608};
constexpr float kStencilThreshold = 0.2f;

constexpr std::array<Colour, color_view::kSwatchCount> kPalette{{
    {104, 192, 254, 255},  // sky blue
    {239, 54, 137, 255},   // pink
    {40, 73, 219, 255},    // blue
    {4, 160, 31, 255},     // green
    {209, 246, 43, 255},   // lime
    {255, 66, 29, 255},    // scarlet
    {134, 65, 255, 255},   // violet
    {211, 26, 26, 255},    // red
    {255, 241, 12, 255},   // yellow
    {40, 38, 48, 255},     // black
    {145, 52, 7, 255},     // brown
    {241, 101, 30, 255},   // orange
}};
constexpr Vec2 kChosenSwatchLift{0, 18};

struct Brush {
    const char* image;
    Vec2 at;
    float radius;
};

constexpr Brush kBrushes[] = {
    {"B1_size.png", {440, 54.50095f}, 30},
    {"B2_size.png", {372.127136f, 54.50095f}, 20},
    {"B3_size.png", {312.127136f, 54.50095f}, 10},
};

constexpr const char* kToolSound = "starTouch.mp3";
constexpr float kPaintSoundSeconds = 0.9f;

Vec2 swatchHome(int number) {
    return {45 + 51 * static_cast<float>(number), 92};
}

/// Whether a thing has popped in, and the point is on it.
bool isHit(const Sprite* thing, Vec2 point) {
    return thing->scale().x == 1 && thing->contains(point);
}

/// How far from `from` along `way` a dot of `radius` still falls on `page`, which holds `from`: what lies beyond would
/// never show, and a finger that comes from far away would otherwise paint for ever.
float reachOnPage(const Rect& page, Vec2 from, Vec2 way, float radius) {
    const auto across = [radius](float at, float along, float low, float high) {
        if (along == 0) return std::numeric_limits<float>::infinity();
        return ((along > 0 ? high + radius : low - radius) - at) / along;
    };
    const float length = way.length();
    return length * std::min(across(from.x, way.x, page.x, page.right()), across(from.y, way.y, page.y, page.top()));
}

}  // namespace

ScenePtr color_view::createScene() {
    return Scene::of<color_view>("color_view");
}

color_view::color_view() : Activity("ColorView", kTopBar) {
    addPage();
    addCrayonBox();
    addTopBar();
    Quillmarsh::hideIconAd();

    scheduleOnce(&color_view::touch_manage, 0.5f);
    scheduleOnce(&color_view::choose_level_select_close, 0);
    scheduleOnce(&color_view::select_scatch_open, 0);
}

void color_view::addPage() {
    paintSoundThrottle = place(this, {.image = "sub_level_bg.png", .at = kScreenCentre, .scale = 0, .hidden = true});
    background = place(this, {.image = "bg_PAge.png", .at = kScreenCentre, .scale = 0});

    // Every page is the size of the first, so its box at full size is all that paint ever has to cover.
    backPart = place(this, {"page_1_backpart.png", kPageAt});
    paint = add<Clip>(backPart, kStencilThreshold)->add<Canvas>(backPart->box());
    backPart->setScale(0);
    stroke = place(this, {.image = "page_1_stroke_part.png", .at = kPageAt, .z = 1, .scale = 0});
}

void color_view::addCrayonBox() {
    panelBack = place(this, {.image = "cp_PAnel_back.png", .at = {384, 113}, .scale = 0});
    for (int number = 1; number <= kSwatchCount; ++number) {
        swatches[number - 1] =
            place(this, {.image = numbered("Normal_Color_Thumb%d.png", number), .at = swatchHome(number), .scale = 0});
    }
    panelFront = place(this, {.image = "cp_PAnel_Up.png", .at = {384, 110}, .scale = 0});
    brushPanel = place(this, {.image = "PigCo_Brush_panel.png", .at = {384, 55}, .scale = 0});
    eraser = place(this, {.image = "Eraser.png", .at = {187, 55}, .scale = 0});
    clearButton = place(this, {.image = "Replay.png", .at = {586, 55}, .scale = 0});
    for (std::size_t i = 0; i < brushes.size(); ++i) {
        brushes[i] = place(this, {.image = kBrushes[i].image, .at = kBrushes[i].at, .z = 10, .scale = 0});
    }
}

void color_view::touch_manage() {
    touchLocked = false;
}

void color_view::choose_level_select_close() {
    // Each swatch waits its turn, and a further 0.1 s, before it grows.
    for (int number = 1; number <= kSwatchCount; ++number) {
        swatches[number - 1]->after(0.1f * static_cast<float>(number) + 0.1f, scaleTo(0.1f, 1));
    }
    for (Sprite* thing : {background, panelBack, panelFront, brushPanel, eraser, clearButton}) thing->setScale(1);
    for (Sprite* brush : brushes) brush->setScale(1);
}

void color_view::select_scatch_open() {
    audio().play("popup_open.mp3");
    backPart->setImage(numbered("page_%d_backpart.png", select_scatch));
    stroke->setImage(numbered("page_%d_stroke_part.png", select_scatch));
    for (Sprite* thing : {backPart, stroke}) thing->setScale(1);
    showNext();
}

void color_view::onTouchesBegan(Vec2 point) {
    if (touchLocked) return;
    pickBrush(point);
    pickSwatch(point);
    if (isHit(eraser, point)) {
        audio().play(kToolSound);
        erasing = true;
    }
    if (isHit(clearButton, point)) {
        audio().play(kToolSound);
        paint->clear();
    }
}

void color_view::pickBrush(Vec2 point) {
    for (std::size_t i = 0; i < brushes.size(); ++i) {
        if (!isHit(brushes[i], point)) continue;
        audio().play(kToolSound);
        brushRadius = kBrushes[i].radius;
        return;
    }
}

void color_view::pickSwatch(Vec2 point) {
    // The crayons reach down behind the tools, and a tap on a tool must not pick the crayon that it hides.
    if (brushPanel->contains(point)) return;
    for (int number = 1; number <= kSwatchCount; ++number) {
        if (isHit(swatch(number), point)) return chooseColour(number);
    }
}

void color_view::chooseColour(int number) {
    audio().play(kToolSound);
    if (colourIndex != 0) swatches[colourIndex - 1]->setPosition(swatchHome(colourIndex));
    swatches[number - 1]->setPosition(swatchHome(number) + kChosenSwatchLift);
    colourIndex = number;
    erasing = false;
}

void color_view::onTouchesMoved(Vec2 point) {
    const Vec2 wayBack = previousTouchPoint() - point;
    const float length = wayBack.length();
    if (!(length > 0 && std::isfinite(length)) || !isHit(backPart, point)) return;
    if (colourIndex != 0 && tapLock(paintSoundThrottle, kPaintSoundSeconds)) audio().play("paint_sound.mp3");
    if (colourIndex == 0 && !erasing) return;

    // A dot for each unit of the way leaves no gap, however fast the finger.
    const Colour colour = erasing ? kWhite : kPalette[colourIndex - 1];
    const float painted = std::min(length, reachOnPage(backPart->box(), point, wayBack, brushRadius) + 1);
    for (int step = 0; static_cast<float>(step) < painted; ++step) {
        paint->drawDot(point + wayBack * (static_cast<float>(step) / length), brushRadius, colour);
    }
}

}  // namespace game
