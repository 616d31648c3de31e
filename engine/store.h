#pragma once

#include <string>

#include "engine/platform.h"

namespace engine {

/// What the game remembers between launches. A missing key, or one of the other type, reads as 0 or false.
class Store {
public:
    Store(SaveFile& file, Journal& journal) : file_(file), journal_(journal), values_(file.load()) {}

    int getInt(const std::string& key) const { return get<int>(key); }
    bool getBool(const std::string& key) const { return get<bool>(key); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setBool(const std::string& key, bool value) { set(key, value); }

private:
    template <typename T>
    T get(const std::string& key) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    void set(const std::string& key, StoredValue value) {
        values_[key] = value;
        file_.save(values_);
        journal_.valueStored(key, value);
    }

    SaveFile& file_;
    Journal& journal_;
    StoredValues values_;
};

}  // namespace engine
