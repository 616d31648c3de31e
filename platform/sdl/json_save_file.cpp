#include "platform/sdl/json_save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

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

/// On one line, however the save spells it.
std::string oneLine(const json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

}  // namespace

JsonSaveFile::JsonSaveFile(const fs::path& folder) : file_(folder / "save.json") {}

engine::StoredValues JsonSaveFile::load() {
    std::error_code error;
    const fs::file_status found = fs::status(file_, error);
    if (found.type() == fs::file_type::not_found) return {};
    const std::optional<std::string> text = error ? std::nullopt : tryReadFile(file_);
    if (!text) {
        keepUnread();
        return {};
    }
    const json saved = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!saved.is_object()) {
        setAside();
        return {};
    }

    engine::StoredValues values;
    for (const auto& [key, value] : saved.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (fitsInt(value)) {
            values[key] = value.get<int>();
        } else {
            engine::log("save", "passes over " + oneLine(key) + " in " + file_.string() + ": " + oneLine(value) +
                                    " is neither a whole number that fits nor true or false");
        }
    }
    return values;
}

void JsonSaveFile::keepUnread() {
    mayReplace_ = false;
    hasWarned_ = true;
    engine::log("save", "cannot read " + file_.string() + ", so it is left as it is, and progress will not be kept");
}

void JsonSaveFile::setAside() {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(file_) += ".corrupt-" + std::to_string(number);
    }
    fs::rename(file_, aside, error);
    mayReplace_ = !error;
    if (mayReplace_) engine::log("save", "the saved game is damaged, and is kept as " + aside.string());
}

void JsonSaveFile::save(const engine::StoredValues& values) {
    json saved = json::object();
    for (const auto& entry : values) std::visit([&](auto value) { saved[entry.first] = value; }, entry.second);

    if (mayReplace_ && replaceAtomically(file_, saved.dump(2) + '\n')) return;
    if (!std::exchange(hasWarned_, true)) {
        engine::log("save", "cannot write " + file_.string() + ", so progress will not be kept");
    }
}

}  // namespace platform
