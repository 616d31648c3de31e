/*
 * Reads skeletons and texture atlases from JSON, giving null for a file that is not sound. Small
 * converters each turn one JSON value into one engine value and throw when it does not fit, so
 * none of them returns an error. parse() runs the converter for the whole file and turns an
 * exception into null, so callers never see a half-read result. Names that refer to bones and
 * slots become indices on the way, which fixes the order of reading.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/sdl/formats.h"

namespace platform {
namespace {

using engine::Atlas;
using engine::SkeletonData;
using nlohmann::json;
using Channel = SkeletonData::Channel;
using Easing = SkeletonData::Easing;

const std::map<std::string, Channel> kBoneChannels{{"x", Channel::x},
                                                   {"y", Channel::y},
                                                   {"rotation", Channel::rotation},
                                                   {"scaleX", Channel::scaleX},
                                                   {"scaleY", Channel::scaleY}};
const std::map<std::string, Channel> kSlotChannels{{"alpha", Channel::alpha}, {"attachment", Channel::attachment}};
const std::map<std::string, Easing> kEasings{{"smooth", Easing::smooth},
                                             {"linear", Easing::linear},
                                             {"in", Easing::in},
                                             {"out", Easing::out},
                                             {"step", Easing::step}};

void require(bool rule) {
    if (!rule) throw std::invalid_argument("the file breaks a rule of its format");
}

// Looping over a json value directly would also accept one that is not an array, such as a lone
// number, as a single item. This throws instead.
const json::array_t& listOf(const json& value) {
    return value.get_ref<const json::array_t&>();
}

const json::object_t& tableOf(const json& value) {
    return value.get_ref<const json::object_t&>();
}

float numberOf(const json& value) {
    const auto number = value.get<double>();
    // Checked as a double, before the cast, since a double too large for a float has no defined
    // result.
    require(std::abs(number) <= kLargestNumber);
    return float(number);
}

engine::Vec2 pointOf(const json& value) {
    return {numberOf(value.at("x")), numberOf(value.at("y"))};
}

// Null stands for no name. A key that is absent is another matter: at() in the caller throws.
std::string nameOrNone(const json& value) {
    return value.is_null() ? std::string() : value.get<std::string>();
}

// Gives the place of the first entry with that name, and throws when there is none, so a stored
// index is valid for the list as it stands.
template <typename Named>
int indexOf(const std::vector<Named>& list, const json& name) {
    const auto found = std::ranges::find(list, name.get<std::string>(), &Named::name);
    require(found != list.end());
    return int(found - list.begin());
}

// A key is an array: [0.5, 20, "linear"] is time, value and easing. For attachments it is time and
// name, with null for none; names cannot be blended, so those keys step.
SkeletonData::Key keyOf(const json& key, Channel channel) {
    const float time = numberOf(key.at(0));
    if (channel == Channel::attachment) return {time, 0, Easing::step, nameOrNone(key.at(1))};
    return {time, numberOf(key.at(1)), kEasings.at(key.at(2)), {}};
}

SkeletonData::Track trackOf(const json& source, const SkeletonData& data) {
    SkeletonData::Track track;
    const bool ofBone = source.contains("bone");
    // Each kind of target has its own channels, so "alpha" on a bone or "x" on a slot is missing
    // from the map and throws.
    track.channel = (ofBone ? kBoneChannels : kSlotChannels).at(source.at("channel"));
    track.target = ofBone ? indexOf(data.bones, source.at("bone")) : indexOf(data.slots, source.at("slot"));
    for (const json& key : listOf(source.at("keys"))) track.keys.push_back(keyOf(key, track.channel));
    // A track has at least one key, and times never go back, though two keys may share a time.
    require(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &SkeletonData::Key::time));
    return track;
}

SkeletonData::Skin skinOf(const json& source) {
    SkeletonData::Skin skin;
    for (const auto& [slot, attachments] : tableOf(source)) {
        // Indexing creates the entries as needed, so a slot without attachments leaves none in the
        // skin.
        for (const auto& [name, look] : tableOf(attachments)) skin[slot][name] = {look.at("region"), pointOf(look)};
    }
    return skin;
}

SkeletonData skeletonOf(const json& source) {
    SkeletonData data;
    for (const json& bone : listOf(source.at("bones"))) {
        // The search sees only the bones read so far, so a parent must be listed before its
        // children. Hence a parent's index is below its child's and no cycle can form. A root says
        // null and gets -1; the child of the first bone gets 0.
        const int parent = bone.at("parent").is_null() ? -1 : indexOf(data.bones, bone.at("parent"));
        data.bones.push_back({bone.at("name"), parent, pointOf(bone)});
    }
    for (const json& slot : listOf(source.at("slots"))) {
        // Slots look up their bones, and the tracks below look up both, so the three lists are
        // read in this order.
        data.slots.push_back({slot.at("name"), indexOf(data.bones, slot.at("bone")), nameOrNone(slot.at("attachment")),
                              numberOf(slot.at("alpha"))});
    }
    for (const auto& [name, skin] : tableOf(source.at("skins"))) data.skins[name] = skinOf(skin);
    for (const auto& [name, motion] : tableOf(source.at("animations"))) {
        SkeletonData::Animation& animation = data.animations[name];
        animation.duration = numberOf(motion.at("duration"));
        require(animation.duration >= 0);
        for (const json& track : listOf(motion.at("tracks"))) animation.tracks.push_back(trackOf(track, data));
    }
    return data;
}

Atlas atlasOf(const json& source) {
    Atlas atlas{source.at("page"), {}};
    for (const auto& [name, box] : tableOf(source.at("regions"))) {
        // A region is an array of x, y, width and height. An array with fewer than four entries
        // throws.
        const engine::Rect region{numberOf(box.at(0)), numberOf(box.at(1)), numberOf(box.at(2)), numberOf(box.at(3))};
        require(std::min({region.x, region.y, region.width, region.height}) >= 0);
        atlas.regions[name] = region;
    }
    // Optional, unlike the other keys: when it is absent the atlas keeps its default.
    if (source.contains("elsewhere")) source.at("elsewhere").get_to(atlas.elsewhere);
    return atlas;
}

/// Bad syntax, a missing key, a value of the wrong type and a broken rule all throw, and all end here.
template <typename T>
std::shared_ptr<const T> parse(std::string_view text, T (*convert)(const json&)) {
    try {
        return std::make_shared<T>(convert(json::parse(text)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> parseSkeleton(std::string_view text) {
    // The converter's return type decides T, so the same parse() serves both kinds of file.
    return parse(text, skeletonOf);
}

std::shared_ptr<const Atlas> parseAtlas(std::string_view text) {
    return parse(text, atlasOf);
}

}  // namespace platform
