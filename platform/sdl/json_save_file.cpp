#include "platform/sdl/json_save_file.h"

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

bool replaceAtomically(const fs::path& file, const std::string& text) {
    const fs::path draft = fs::path(file) += ".new";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!writeToDisk(draft, text)) return false;
    fs::rename(draft, file, error);
    return !error;
}

}  // namespace

JsonSaveFile::JsonSaveFile(const fs::path& folder) : file_(folder / "save.json") {}

engine::StoredValues JsonSaveFile::load() {
    std::error_code error;
    if (!fs::exists(file_, error)) return {};
    const json saved = json::parse(readFile(file_), nullptr, /*allow_exceptions=*/false);
    if (!saved.is_object()) {
        setAside();
        return {};
    }

    engine::StoredValues values;
    for (const auto& [key, value] : saved.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (fitsInt(value)) values[key] = value.get<int>();
    }
    return values;
}

void JsonSaveFile::setAside() {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(file_) += ".corrupt-" + std::to_string(number);
    }
    fs::rename(file_, aside, error);
    mayReplace_ = !error;
    if (mayReplace_) engine::log("save", "the saved game cannot be read, and is kept as " + aside.string());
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
