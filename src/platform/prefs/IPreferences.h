#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device's key-value preferences: text, integer and float values by key, written through at once.
// A key holds one value of one type; setting it with another type replaces it. Reading a missing key,
// or a key that holds another type, answers the given default. Booleans are stored as 0/1 integers.
class IPreferences {
  public:
    virtual ~IPreferences() = default;

    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view defaultValue = "") const = 0;
    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace platform
