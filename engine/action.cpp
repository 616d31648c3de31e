/*
 * Spends frame time on trees of steps. An Action owns one Step: a Tween or an Instant at the
 * leaves, with Sequence, Together, Repeat and InPlace around them. ActionRun::advance hands the
 * frame's seconds down the tree, and a step that finishes hands back what it did not use, so the
 * next can start within the same frame. Steps store their own progress, so copying an action
 * copies its progress too. The functions at the end build these trees.
 */
#include "engine/action.h"

#include <optional>
#include <utility>

#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace engine {

using Easing = float (*)(float);
/// The part of a frame's time that is left over once a step has finished; none while it goes on.
using Leftover = std::optional<double>;

// A finished step is not advanced again: Sequence moves past it, Together erases it, Repeat drops
// the round and ActionRun sets over.
class Action::Step {
public:
    virtual ~Step() = default;

    virtual std::unique_ptr<Step> clone() const = 0;
    virtual Leftover advance(ActionRun& run, double seconds) = 0;
    virtual void ease(Easing) {}
    virtual bool isEndless() const { return false; }
    /// Whether it moves, turns, scales or fades its node, now or later.
    virtual bool moves() const { return false; }
};

Action::Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
// Clones the whole tree, so copies do not share progress. A moved-from Action holds no step, and
// copying it would dereference null.
Action::Action(const Action& other) : step_(other.step_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

bool Action::isEndless() const {
    return step_->isEndless();
}

bool Action::moves() const {
    return step_->moves();
}

Action& Action::operator=(Action other) noexcept {
    step_ = std::move(other.step_);
    return *this;
}

void ActionRun::advance(double seconds) {
    // A leftover of 0 still means finished, since the test asks whether there is a value, not what
    // it is.
    if (due && !over && action.step().advance(*this, seconds)) over = true;
}

namespace {

template <typename Derived>
class CopyableStep : public Action::Step {
public:
    std::unique_ptr<Step> clone() const final { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

/// Changes a node as its progress goes from 0 to 1.
class Tween : public CopyableStep<Tween> {
public:
    using Apply = std::function<void(float progress)>;
    /// Reads the node when the tween's turn comes.
    using Begin = std::function<Apply(Node&)>;

    Tween(float seconds, Begin begin, bool moves) : seconds_(seconds), begin_(std::move(begin)), moves_(moves) {}

    Leftover advance(ActionRun& run, double seconds) override {
        // Empty until the first advance, so a tween binds to the node it runs on and not to
        // anything known when it was built.
        if (!apply_) apply_ = begin_(run.node);
        elapsed_ += seconds;
        // A tween of 0 seconds ends here, before the division below. The end is applied without
        // easing, so it is exact.
        if (elapsed_ >= seconds_ - kTimeSlack) {
            apply_(1);
            // A tween of 0.5 s in frames of 0.2 s ends in the third with 0.1 left. The slack can
            // make this slightly negative, which is why progress is floored at 0 below.
            return elapsed_ - seconds_;
        }
        const auto progress = static_cast<float>(std::max(elapsed_, 0.0) / seconds_);
        apply_(easing_ ? easing_(progress) : progress);
        return std::nullopt;
    }

    void ease(Easing easing) override { easing_ = easing; }
    bool moves() const override { return moves_; }

private:
    double seconds_;
    Begin begin_;
    bool moves_;
    Apply apply_;
    Easing easing_ = nullptr;
    double elapsed_ = 0;
};

class Instant : public CopyableStep<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    Leftover advance(ActionRun& run, double seconds) override {
        effect_(run.node);
        // Takes no time, so all of it goes on to the next step.
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence : public CopyableStep<Sequence> {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    Leftover advance(ActionRun& run, double seconds) override {
        Leftover left = seconds;
        // Passes the leftover along until a step needs more time: with 0.25 s to spend, a delay of
        // 0.1 leaves 0.15 for the next. An effect may stop the run, and the check of over then
        // holds back the later steps. An empty sequence finishes at once.
        while (left && next_ < actions_.size() && !run.over) {
            left = actions_[next_].step().advance(run, *left);
            if (left) ++next_;
        }
        return left;
    }

    void ease(Easing easing) override {
        for (Action& action : actions_) action.step().ease(easing);
    }

    bool isEndless() const override { return std::ranges::any_of(actions_, &Action::isEndless); }
    bool moves() const override { return std::ranges::any_of(actions_, &Action::moves); }

private:
    std::vector<Action> actions_;
    std::size_t next_ = 0;
};

class Together : public CopyableStep<Together> {
public:
    explicit Together(std::vector<Action> actions) : unfinished_(std::move(actions)) {}

    Leftover advance(ActionRun& run, double seconds) override {
        double least = seconds;
        for (auto action = unfinished_.begin(); action != unfinished_.end() && !run.over;) {
            const Leftover left = action->step().advance(run, seconds);
            // The steps all get the same seconds, so the one that finishes last has the least
            // left. Leftovers of 0.15 and 0.05 make the group hand back 0.05.
            least = std::min(least, left.value_or(least));
            action = left ? unfinished_.erase(action) : action + 1;
        }
        return unfinished_.empty() ? Leftover{least} : std::nullopt;
    }

    void ease(Easing easing) override {
        for (Action& action : unfinished_) action.step().ease(easing);
    }

    bool isEndless() const override { return std::ranges::any_of(unfinished_, &Action::isEndless); }
    bool moves() const override { return std::ranges::any_of(unfinished_, &Action::moves); }

private:
    std::vector<Action> unfinished_;
};

class Repeat : public CopyableStep<Repeat> {
public:
    Repeat(std::optional<int> times, Action action) : timesLeft_(times), pattern_(std::move(action)) {}

    Leftover advance(ActionRun& run, double seconds) override {
        // No count means endless, which value_or(1) keeps going. A count of 0 or less finishes at
        // once with all the time left.
        while (timesLeft_.value_or(1) > 0 && !run.over) {
            const bool isNewRound = !round_;
            // Each round runs a fresh copy, because advancing uses up a step's progress. round_
            // lasts over frames until its round ends.
            if (isNewRound) round_ = pattern_;
            const Leftover left = round_->step().advance(run, seconds);
            if (!left) return std::nullopt;
            round_.reset();
            if (timesLeft_) --*timesLeft_;
            // An endless repeat of something that takes no time runs once a frame.
            if (!timesLeft_ && isNewRound && *left >= seconds) return std::nullopt;
            // A round of 0.1 s in a frame of 0.25 s runs twice and spends the last 0.05 in a
            // third.
            seconds = *left;
        }
        return seconds;
    }

    void ease(Easing easing) override { pattern_.step().ease(easing); }

    bool isEndless() const override { return !timesLeft_ || pattern_.isEndless(); }
    bool moves() const override { return pattern_.moves(); }

private:
    std::optional<int> timesLeft_;
    Action pattern_;
    std::optional<Action> round_;
};

/// Runs another step as it is, but for saying that it moves.
class InPlace : public CopyableStep<InPlace> {
public:
    explicit InPlace(Action action) : action_(std::move(action)) {}

    Leftover advance(ActionRun& run, double seconds) override { return action_.step().advance(run, seconds); }
    void ease(Easing easing) override { action_.step().ease(easing); }
    bool isEndless() const override { return action_.isEndless(); }

private:
    Action action_;
};

Action tween(float seconds, Tween::Begin begin, bool moves = true) {
    return Action(std::make_unique<Tween>(seconds, std::move(begin), moves));
}

Action instant(std::function<void(Node&)> effect) {
    return Action(std::make_unique<Instant>(std::move(effect)));
}

/// Exact at both ends, and goes on beyond them for the easings that overshoot.
float mix(float from, float to, float progress) {
    // The end is returned as it is, because the sum can miss it by a rounding error.
    return progress == 1 ? to : from + (to - from) * progress;
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

Vec2 jumpArc(float height, int jumps, float progress) {
    // Each jump is a parabola over a phase from 0 to 1. With height 40 and 2 jumps, progress 0.25
    // gives phase 0.5 and 4 * 40 * 0.5 * 0.5 = 40, the peak. At progress 1 the phase wraps to 0
    // and the node lands; with 0 jumps the path stays straight, as moveTo needs.
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

constexpr float kOvershoot = 1.70158f;

float backIn(float t, float overshoot) {
    // Runs from 0 to 1 but dips below 0 on the way: with kOvershoot, t = 0.4 gives 0.16 * (1.0806
    // - 1.7016), about -0.1, so the motion first pulls back.
    return t * t * ((overshoot + 1) * t - overshoot);
}

Action eased(Action action, Easing easing) {
    // Overwrites the easing of the tweens inside, so of two nested easings the outer one counts.
    // In a sequence each tween is bent by itself, not the whole.
    action.step().ease(easing);
    return action;
}

}  // namespace

Action moveTo(float seconds, Vec2 target) {
    return jumpTo(seconds, target, 0, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.position()](float progress) {
            node.setPosition(mix(start, target, progress) + jumpArc(height, jumps, progress));
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.position(), last = node.position()](float progress) mutable {
            // From 100 with an offset of 50, halfway sets 125. If another action then moves the
            // node to 135, start becomes 110 and the end 160.
            start += node.position() - last;  // whatever else has moved the node since
            last = start + offset * progress + jumpArc(height, jumps, progress);
            node.setPosition(last);
        };
    });
}

Action scaleTo(float seconds, Scale target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.scale()](float progress) {
            node.setScale({mix(start.x, target.x, progress), mix(start.y, target.y, progress)});
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        const float start = std::fmod(node.rotation(), 360.0f);
        float end = degrees;
        // Takes the shorter way round: from 350 to 0 the difference is -350, so end becomes 360
        // and the node turns by 10. Both tests use the unfolded difference, so at most one of them
        // applies.
        if (degrees - start > 180) end -= 360;
        if (degrees - start < -180) end += 360;
        return [=, &node](float progress) { node.setRotation(mix(start, end, progress)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.rotation(), last = node.rotation()](float progress) mutable {
            start += node.rotation() - last;
            last = start + degrees * progress;
            node.setRotation(last);
        };
    });
}

Action swivelTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The modulo lets a repeated swivelTo(720) turn again, since the next one starts from 0
        // and not from 720.
        return [=, &node, start = std::fmod(node.swivel(), 360.0f)](float progress) {
            node.setSwivel(mix(start, degrees, progress));
        };
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, start = node.opacity()](float progress) {
            node.setOpacity(static_cast<int>(mix(start, opacity, progress)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int blinks) {
    return tween(
        seconds,
        [=](Node& node) {
            return [=, &node, wasVisible = node.isVisible()](float progress) {
                // Two blinks in 1 s hide the node up to 0.25 s and show it until 0.5 s, then
                // again. At progress 1 the remainder would be 0 and hide it, so the end restores
                // the first state instead.
                node.setVisible(progress == 1 ? wasVisible
                                              : std::fmod(progress * static_cast<float>(blinks), 1.0f) > 0.5f);
            };
        },
        false);
}

Action progress(float seconds, float fromPercent, float toPercent) {
    return tween(
        seconds,
        [=](Node& node) {
            return [=, bar = dynamic_cast<ProgressBar*>(&node)](float progress) {
                if (bar) bar->setPercent(mix(fromPercent, toPercent, progress));
            };
        },
        false);
}

Action animate(const std::vector<std::string>& frames, float secondsPerFrame) {
    std::vector<Action> steps;
    for (const std::string& frame : frames) {
        // Each image is set and then held, the last one too, so three frames of 0.1 s take 0.3 s.
        steps.push_back(instant([frame](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setImage(frame);
        }));
        steps.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(steps));
}

Action delay(float seconds) {
    return tween(
        seconds, [](Node&) { return [](float) {}; }, false);
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action placeAt(Vec2 position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Action flipX(bool flipped) {
    return instant([=](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFlippedX(flipped);
    });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action inPlace(Action action) {
    return Action(std::make_unique<InPlace>(std::move(action)));
}

Action sequence(std::vector<Action> actions) {
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action together(std::vector<Action> actions) {
    return Action(std::make_unique<Together>(std::move(actions)));
}

Action repeat(int times, Action action) {
    return Action(std::make_unique<Repeat>(times, std::move(action)));
}

Action forever(Action action) {
    return Action(std::make_unique<Repeat>(std::nullopt, std::move(action)));
}

Action easeBackIn(Action action) {
    return eased(std::move(action), [](float t) { return backIn(t, kOvershoot); });
}

Action easeBackOut(Action action) {
    // This is backIn run backwards and turned over: it passes the target, reaching about 1.1 at t
    // = 0.6, and comes back to 1.
    return eased(std::move(action), [](float t) { return 1 - backIn(1 - t, kOvershoot); });
}

Action easeBackInOut(Action action) {
    return eased(std::move(action), [](float t) {
        constexpr float kEachHalf = kOvershoot * 1.525f;
        // Each half runs backIn at double speed over half the way. Both give 0.5 at t = 0.5, so
        // they meet without a jump.
        return t < 0.5f ? backIn(2 * t, kEachHalf) / 2 : 1 - backIn(2 - 2 * t, kEachHalf) / 2;
    });
}

}  // namespace engine
