/*
 * Holds each preference as a variant in one map, with all setters writing through Put and the
 * typed getters reading through Get.
 */
#include "platform/prefs/MemoryPreferences.h"

namespace platform {

template <typename T>
T MemoryPreferences::Get(std::string_view key, T defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // No conversion takes place: an int stored as 1 and read as float answers the default, not
    // 1.0f.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

void MemoryPreferences::Put(std::string_view key, Value value) {
    // Looking up by string_view builds no std::string for a key already present. Assigning the
    // whole variant lets the new value change the type.
    auto found = values_.find(key);
    if (found != values_.end())
        found->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void MemoryPreferences::SetInt(std::string_view key, int value) { Put(key, value); }

void MemoryPreferences::SetFloat(std::string_view key, float value) { Put(key, value); }

bool MemoryPreferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferences::DeleteKey(std::string_view key) {
    // Erasing goes through an iterator because std::map::erase accepts a string_view key only from
    // C++23.
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPreferences::DeleteAll() { values_.clear(); }

}  // namespace platform
