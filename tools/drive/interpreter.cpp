/*
 * Drives a session by lines of text, and answers each with one line of JSON. execute() splits off
 * the verb, play() carries out the commands that act, and hands any other verb to look(), which
 * reports on the session or refuses the verb. What a command adds is collected in an Answer and
 * joined to the time, the scene and the events since the last successful answer.
 */
#include "tools/drive/interpreter.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "tools/drive/inspect.h"

namespace drive {

using Json = nlohmann::ordered_json;

// What one command adds to the common fields. The JSON type keeps keys in the order of insertion,
// so answers read the same way each time.
struct Interpreter::Answer {
    Json fields = Json::object();
};

/// One line of input. Whatever is wrong with it throws, and every command reads all its words before it acts.
class Interpreter::Command {
public:
    explicit Command(std::string line) : rest_(std::move(line)) {
        // Input with Windows line ends leaves this character behind, and it would otherwise stick
        // to the last word.
        if (rest_.ends_with('\r')) rest_.pop_back();
    }

    std::string word() {
        rest_.erase(0, rest_.find_first_not_of(kSpace));
        std::string first = rest_.substr(0, rest_.find_first_of(kSpace));
        if (first.empty()) throw std::invalid_argument("a word is missing");
        // The space after the word stays in rest_, and text() relies on finding it there.
        rest_.erase(0, first.size());
        return first;
    }

    template <typename Number>
    Number number(Number least, Number most) {
        const std::string text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Three refusals in one: a failed or overflowing conversion, leftovers as in "12px", and a
        // value out of range. The range test is negated as a whole so that "nan", which from_chars
        // accepts for floating point, is refused too.
        if (error != std::errc{} || end != text.data() + text.size() || !(value >= least && value <= most)) {
            throw std::invalid_argument("'" + text + "' is not a number that fits here");
        }
        return value;
    }

    /// The remainder as it stands, after one separating space.
    std::optional<std::string> text() {
        // Only one space is dropped, so further spaces belong to the text. Nothing after the word
        // gives no value, while a lone space gives an empty text.
        return rest_.empty() ? std::nullopt : std::optional(std::exchange(rest_, "").substr(1));
    }

    double seconds() { return last(number(0.0, 1e6)); }
    // The braces guarantee that x is read before y; as arguments of an ordinary call they could be
    // read in either order.
    Vec2 point() { return last(Vec2{number(-1e6f, 1e6f), number(-1e6f, 1e6f)}); }

    // Passes on a value that has just been read, but throws if words are left over. Wrapped around
    // an argument, it makes the check happen before the command acts.
    template <typename Value>
    Value last(Value value) const {
        end();
        return value;
    }

    void end() const {
        if (rest_.find_first_not_of(kSpace) != std::string::npos)
            throw std::invalid_argument("there are too many words");
    }

private:
    static constexpr const char* kSpace = " \t";

    std::string rest_;
};

namespace {

// Four decimals: 0.123456 becomes 0.1235.
double rounded(double value) {
    return std::round(value * 1e4) / 1e4;
}

template <typename Variant>
Json valueOf(const Variant& variant) {
    return std::visit([](const auto& value) { return Json(value); }, variant);
}

Json describe(const Event& event) {
    // Indexed by Event::Kind, so the order must follow that enum, and a new kind needs an entry
    // here. The kind becomes the key: a sound at 1.5 s starts with "t": 1.5, "sound": "pop.mp3".
    constexpr const char* kKeys[] = {"sound", "audio", "host", "screen", "store", "scene", "missing"};
    Json json{{"t", rounded(event.t)}, {kKeys[static_cast<int>(event.kind)], event.name}};
    // The key is left out altogether when the event has no id.
    if (event.id) json["id"] = *event.id;
    if (event.kind == Event::Kind::sound) json.update({{"loop", event.loop}, {"volume", rounded(event.volume)}});
    if (event.kind == Event::Kind::store) json["value"] = valueOf(event.value);
    if (event.kind == Event::Kind::host) {
        json["args"] = Json::array();
        for (const auto& argument : event.arguments) json["args"].push_back(valueOf(argument));
    }
    return json;
}

// Every node gets the same first five fields; labels, progress bars and skeletons add their own
// after them.
Json describe(const Node& node) {
    const Rect box = node.screenBox();
    Json json{{"kind", kindOf(node)},
              {"file", fileOf(node)},
              {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
              {"visible", node.isShown()},
              {"opacity", node.opacity()}};
    if (const auto* label = dynamic_cast<const Label*>(&node)) json["text"] = label->text();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) json["percent"] = rounded(bar->percent());
    if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
        json["animations"] = skeleton->playingAnimations();
        json["slots"] = skeleton->slotAlphas();
    }
    return json;
}

game::RewardEvent rewardEvent(const std::string& word) {
    if (word == "loaded") return game::RewardEvent::loaded;
    if (word == "failed") return game::RewardEvent::failedToLoad;
    if (word == "earned") return game::RewardEvent::earned;
    throw std::invalid_argument("a reward is loaded, failed or earned");
}

std::string oneLine(const Json& json) {
    // Without an indent the dump has no line breaks, and those within strings are escaped. Invalid
    // UTF-8 is replaced rather than thrown on, which matters because the error answer is built
    // outside the try block.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string Interpreter::execute(const std::string& line) {
    Answer answer;
    try {
        Command command(line);
        play(command.word(), command, answer);
    } catch (const std::exception& error) {
        // The answer holds the error alone. Events are not taken here, so any that came before the
        // failure appear in the next successful answer.
        return oneLine({{"error", error.what()}});
    }

    Json json{{"t", rounded(session_.now())}, {"scene", session_.sceneName()}, {"depth", director().depth()}};
    json["events"] = Json::array();
    // Taking the events also clears them, so each is reported once.
    for (const Event& event : session_.takeEvents()) json["events"].push_back(describe(event));
    // Comes last, so a command's own field would replace a common one of the same name.
    json.update(answer.fields);
    return oneLine(json);
}

void Interpreter::play(const std::string& verb, Command& command, Answer& answer) {
    if (verb == "answer") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed.
        const std::string method = command.word();
        session_.answer(method, command.text());
    } else if (verb == "launch") {
        command.end();
        session_.launch();
    } else if (verb == "level") {
        session_.openLevel(command.last(command.number(-1000000, 1000000)));
    } else if (verb == "wait") {
        session_.wait(command.seconds());
    } else if (verb == "down") {
        session_.down(command.point());
    } else if (verb == "move") {
        session_.move(command.point());
    } else if (verb == "up") {
        command.end();
        session_.up();
    } else if (verb == "key") {
        if (command.last(command.word()) != "back") throw std::invalid_argument("the only key is back");
        session_.releaseBackKey();
    } else if (verb == "reward") {
        session_.reward(rewardEvent(command.last(command.word())));
    } else if (verb == "auto") {
        const std::optional<Vec2> next = player_.play(command.seconds());
        // Finished means that the player reported where the Next button is; that place is then
        // given as well, so the caller can press it.
        answer.fields["finished"] = next.has_value();
        if (next) answer.fields["next"] = {rounded(next->x), rounded(next->y)};
    } else if (verb == "toddler") {
        toddler_.play(command.seconds());
    } else if (verb == "quit") {
        // Sets the flag only if nothing follows the word; otherwise last() throws and the flag
        // stays as it was.
        quit_ = command.last(true);
    } else {
        look(verb, command, answer);
    }
}

void Interpreter::look(const std::string& verb, Command& command, Answer& answer) {
    if (verb == "nodes") {
        command.end();
        answer.fields["nodes"] = Json::array();
        for (const Node* node : sceneNodes()) answer.fields["nodes"].push_back(describe(*node));
    } else if (verb == "stats") {
        const Stats stats = command.last(session_.stats());
        answer.fields = {{"nodes", stats.nodes},
                         {"actions", stats.actions},
                         {"timers", stats.timers},
                         {"voices", stats.voices},
                         {"texture_bytes", stats.textureBytes}};
    } else if (verb == "shot") {
        // The path is all the remaining text, so it may contain spaces.
        const std::string file = command.text().value_or("");
        if (!session_.shot(file)) throw std::runtime_error("cannot write '" + file + "'");
    } else if (verb == "bench" || verb == "autobench") {
        const int frames = command.last(command.number(1, 1000000));
        // Both measure the same way; "bench" only lets frames pass, while "autobench" has the
        // reference player act in them.
        const FrameTimes times = session_.bench(frames, [&] { verb == "bench" ? session_.frame() : player_.step(); });
        answer.fields = {{"frame_ms", rounded(times.frame)},
                         {"logic_ms", rounded(times.logic)},
                         {"floor_ms", rounded(times.floor)},
                         {"worst_ms", rounded(times.worst)}};
    } else {
        // Unknown verbs end up here too, since play() passes on whatever it does not know.
        throw std::invalid_argument("there is no command '" + verb + "'");
    }
}

}  // namespace drive
