#pragma once

// What the rows of the spa's tools have in common.

#include <utility>
#include <vector>

#include "scenes/common/toolbox.h"
#include "scenes/spa/props.h"
#include "scenes/spa/stages.h"

namespace game::spa {

using Row = ToolRow<Stage>;
using Rows = std::vector<Row>;

// Every tool is back at once.
constexpr WayHome kPutBack{.sound = "tool_fly_back.mp3", .seconds = 0, .afterLoop = true};

/// Waiting and held are one stage, which moves on only when the tool's work is done.
inline Row row(Stage stage, Tool tool, Work work, Handling use) {
    const auto next = static_cast<Stage>(static_cast<int>(stage) + 1);
    return {stage, stage, next, std::move(tool), std::move(work), std::move(use)};
}

/// A tool that is its own thumb, and goes back to where it slid in to.
inline Tool carried(const Slider& slider, WorkingEnd end, std::vector<Companion> riders = {}) {
    return {.thumb = slider.sprite,
            .inHand = slider.sprite,
            .home = slider.home,
            .end = end,
            .companions = std::move(riders)};
}
inline Tool carried(const Slider& slider, Circle end, std::vector<Companion> riders = {}) {
    return carried(slider, WorkingEnd{.drawn = end}, std::move(riders));
}

/// Once taken, a tool slides in no further.
inline auto settle(const Slider& slider) {
    return [&slider](Vec2 /*finger*/) { slider.settle(); };
}

/// The same, for a tool that rides where it is taken, even on its way in.
inline auto halt(const Slider& slider) {
    return [&slider](Vec2 /*finger*/) { slider.halt(); };
}

}  // namespace game::spa
