#pragma once

// Looking at the running scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace drive {

/// In drawing order, hidden nodes included. Empty before the launch.
std::vector<const engine::Node*> sceneNodes();
/// Such as "sprite", "label" or "skeleton". A node that only groups others counts as a "layer".
const char* kindOf(const engine::Node& node);
/// The file that it shows now, if any.
std::string fileOf(const engine::Node& node);
/// The nodes that show a file now, in drawing order.
std::vector<const engine::Node*> nodesShowing(std::string_view file);

}  // namespace drive
