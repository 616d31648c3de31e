/*
 * Turns the text of an XML property list into particle settings, or into null if a value that it
 * reads is bad. pugixml parses the text, Dictionary indexes the values by key, and
 * parseParticles() reads each setting through the parse() overload for its type. A failed read
 * clears one shared flag and reading goes on, so the flag is tested once, after the last read.
 */
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <utility>

#include "platform/sdl/formats.h"

namespace platform {
namespace {

using engine::ParticleSettings;

/// A property list's dictionary. A key that is absent leaves its default, and a bad value spoils the whole.
class Dictionary {
public:
    // A property list puts each value right after its key, so the value is the key's next sibling.
    // Of two equal keys the later wins. The map's keys point into the document, which must outlive
    // this object.
    explicit Dictionary(pugi::xml_node dict) {
        for (const pugi::xml_node key : dict.children("key")) values_[key.child_value()] = key.next_sibling();
    }

    bool isSound() const { return sound_; }

    template <typename T>
    void read(const char* key, T& setting) {
        // A bad value may already have overwritten the setting, so the settings are fit for use
        // only if isSound() still holds at the end.
        if (const auto found = values_.find(key); found != values_.end()) sound_ &= parse(found->second, setting);
    }

private:
    static bool is(pugi::xml_node node, std::string_view kind) { return node.name() == kind; }

    static bool parse(pugi::xml_node node, float& number) {
        const std::string_view text = node.child_value();
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        // The whole text must be a number: "12px" stops at the p and fails. A NaN, which
        // from_chars also accepts, fails the last comparison.
        return (is(node, "real") || is(node, "integer")) && error == std::errc() && end == text.end() &&
               std::abs(number) <= kLargestNumber;
    }

    static bool parse(pugi::xml_node node, bool& flag) {
        flag = is(node, "true");
        return flag || is(node, "false");
    }

    static bool parse(pugi::xml_node node, std::string& text) {
        text = node.child_value();
        return is(node, "string");
    }

    static bool parse(pugi::xml_node node, engine::Colour& colour) {
        std::string text;
        if (!parse(node, text) || text.size() != 7 || text.front() != '#') return false;
        unsigned rgb = 0;
        const char* end = text.data() + text.size();
        // Reading stops early at anything but a hex digit, so "#ff80zz" is refused.
        if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return false;
        // "#ff8000" gives 0xff8000, and the shifts with the cut to 8 bits leave 255, 128 and 0.
        colour = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
        return true;
    }

    template <typename T>
    static bool parse(pugi::xml_node node, std::vector<T>& list) {
        for (const pugi::xml_node item : node.children()) {
            // Overloading picks the parser for T, and the first bad item fails the whole list.
            if (!parse(item, list.emplace_back())) return false;
        }
        return is(node, "array");
    }

    static bool parsePair(pugi::xml_node node, float& first, float& second) {
        std::vector<float> numbers;
        if (!parse(node, numbers) || numbers.size() != 2) return false;
        first = numbers[0];
        second = numbers[1];
        return true;
    }

    static bool parse(pugi::xml_node node, engine::Vec2& pair) { return parsePair(node, pair.x, pair.y); }
    static bool parse(pugi::xml_node node, ParticleSettings::Range& range) {
        return parsePair(node, range.least, range.most);
    }

    std::map<std::string_view, pugi::xml_node> values_;
    bool sound_ = true;
};

}  // namespace

std::shared_ptr<const ParticleSettings> parseParticles(std::string_view text) {
    pugi::xml_document document;
    // Trimming matters because from_chars skips no leading blanks: " 12" would fail as a number.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata)) return nullptr;

    // When either element is missing, pugixml gives a null node, the dictionary is empty and every
    // setting keeps its default.
    Dictionary dictionary(document.child("plist").child("dict"));
    ParticleSettings settings;
    // Read as a float, since no parse() takes an int. The cast at the end drops a fraction: 2.5
    // becomes 2.
    float frames = 1;
    dictionary.read("texture", settings.texture);
    dictionary.read("frames", frames);
    dictionary.read("burst", settings.burst);
    dictionary.read("rate", settings.rate);
    dictionary.read("duration", settings.duration);
    dictionary.read("life", settings.life);
    dictionary.read("area", settings.area);
    dictionary.read("direction", settings.direction);
    dictionary.read("speed", settings.speed);
    dictionary.read("gravity", settings.gravity);
    dictionary.read("drag", settings.drag);
    dictionary.read("sway", settings.sway);
    dictionary.read("size", settings.size);
    dictionary.read("growth", settings.growth);
    dictionary.read("rotation", settings.rotation);
    dictionary.read("spin", settings.spin);
    dictionary.read("align", settings.align);
    dictionary.read("colours", settings.colours);
    dictionary.read("opacity", settings.opacity);
    dictionary.read("fadeIn", settings.fadeIn);
    dictionary.read("fadeOut", settings.fadeOut);
    dictionary.read("additive", settings.additive);

    // A negative drag would speed particles up without limit.
    if (!dictionary.isSound() || settings.texture.empty() || frames < 1 || settings.drag < 0) return nullptr;
    settings.frames = int(frames);
    return std::make_shared<ParticleSettings>(std::move(settings));
}

}  // namespace platform
