// The two leaks are pasted over, and then the tub is decorated with stickers.

#include "engine/engine.h"
#include "scenes/bathroom/bath_view.h"
#include "scenes/common/tools.h"

namespace game {

using namespace bathroom;

namespace {

/// The tube's nozzle, as its picture draws it.
constexpr Circle kTubeNozzle{{16, 110}, 10};
/// A sticker, as its picture draws it about its middle.
constexpr Circle kStickerDrawn{{52, 50}, 40};

/// The tube is drawn from one point to the other, over its leak.
struct Mend {
    // The tube hops to `from` in half a second and is then drawn along to `to` in one second,
    // while the patch fades in beneath it.
    Vec2 from;
    Vec2 to;
    Vec2 sparkleAt;
    // The two rows use different names, so the sparkles of the two leaks are scheduled apart.
    const char* sparkleTimer;
};

// Row k belongs to room.leaks[k] and to target k in mendingTools, so the three orders must change
// together.
constexpr Mend kMends[kLeakCount] = {
    {{280.8f, 372.28f}, {346.8f, 291.16f}, {236.4f, 368.68f}, "Cream1_ETC"},
    {{520.8f, 311.89f}, {658.8f, 311.89f}, {518.4f, 353.35f}, "Cream2_ETC"},
};

}  // namespace

// The sprite pointers are read out of `room` here, so the props must be placed before the rows are
// built.
Bath_View::Rows Bath_View::mendingTools() {
    const ColumnTool& tube = room.tube;
    return {{.waiting = Step::tubeWaits,
             .held = Step::tubeHeld,
             .done = Step::leakMended,
             .tool = {.thumb = tube.button, .inHand = tube.inHand, .home = kTubeHome, .end = {.drawn = kTubeNozzle}},
             .work = Reach{.targets = {{room.leaks[0].ring, kRingDrawn}, {room.leaks[1].ring, kRingDrawn}},
                           .reached = [this](std::size_t leak) { return mendLeak(leak); }},
             .use = {.way = kBackToItsButton}}};
}

// The tube's way takes 0.5 + 1 + 0.5 + 1 = 3 seconds, the same 3 that GenVar is given, so the tube
// is home when it waits for the other leak.
Did Bath_View::mendLeak(std::size_t leak) {
    const Mend& mend = kMends[leak];
    leakFlags[leak] = LeakState::fixed;
    audio().play("open_the_popup.mp3");
    // The ring is also the tube's target. Moving it away keeps a mended leak from being met a
    // second time.
    room.leaks[leak].ring->setPosition(kOutOfReach);
    room.leaks[leak].ring->setVisible(false);
    toolReturn(room.tube.inHand,
               sequence(jumpTo(0.5f, mend.from, 50, 1), moveTo(1, mend.to), delay(0.5f), moveTo(1, kTubeHome), hide()));
    room.leaks[leak].patch->after(0.5f, fadeIn(1));
    scheduleOnce(&Bath_View::Cream_Sound, 0.5f);
    GenVar(Step::tubeWaits, 3);
    // Two seconds on, the tube has landed, drawn and paused, and sets off home. The point is
    // copied into the callback because it runs long after this call.
    scheduleOnce(mend.sparkleTimer, 2, [this, at = mend.sparkleAt] { celebrate(at, 0.25f); });
    return Did::done;
}

// Does nothing until both leaks are fixed. Filling the flags with `acknowledged` makes a later
// call return at the first line, so the tick and the timer are started once.
void Bath_View::acknowledgeLeaks() {
    if (leakFlags[0] != LeakState::fixed || leakFlags[1] != LeakState::fixed) return;
    leakFlags.fill(LeakState::acknowledged);
    room.tube.tick->after(3, show());
    // Later than the 3 seconds after which mendLeak asks for tubeWaits, so that step cannot
    // overwrite stickersWait.
    scheduleOnce(&Bath_View::GenVar_3, 3.1f);
    hintIn(3);
}

void Bath_View::GenVar_3() {
    // The tube can be picked until this moment, and no later release would send it home.
    if (toolStep == Step::tubeHeld) tools.letGo();
    // Set after the tube is let go, so stickersWait stands whatever step the release leaves
    // behind.
    toolStep = Step::stickersWait;
    leakFlags.fill(LeakState::over);
}

void Bath_View::Cream_Sound() {
    audio().play("cream_squeez.mp3");
}

// The stickers are sprites of their own and must travel with the panel. The move is relative, so
// one slide to the left needs one to the right to undo it.
void Bath_View::slideStickerPanel(Vec2 way) const {
    toolSlide({room.doneButton, room.stickerPanel}, moveBy(1, way));
    for (Sprite* sticker : room.panelStickers) sticker->run(moveBy(1, way));
}

void Bath_View::openStickers() {
    toolStep = Step::sticking;
    pickEffects();
    slideStickerPanel(kLeft);
    scheduleOnce(&Bath_View::ToolCome_Sound, 0.01f);
    hintIn(1);
}

// Takes the first free sticker under the point and puts a copy over it; the one on the panel
// stays. Index 0 gives use_sticker_01.png. A miss changes nothing.
void Bath_View::pickSticker(Vec2 point) {
    for (std::size_t sticker = 0; sticker < kStickerCount; ++sticker) {
        const Sprite* onPanel = room.panelStickers[sticker];
        if (stickerFlags[sticker] || !onPanel->contains(point)) continue;
        stickerFlags[sticker] = true;
        currentSticker = sticker;
        stickerCopy =
            place(this, {numbered("use_sticker_0%d.png", static_cast<int>(sticker) + 1), onPanel->position(), 5});
        return pickEffects();
    }
}

void Bath_View::releaseSticker(Vec2 point) {
    Sprite* copy = std::exchange(stickerCopy, nullptr);
    if (!isOnTheTub(copy)) {
        audio().play(kBackToItsButton.sound);
        // The index is captured by value, since another sticker may be picked during the half
        // second home. Until the copy arrives, its flag keeps this sticker from being picked
        // again.
        const Action arrive = call([this, sticker = currentSticker] { stickerFlags[sticker] = false; });
        copy->run(sequence(moveTo(0.5f, room.panelStickers[currentSticker]->position()), arrive, removeSelf()));
        return;
    }

    copy->setPosition(point);
    copy->setOpacity(250);
    // Freed at once, so the same sticker can be used repeatedly.
    stickerFlags[currentSticker] = false;
    scheduleOnce(&Bath_View::rendomsound, 0.01f);
    placedStickers.push_back(copy);
    // One copy is added per release, so dropping the oldest one is enough to keep the limit.
    if (placedStickers.size() > kMostStickers) {
        placedStickers.front()->remove();
        placedStickers.pop_front();
    }
}

bool Bath_View::isOnTheTub(const Sprite* sticker) const {
    // The panel stands over the tub's right end, and a sticker let go on it is on the panel.
    return game::touchesTarget(sticker, {.drawn = kStickerDrawn}, room.tubLayers.front) &&
           !room.stickerPanel->inks(sticker->position());
}

void Bath_View::finishStickers() {
    toolStep = Step::stickersDone;
    pickEffects();
    for (const Leak& leak : room.leaks) toolSlide({leak.patch, leak.damage}, fadeOut(1));
    room.stickerTick->after(1, show());
    slideStickerPanel(kRight);
    toolSlide({room.toyBasketBack, room.toyBasketFront}, moveBy(1, kLeft));
    for (std::size_t toy = 0; toy < kToyCount; ++toy) pulseToy(toy);
    // The basket needs 1 second to slide in, so tidying begins after it has arrived.
    GenVar(Step::tidying, 1.6f);
    scheduleOnce(&Bath_View::ToolCome_Sound, 0.01f);
    scheduleOnce(&Bath_View::Etc_Method, 1);
    hintIn(1.5f);
}

}  // namespace game
