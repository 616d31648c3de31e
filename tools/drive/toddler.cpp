/*
 * Plays a session by weighted chance until the game clock reaches a set time. Each turn either
 * makes random touches or lets the reference player take some steps. The finger and the last
 * touched point carry over between turns, so one act may begin with the finger still down from
 * another.
 */
#include "tools/drive/toddler.h"

#include "scenes/common/activity.h"
#include "tools/drive/inspect.h"

namespace drive {
namespace {

constexpr game::RewardEvent kRewards[] = {game::RewardEvent::loaded, game::RewardEvent::failedToLoad,
                                          game::RewardEvent::earned};
constexpr const char* kPopUpButtons[] = {"level.png", "dieat_level.png", "QZ_New_game_icon.png"};

bool isInPopUp() {
    return director().depth() > 1;
}

// Holds for every point while a pop-up is open, so `touch()` puts no finger down there and the
// reference player deals with it.
bool wouldLeaveLevel(Vec2 point) {
    const auto* activity = dynamic_cast<const game::Activity*>(&director().runningScene()->layer());
    const Sprite* next = activity ? activity->liveNextButton() : nullptr;
    return isInPopUp() || (next && next->screenBox().contains(point));
}

}  // namespace

void Toddler::play(double seconds) {
    if (!session_.isLaunched()) return;
    // The time is checked only between acts, so the last one may run past the end.
    for (const double end = session_.now() + seconds; session_.now() < end;) doSomething();
}

void Toddler::doSomething() {
    if (isInPopUp()) return getHelp();
    // The bounds are cumulative: 39 to 54 gives a tap on something drawn 16 chances in 100, and 97
    // to 100 leaves 4 for a reward.
    const int whim = chance_.between(1, 100);
    if (whim <= 30) return getHelp();
    if (whim <= 38) return tap(anywhere());
    if (whim <= 54) return tap(somethingDrawn());
    if (whim <= 58) return hold();
    if (whim <= 68) return scribble();
    if (whim <= 78) return fling();
    if (whim <= 92) return grabAgain();
    if (whim <= 94) return openPopUp();
    if (whim <= 96) return session_.releaseBackKey();
    session_.reward(chance_.oneOf(kRewards));
}

void Toddler::getHelp() {
    // Often the help ends just as a tool has been picked, which is when most can go wrong.
    const bool untilPicked = chance_.between(0, 1) == 0;
    for (int left = chance_.between(10, 150); left > 0; --left) {
        const bool wasUp = !session_.finger();
        grownUp_.step();
        // Goes on only when this step put the finger down, so `lastTouched_` follows fresh touches
        // and not drags.
        if (!wasUp || !session_.finger()) continue;
        lastTouched_ = *session_.finger();
        if (untilPicked) return;
    }
}

// Lifts a finger that is already down before touching anew. A refused point costs one frame and
// leaves the finger up, so callers cannot count on it being down.
void Toddler::touch(Vec2 point) {
    if (session_.finger()) session_.up();
    if (wouldLeaveLevel(point)) return session_.frame();
    lastTouched_ = point;
    session_.down(point);
}

void Toddler::tap(Vec2 point) {
    for (int taps = chance_.between(1, 3); taps > 0; --taps) {
        touch(point);
        session_.up();
        waitUpTo(6);
    }
}

void Toddler::hold() {
    if (!session_.finger()) touch(somethingDrawn());
    waitUpTo(120);
}

void Toddler::scribble() {
    if (!session_.finger()) touch(somethingDrawn());
    // The finger is checked each time because `touch()` may have refused the point.
    for (int moves = chance_.between(5, 60); moves > 0 && session_.finger(); --moves) {
        session_.move(insideWindow(*session_.finger() + Vec2{chance_.real(-60, 60), chance_.real(-60, 60)}));
    }
}

void Toddler::fling() {
    if (!session_.finger()) touch(somethingDrawn());
    for (int moves = chance_.between(1, 4); moves > 0; --moves) session_.move(somethingDrawn());
    if (chance_.between(0, 1) == 0) session_.up();
}

void Toddler::grabAgain() {
    // Read before `up()` clears it. After a drag from (100, 100) to (300, 200), the next touch
    // lands on either point.
    const Vec2 letGoAt = session_.finger().value_or(lastTouched_);
    session_.up();
    waitUpTo(chance_.between(0, 1) == 0 ? 3 : 40);
    touch(chance_.between(0, 1) == 0 ? letGoAt : lastTouched_);
}

void Toddler::openPopUp() {
    const auto buttons = nodesShowing(chance_.oneOf(kPopUpButtons));
    // With no such button in the scene, the turn just passes a frame.
    if (buttons.empty()) return session_.frame();
    touch(buttons.front()->screenBox().centre());
    waitUpTo(30);
}

Vec2 Toddler::anywhere() {
    return insideWindow({chance_.real(0, game::kDesignSize.width), chance_.real(0, game::kDesignSize.height)});
}

Vec2 Toddler::somethingDrawn() {
    std::vector<Rect> boxes;
    for (const Node* node : sceneNodes()) {
        // Clipped to the window, so a node reaching from x = -50 to 100 is touched between 0 and
        // 100. Each box left is equally likely, whatever its size.
        const Rect box = node->screenBox().intersection({0, 0, game::kDesignSize.width, game::kDesignSize.height});
        if (node->isShown() && !box.isEmpty()) boxes.push_back(box);
    }
    if (boxes.empty()) return anywhere();
    const Rect box = chance_.oneOf(boxes);
    return insideWindow({chance_.real(box.x, box.right()), chance_.real(box.y, box.top())});
}

void Toddler::waitUpTo(int frames) {
    // The draw includes 0, so there may be no wait at all.
    for (int left = chance_.between(0, frames); left > 0; --left) session_.frame();
}

}  // namespace drive
