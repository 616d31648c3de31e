/*
 * Keeps timers in order of creation and runs those that are due. Over timers are erased only in
 * beginFrame, so advance can go by index while call-backs arm and cancel. Cancelling just sets
 * runsLeft to zero; find skips such a timer, so arming its key again appends a new one.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/action.h"

namespace engine {

Scheduler::Timer* Scheduler::find(const std::string& key) const {
    const auto found =
        std::ranges::find_if(timers_, [&](auto& timer) { return !timer->isOver() && timer->key == key; });
    return found == timers_.end() ? nullptr : found->get();
}

void Scheduler::arm(const std::string& key, Timing timing, std::function<void()> callback) {
    Timer* timer = find(key);
    // The assignment below also clears `counting`, so a re-armed timer waits for the next
    // beginFrame.
    if (!timer) timer = timers_.emplace_back(std::make_unique<Timer>()).get();
    *timer = {key, std::move(callback), timing.delay, timing.interval, timing.runs};
}

void Scheduler::cancel(const std::string& key) {
    if (Timer* timer = find(key)) timer->runsLeft = 0;
}

int Scheduler::count() const {
    return static_cast<int>(std::ranges::count_if(timers_, [](const auto& timer) { return !timer->isOver(); }));
}

void Scheduler::beginFrame() {
    std::erase_if(timers_, [](const auto& timer) { return timer->isOver(); });
    for (const auto& timer : timers_) timer->counting = true;
}

void Scheduler::advance(double seconds) {
    for (std::size_t index = 0, count = timers_.size(); index < count; ++index) {
        Timer& timer = *timers_[index];
        if (!timer.counting || timer.isOver() || (timer.secondsLeft -= seconds) > kTimeSlack) continue;
        // Lateness shortens the next wait: 0.02 late with an interval of 0.1 leaves 0.08. Runs
        // missed altogether are dropped by the floor at zero.
        timer.secondsLeft = std::max(timer.secondsLeft + timer.interval, 0.0);
        if (timer.runsLeft) --*timer.runsLeft;
        const auto callback = timer.callback;  // a copy, since it may re-arm its own timer
        callback();
    }
}

}  // namespace engine
