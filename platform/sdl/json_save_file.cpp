#include "platform/sdl/json_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/read_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool fitsInt(const json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

bool writeToDisk(const fs::path& file, const std::string& text) {
    const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "wb"));
    return stream && std::fputs(text.c_str(), stream.get()) >= 0 && std::fflush(stream.get()) == 0 &&
           fsync(fileno(stream.get())) == 0;
}

// Or a power cut could lose the rename, and with it the new file.
bool syncFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = fsync(handle) == 0;
    close(handle);
    return synced;
}

bool replaceAtomically(const fs::path& file, const std::string& text) {
    const fs::path draft = fs::path(file) += ".new";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!writeToDisk(draft, text)) return false;
    fs::rename(draft, file, error);
    return !error && syncFolder(file.parent_path());
}

// A save is a few hundred bytes: a file this large is none, and is not read.
constexpr std::uintmax_t kLargestSave = std::uintmax_t(16) << 20;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The top level of a save's text taken apart, and the rest checked, with no call per level of nesting, so that no
/// depth can exhaust the stack. The key and value of each member are kept as they are spelled.
class SaveText {
public:
    struct Member {
        std::string_view key;
        std::string_view value;
    };

    explicit SaveText(std::string_view text) : text_(text) {}

    /// Nothing when the text is not one JSON object.
    std::optional<std::vector<Member>> members() {
        std::vector<Member> found;
        if (!skipSpaceAnd('{')) return std::nullopt;
        if (!skipSpaceAnd('}')) {
            do {
                skipSpace();
                const std::size_t key = at_;
                if (!skipString()) return std::nullopt;
                const std::string_view spelledKey = text_.substr(key, at_ - key);
                if (!skipSpaceAnd(':')) return std::nullopt;
                skipSpace();
                const std::size_t value = at_;
                if (!skipValue()) return std::nullopt;
                found.push_back({spelledKey, text_.substr(value, at_ - value)});
            } while (skipSpaceAnd(','));
            if (!skipSpaceAnd('}')) return std::nullopt;
        }
        skipSpace();
        return at_ == text_.size() ? std::optional(found) : std::nullopt;
    }

private:
    bool skip(char expected) {
        const bool found = at_ < text_.size() && text_[at_] == expected;
        at_ += found;
        return found;
    }
    void skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
    }
    bool skipSpaceAnd(char expected) {
        skipSpace();
        return skip(expected);
    }

    bool skipValue() {
        std::string closers;  // one for each list or table still open, innermost last
        for (;;) {
            skipSpace();
            if (skip('[') || skip('{')) {
                closers += text_[at_ - 1] == '[' ? ']' : '}';
                if (!skipSpaceAnd(closers.back())) {
                    if (closers.back() == '}' && !skipKey()) return false;
                    continue;
                }
                closers.pop_back();
            } else if (!skipScalar()) {
                return false;
            }
            // A value has ended, and with it perhaps the lists and tables that it was the last of.
            while (!closers.empty() && skipSpaceAnd(closers.back())) closers.pop_back();
            if (closers.empty()) return true;
            if (!skip(',') || (closers.back() == '}' && !skipKey())) return false;
        }
    }

    bool skipKey() {
        skipSpace();
        return skipString() && skipSpaceAnd(':');
    }

    bool skipScalar() {
        if (at_ == text_.size()) return false;
        if (text_[at_] == '"') return skipString();
        if (text_[at_] == '-' || std::isdigit(static_cast<unsigned char>(text_[at_]))) return skipNumber();
        for (const std::string_view word : {"true", "false", "null"}) {
            if (text_.substr(at_).starts_with(word)) {
                at_ += word.size();
                return true;
            }
        }
        return false;
    }

    bool skipString() {
        const std::size_t start = at_;
        if (!skip('"')) return false;
        bool plain = true;  // printable ASCII, and escapes of one letter
        for (;;) {
            if (at_ == text_.size()) return false;
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') break;
            if (c < 0x20) return false;
            if (c >= 0x80) plain = false;
            if (c != '\\') continue;
            if (at_ == text_.size()) return false;
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                plain = false;
            } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                return false;
            }
        }
        // The rest, the digits of each \u and its surrogates, and the UTF-8, the library checks.
        return plain || json::accept(text_.substr(start, at_ - start));
    }

    bool skipNumber() {
        const auto skipDigits = [this] {
            const std::size_t start = at_;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
            return at_ > start;
        };
        skip('-');
        if (!skip('0') && !skipDigits()) return false;
        if (skip('.') && !skipDigits()) return false;
        if (skip('e') || skip('E')) {
            if (!skip('+')) skip('-');
            return skipDigits();
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

/// What the game can take of a value: a whole number that fits, or true or false.
std::optional<engine::StoredValue> understood(std::string_view spelled) {
    if (spelled == "true" || spelled == "false") return spelled == "true";
    if (spelled.front() != '-' && !std::isdigit(static_cast<unsigned char>(spelled.front()))) return std::nullopt;
    const json number = json::parse(spelled, nullptr, /*allow_exceptions=*/false);
    return fitsInt(number) ? std::optional(number.get<int>()) : std::nullopt;
}

/// The start of it on one line, however long and however deep it is.
std::string glimpse(std::string_view spelled) {
    constexpr std::size_t kLongest = 40;
    std::string line;
    for (const char c : spelled) {
        const bool space = isSpace(c);
        if (space && line.ends_with(' ')) continue;
        const bool startsACharacter = (static_cast<unsigned char>(c) & 0xc0) != 0x80;
        if (line.size() >= kLongest && startsACharacter) return line + "...";
        line += space ? ' ' : c;
    }
    return line;
}

/// The text that the parser sees: without a byte order mark, and ending at the first zero byte, as a crash may pad a
/// file with them.
std::string_view parsedPart(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text.substr(0, text.find('\0'));
}

}  // namespace

JsonSaveFile::JsonSaveFile(const fs::path& folder) : file_(folder / "save.json") {}

engine::StoredValues JsonSaveFile::load() {
    std::error_code error;
    const fs::file_status found = fs::status(file_, error);
    if (found.type() == fs::file_type::not_found) return {};
    const std::uintmax_t size = fs::is_regular_file(found) ? fs::file_size(file_, error) : 0;
    if (!error && size > kLargestSave) {
        setAside(" (larger than any save can be)");
        return {};
    }
    const std::optional<std::string> text = error ? std::nullopt : tryReadFile(file_);
    if (!text) {
        keepUnread();
        return {};
    }
    const std::optional<std::vector<SaveText::Member>> members = SaveText(parsedPart(*text)).members();
    if (!members) {
        setAside("");
        return {};
    }

    // A key written twice means its last value, as it did to the parser before.
    std::map<std::string, SaveText::Member> latest;
    for (const SaveText::Member& member : *members) latest[json::parse(member.key).get<std::string>()] = member;
    engine::StoredValues values;
    kept_.clear();
    for (const auto& [key, member] : latest) {
        if (const std::optional<engine::StoredValue> value = understood(member.value)) {
            values[key] = *value;
            continue;
        }
        kept_[key] = member.value;
        engine::log("save", "passes over " + glimpse(member.key) + " in " + file_.string() + ": " +
                                glimpse(member.value) +
                                " is neither a whole number that fits nor true or false, and is kept as it is");
    }
    return values;
}

void JsonSaveFile::keepUnread() {
    mayReplace_ = false;
    hasWarned_ = true;
    engine::log("save", "cannot read " + file_.string() + ", so it is left as it is, and progress will not be kept");
}

void JsonSaveFile::setAside(std::string_view why) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(file_) += ".corrupt-" + std::to_string(number);
    }
    fs::rename(file_, aside, error);
    mayReplace_ = !error;
    if (mayReplace_) {
        engine::log("save", "the saved game is damaged" + std::string(why) + ", and is kept as " + aside.string());
    } else {
        hasWarned_ = true;
        engine::log("save", "the saved game " + file_.string() + " is damaged" + std::string(why) +
                                ", and cannot be set aside as " + aside.filename().string() +
                                ", so it is left as it is, and progress will not be kept");
    }
}

void JsonSaveFile::save(const engine::StoredValues& values) {
    std::map<std::string, std::string> spellings = kept_;
    for (const auto& [key, value] : values) {
        spellings[key] = std::visit([](auto each) { return json(each).dump(); }, value);
    }
    std::string text = "{";
    for (const auto& [key, spelling] : spellings) {
        text += (text.size() == 1 ? "\n  " : ",\n  ") + json(key).dump() + ": " + spelling;
    }
    text += spellings.empty() ? "}\n" : "\n}\n";

    if (mayReplace_ && replaceAtomically(file_, text)) return;
    if (!std::exchange(hasWarned_, true)) {
        engine::log("save", "cannot write " + file_.string() + ", so progress will not be kept");
    }
}

}  // namespace platform
