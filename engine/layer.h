#pragma once

#include <string>

#include "engine/node.h"
#include "engine/scheduler.h"

namespace engine {

/// A window-sized node, placed by its lower-left corner and scaled about its anchor. Every screen is one.
class Layer : public Node {
public:
    Layer();

    /// A layer has one timer for each method: scheduling one that is still waiting postpones it.
    template <typename Self>
    void schedule(void (Self::*method)(), Timing timing) {
        timers_.arm(Scheduler::keyOf(method), timing, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    template <typename Self>
    void scheduleOnce(void (Self::*method)(), float delay) {
        schedule(method, {delay, 0, 1});
    }
    template <typename Self>
    void scheduleEvery(void (Self::*method)(), float interval) {
        schedule(method, {interval, interval, {}});
    }
    template <typename Self>
    void unschedule(void (Self::*method)()) {
        timers_.cancel(Scheduler::keyOf(method));
    }
    /// The same by name, for a family of steps that share one body.
    void scheduleOnce(const std::string& name, float delay, std::function<void()> callback) {
        timers_.arm(name, {delay, 0, 1}, std::move(callback));
    }
    Scheduler& timers() { return timers_; }

protected:
    /// From now on the handlers below are told of every touch that no button in front has taken.
    void listenForTouches() { listening_ = true; }
    /// No new touch is heard until listenForTouches() is called again. One that is under way still ends.
    void ignoreTouches() { listening_ = false; }

    // Points are in the layer's own space. Every touch that begins also ends, even if a scene is pushed meanwhile.
    virtual void onTouchBegan(Vec2 /*point*/) {}
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    virtual void onKeyReleased(Key) {}
    /// Where the finger was before the move that is being handled.
    Vec2 previousTouchPoint() const { return previousTouchPoint_; }

private:
    Vec2 origin() const final { return {}; }
    void beginFrame() final { timers_.beginFrame(); }
    void update(double seconds) final { timers_.advance(seconds); }
    Claim touchBegan(const Touch& touch) final;
    void touchMoved(const Touch& touch) final;
    void touchEnded(const Touch& touch) final;
    void keyReleased(Key key) final { onKeyReleased(key); }
    Vec2 toOwnSpace(Vec2 point) const { return fromScreen(point).value_or(point); }

    Scheduler timers_;
    Vec2 previousTouchPoint_;
    bool listening_ = false;
};

}  // namespace engine
