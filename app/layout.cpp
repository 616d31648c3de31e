/*
 * Turns layout rows into node settings, and patterns into file names. arrange sends a row's
 * position through designPoint, which stretches each axis by window size over design size.
 */
#include "app/layout.h"

#include "engine/engine.h"

namespace game {

Vec2 designPoint(Vec2 point) {
    const Size window = director().windowSize();
    // In a window wider than it is high, the design's sides swap. A window of 2048 by 1536 is
    // measured against 1024 by 768, so the point (100, 50) becomes (200, 100).
    const float across = window.width < window.height ? kDesignSize.width : kDesignSize.height;
    const float upright = window.width > window.height ? kDesignSize.width : kDesignSize.height;
    return {point.x * (window.width / across), point.y * (window.height / upright)};
}

void arrange(Node* node, const Placement& row) {
    node->setPosition(designPoint(row.at));
    node->setZ(row.z);
    node->setScale(row.scale);
    node->setAnchor(row.anchor);
    node->setRotation(row.rotation);
    node->setOpacity(row.opacity);
    node->setVisible(!row.hidden);
}

std::string numbered(std::string_view pattern, int number) {
    // Needs a "%d" in the pattern: without one, find returns npos and replace throws
    // std::out_of_range.
    return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> frames(std::string_view pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
    return names;
}

std::vector<std::string> frames(std::string_view pattern, std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (const int number : numbers) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace game
