#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "engine/sprite.h"

namespace game {

constexpr Size kDesignSize{768, 1024};
constexpr Vec2 kScreenCentre{384, 512};

/// Where a point of the design space lies in the window. The launch makes the window that very space,
/// so the two agree, and scenes may hand design points straight to their nodes and actions.
Vec2 designPoint(Vec2 point);

/// One row of a scene's layout.
struct Placement {
    std::string_view image = {};
    Vec2 at = {};
    int z = 0;
    Scale scale = 1;
    Vec2 anchor = {0.5f, 0.5f};
    float rotation = 0;
    int opacity = 255;
    bool hidden = false;
};

/// Gives a node all of a row but its image.
void arrange(Node* node, const Placement& row);

/// Adds a node that is made from the row's file and then `arguments`: a sprite, unless another kind is named.
template <typename Kind = Sprite, typename... Arguments>
Kind* place(Node* parent, const Placement& row, Arguments&&... arguments) {
    Kind* node = parent->add<Kind>(std::string(row.image), std::forward<Arguments>(arguments)...);
    arrange(node, row);
    return node;
}

/// The pattern with `number` in place of its "%d".
std::string numbered(std::string_view pattern, int number);
/// The pattern with each number from `first` to `last`.
std::vector<std::string> frames(std::string_view pattern, int first, int last);
std::vector<std::string> frames(std::string_view pattern, std::initializer_list<int> numbers);

}  // namespace game
