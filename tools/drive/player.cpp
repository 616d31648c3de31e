#include "tools/drive/player.h"

#include "scenes/common/activity.h"
#include "tools/drive/inspect.h"
#include "tools/drive/scripts/scripts.h"

namespace drive {
namespace {

constexpr float kPace = 16;          // px a frame
constexpr float kStill = 2;          // px a frame
constexpr int kReactionFrames = 12;  // for which a thing stands still before it is pressed
constexpr float kFidget = 6;         // px
constexpr float kSmallestNext = 40;  // px, for a Next button that grows into view

Intent closeExitPopUp(const Layer& /*screen*/) {
    return press(nodesShowing("QZ_New_no_btn.png").at(0));
}

Intent closeLevelGrid(const Layer& /*screen*/) {
    return press(nodesShowing("QZ_New_close_button.png").at(0));
}

struct Script {
    std::string_view scene;
    Intent (*play)(const Layer&);
};

constexpr Script kScripts[] = {
    {"Exit_PopUp_Ad_View", closeExitPopUp},
    {"PlayArea_NewScreen", closeLevelGrid},
    {"BornView", playBirth},
    {"Shopping_View", playShopping},
    {"dieat_view", playDiet},
    {"Bath_View", playBathroom},
    {"Care_View", playBabyCare},
    {"ColorLevelScreenScroll", playPageChooser},
    {"color_view", playColouring},
    {"DressupView", playDressup},
    {"Eating_View", playFeeding},
    {"Spa_view", playSpa},
};

/// With its area on the screen.
Intent presentIntent() {
    const Scene* scene = director().runningScene();
    if (!scene || director().isFading() || !scene->hearsTouches()) return wait();
    const auto* script = std::ranges::find(kScripts, scene->name(), &Script::scene);
    Intent intent = script == std::end(kScripts) ? wait() : script->play(scene->layer());
    intent.area = scene->layer().screenTransform().apply(intent.area);
    return intent;
}

std::optional<Vec2> tappableNext() {
    const Scene* scene = director().runningScene();
    if (!scene || !scene->hearsTouches()) return std::nullopt;
    const auto* activity = dynamic_cast<const game::Activity*>(&scene->layer());
    const Sprite* next = activity ? activity->liveNextButton() : nullptr;
    if (!next) return std::nullopt;
    const Rect box = next->screenBox();
    // A button whose picture is missing shows nothing to wait for: it is tapped where it stands once it is there, even
    // while it pulses smaller than a fingertip.
    const bool grown = next->hasPicture() ? std::min(box.width, box.height) >= kSmallestNext : !box.isEmpty();
    const bool tappable = grown && insideWindow(box.centre()) == box.centre();
    return tappable ? std::optional(box.centre()) : std::nullopt;
}

}  // namespace

Vec2 insideWindow(Vec2 point) {
    return {std::clamp(point.x, 1.0f, game::kDesignSize.width - 1),
            std::clamp(point.y, 1.0f, game::kDesignSize.height - 1)};
}

std::optional<Vec2> Player::nextButton() const {
    return session_.finger() ? std::nullopt : tappableNext();
}

std::optional<Vec2> Player::play(double seconds) {
    for (long left = std::lround(seconds * Session::kFramesPerSecond); left > 0 && !nextButton(); --left) {
        // Colouring has no end, so its script would never lift the finger.
        if (tappableNext()) {
            session_.up();
        } else {
            step();
        }
    }
    return nextButton();
}

void Player::step() {
    // As a child lifts a finger that nothing follows, and touches again.
    if (session_.finger() && !session_.fingerIsHeard()) return session_.up();
    const Intent intent = presentIntent();
    const Vec2 goal = insideWindow(intent.area.centre());
    const std::optional<Vec2> finger = session_.finger();
    if (intent.kind != Intent::Kind::press) framesWatched_ = 0;

    switch (intent.kind) {
        case Intent::Kind::wait: return session_.up();
        case Intent::Kind::press: return finger ? session_.up() : pressWhenStill(intent.area.centre());
        case Intent::Kind::drop: return finger == goal ? session_.up() : moveTowards(goal);
        case Intent::Kind::rub: return moveTowards(scribbleIn(intent.area));
        case Intent::Kind::carry:
            if (finger != goal) return moveTowards(goal);
            return moveTowards(scribbleIn({goal.x - kFidget, goal.y - kFidget, 2 * kFidget, 2 * kFidget}));
    }
}

void Player::pressWhenStill(Vec2 point) {
    const bool still = (point - std::exchange(watchedPoint_, point)).length() <= kStill;
    framesWatched_ = still ? framesWatched_ + 1 : 0;
    if (framesWatched_ < kReactionFrames) return session_.frame();
    framesWatched_ = 0;
    session_.down(insideWindow(point));
}

void Player::moveTowards(Vec2 point) {
    const std::optional<Vec2> finger = session_.finger();
    if (!finger) return session_.down(point);
    const Vec2 way = point - *finger;
    if (way == Vec2{}) return session_.frame();  // a finger at rest sends no move
    session_.move(way.length() <= kPace ? point : *finger + way * (kPace / way.length()));
}

Vec2 Player::scribbleIn(const Rect& area) {
    // Two swings of unrelated speeds, which between them visit the whole area and never outrun the finger.
    const float swing = static_cast<float>(++framesScribbled_) * kPace / std::max({area.width, area.height, 60.0f});
    return insideWindow(area.centre() +
                        Vec2{std::sin(swing * 1.6f) * area.width / 2, std::sin(swing * 0.71f) * area.height / 2});
}

}  // namespace drive
