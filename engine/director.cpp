/*
 * Queues changes to the scene stack and applies them in advance(), before and after the running
 * scene's step, so that no scene is released in the middle of that step. In a fade the incoming
 * scene is already on top of the stack, while `fade_` owns the outgoing one until its time is up.
 * draw() picks which of the two to show.
 */
#include "engine/director.h"

#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr double kAgeingSeconds = 0.1;

}  // namespace

Size Director::windowSize() const {
    return designSize_.value_or(view_ ? view_->frameSize() : Size{});
}

void Director::runScene(ScenePtr scene) {
    changes_.push_back({Change::Kind::run, std::move(scene)});
}

void Director::replaceScene(ScenePtr scene) {
    changes_.push_back({Change::Kind::replace, std::move(scene)});
}

void Director::fadeToScene(ScenePtr scene, float seconds) {
    changes_.push_back({Change::Kind::replace, std::move(scene), seconds});
}

void Director::pushScene(ScenePtr scene) {
    changes_.push_back({Change::Kind::push, std::move(scene)});
}

void Director::popScene() {
    changes_.push_back({Change::Kind::pop, nullptr});
}

std::vector<Scene*> Director::scenes() const {
    std::vector<Scene*> all;
    for (const auto& scene : stack_) all.push_back(scene.get());
    if (fade_) all.push_back(fade_->outgoing.get());
    return all;
}

void Director::touchDown(Vec2 point) {
    if (takesInput()) runningScene()->beginTouch(point);
}

void Director::touchMove(Vec2 point) {
    if (takesInput()) runningScene()->moveTouch(point);
}

void Director::touchUp() {
    // Passed on even when other input is refused, so that a touch does not stay open while a
    // change waits.
    if (runningScene()) runningScene()->endTouch();
}

void Director::releaseKey(Key key) {
    if (takesInput()) runningScene()->releaseKey(key);
}

void Director::advance() {
    // A long stretch without drawing says nothing of which pictures are idle.
    secondsSinceAgeing_ = std::min(secondsSinceAgeing_ + frameInterval_, kAgeingSeconds);
    applyChanges();
    // The slack lets a sum of frame intervals that falls a rounding error short still end the fade
    // on time.
    if (fade_ && (fade_->elapsed += frameInterval_) >= fade_->seconds - kTimeSlack) {
        fade_.reset();
        textures().dropUnused();
    }
    if (Scene* scene = runningScene()) scene->advance(frameInterval_);
    applyChanges();
}

void Director::applyChanges() {
    while (!changes_.empty()) {
        // The queue is emptied before the loop, so a change queued meanwhile cannot disturb the
        // iteration; the outer loop picks it up.
        for (Change& change : std::exchange(changes_, {})) apply(std::move(change));
        textures().dropUnused();
    }
}

void Director::apply(Change change) {
    // Any change cuts a running fade short and releases its outgoing scene.
    fade_.reset();
    switch (change.kind) {
        case Change::Kind::run: stack_.clear(); break;
        case Change::Kind::replace:
            if (stack_.empty()) break;
            if (change.fadeSeconds > 0) fade_ = Fade{std::move(stack_.back()), change.fadeSeconds};
            stack_.pop_back();
            break;
        case Change::Kind::push:
            // The covered scene will never see the finger lift, so it lets go of what it holds now.
            if (!stack_.empty()) stack_.back()->cancelTouch();
            break;
        case Change::Kind::pop:
            // Returns before the journal is told, since the scene shown stays the same.
            if (stack_.size() < 2) return;
            stack_.pop_back();
            break;
    }
    if (change.scene) stack_.push_back(std::move(change.scene));
    if (!stack_.empty()) Engine::current().platform.journal.sceneShown(stack_.back()->name());
}

const DrawList& Director::draw() {
    if (secondsSinceAgeing_ >= kAgeingSeconds - kTimeSlack) textures().age(std::exchange(secondsSinceAgeing_, 0));
    drawList_.reset(windowSize());
    const double progress = fade_ ? fade_->elapsed / fade_->seconds : 1;
    if (Scene* shown = progress < 0.5 ? fade_->outgoing.get() : runningScene()) shown->drawTree(drawList_);
    // Darkness peaks halfway, just where the scenes swap. A quarter of the way in it is 0.5, an
    // alpha of 128; with no fade it is 0 and fillScreen() adds nothing.
    const double darkness = 1 - std::abs(2 * progress - 1);
    drawList_.fillScreen({0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * darkness))});
    return drawList_;
}

void Director::releaseScenes() {
    changes_.clear();
    fade_.reset();
    stack_.clear();
}

}  // namespace engine
