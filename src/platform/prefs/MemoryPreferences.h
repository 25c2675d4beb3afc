#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/prefs/IPreferences.h"

namespace platform {

// Preferences kept in memory for one run: the test double, and the fallback of SqlitePreferences.
// The defaults of the getters are those of IPreferences; call through the interface to use them.
class MemoryPreferences final : public IPreferences {
  public:
    using Value = std::variant<std::string, int, float>;

    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Stores a value as it was read from elsewhere (a database row).
    void Put(std::string_view key, Value value);

  private:
    template <typename T>
    T Get(std::string_view key, T defaultValue) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
