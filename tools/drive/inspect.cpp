/*
 * Flattens the running scene into a list in drawing order, and tells what each node is and which
 * file it shows by trying its possible types. Searches by file filter that same list, so they
 * share its order. The pointers belong to the scene and must not be kept once it changes.
 */
#include "tools/drive/inspect.h"

#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/clip.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"

namespace drive {

using namespace engine;

namespace {

// Negative values count as 0: nodes at -5 and 0 keep their order in the tree, and both come before
// a node at 1.
int globalZOf(const Node* node) {
    return std::max(node->globalZ(), 0);
}

}  // namespace

std::vector<const Node*> sceneNodes() {
    std::vector<const Node*> nodes;
    if (Scene* scene = director().runningScene()) scene->layer().forEach([&](Node& node) { nodes.push_back(&node); });
    // The sort must be stable, since nodes with equal z are drawn in the order of the walk.
    std::ranges::stable_sort(nodes, {}, globalZOf);
    return nodes;
}

// The first match wins, so a class has to be tested before any class it derives from.
const char* kindOf(const Node& node) {
    if (dynamic_cast<const Button*>(&node)) return "button";
    if (dynamic_cast<const ProgressBar*>(&node)) return "progress";
    if (dynamic_cast<const Sprite*>(&node)) return "sprite";
    if (dynamic_cast<const Label*>(&node)) return "label";
    if (dynamic_cast<const ScrollView*>(&node)) return "scroll";
    if (dynamic_cast<const Particles*>(&node)) return "particles";
    if (dynamic_cast<const Skeleton*>(&node)) return "skeleton";
    if (dynamic_cast<const Clip*>(&node)) return "clip";
    if (dynamic_cast<const Canvas*>(&node)) return "canvas";
    return "layer";
}

std::string fileOf(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->image();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->font().file;
    if (const auto* particles = dynamic_cast<const Particles*>(&node)) return particles->file();
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) return skeleton->file();
    return "";
}

// The whole name has to match: "apple" does not find "apple.png".
std::vector<const Node*> nodesShowing(std::string_view file) {
    std::vector<const Node*> nodes = sceneNodes();
    std::erase_if(nodes, [file](const Node* node) { return fileOf(*node) != file; });
    return nodes;
}

}  // namespace drive
