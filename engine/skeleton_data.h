#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// As docs/formats/atlas.md describes it.
struct Atlas {
    std::string page;
    std::map<std::string, Rect> regions;                ///< here y counts down from the top of the page
    std::map<std::string, std::string> elsewhere = {};  ///< the regions that lie on other pages, with those pages
};

/// As docs/formats/skeleton.md describes it. An empty attachment name shows nothing.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< an earlier bone, or -1
        Vec2 pivot;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::string attachment;
        float alpha = 1;
    };
    struct Attachment {
        std::string region;
        Vec2 corner;
    };
    /// By slot name, then attachment name.
    using Skin = std::map<std::string, std::map<std::string, Attachment>>;

    enum class Channel { x, y, rotation, scaleX, scaleY, alpha, attachment };
    enum class Easing { smooth, linear, in, out, step };
    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::step;
        std::string attachment;
    };
    struct Track {
        Channel channel = Channel::x;
        int target = 0;  ///< a slot for alpha and attachment, and otherwise a bone
        std::vector<Key> keys;
    };
    struct Animation {
        float duration = 0;
        std::vector<Track> tracks;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;
};

}  // namespace engine
