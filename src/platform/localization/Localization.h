#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/localization/CultureInfo.h"
#include "platform/localization/LanguageCode.h"
#include "platform/localization/SystemLanguage.h"

namespace platform {

// The localisation tables, and the device locale they stand in for.
//
// One JSON file per language, named after its code, in the tables' folder ("EN.json", "ZH_TW.json"):
//
//     { "sheets": { "UI": { "UI_TIP_1": "Tap a client" }, "COMMON": { "CM_SECOND_SHORT": "s" } } }
//
// The first sheet of a file is its default sheet, used when a lookup names no sheet. A key that is missing
// (no language switched yet, unknown sheet or unknown key) reads as the key itself, so the gap shows on
// screen, and logs one warning per language, sheet and key.
//
// The device side (interface language, current number culture) is plain state: English and en-US unless
// set, which tests and the app do explicitly.
class Localization {
  public:
    // "localization" under the assets root (Resources::Root(), the build's SALON_ASSETS_DIR unless set).
    static std::filesystem::path DefaultFolder();

    explicit Localization(std::filesystem::path folder = DefaultFolder());

    // Loads the file of `code` and makes it current. A missing or malformed file logs an error, answers false
    // and keeps the current language.
    [[nodiscard]] bool SwitchLanguage(LanguageCode code);
    std::optional<LanguageCode> CurrentLanguage() const { return current_; }
    // Every code the tables know.
    std::span<const LanguageCode> Languages() const { return AllLanguageCodes(); }

    // The text of `key` in `sheet` (the default sheet when empty); the key itself when missing.
    std::string Get(std::string_view key, std::string_view sheet = {}) const;
    bool Has(std::string_view key, std::string_view sheet = {}) const;

    // The text of `key` with "{0}", "{1}", ... replaced by the arguments.
    std::string Format(std::string_view key, std::string_view sheet, std::span<const std::string> args) const;
    template <typename... Args>
    std::string FormatWith(std::string_view key, std::string_view sheet, Args&&... args) const {
        const std::vector<std::string> list{std::string(std::forward<Args>(args))...};
        return Format(key, sheet, list);
    }
    // Replaces "{n}" by args[n]; "{{" and "}}" stand for single braces; an item without an argument stays.
    static std::string FormatText(std::string_view pattern, std::span<const std::string> args);

    SystemLanguage DeviceLanguage() const { return deviceLanguage_; }
    void SetDeviceLanguage(SystemLanguage language) { deviceLanguage_ = language; }
    // The device language as the tables' code.
    LanguageCode DeviceLanguageCode() const { return ToLanguageCode(deviceLanguage_); }

    // The platform's current culture (number formats of texts written "in the current culture").
    const CultureInfo& CurrentCulture() const { return currentCulture_; }
    void SetCurrentCulture(const CultureInfo& culture) { currentCulture_ = culture; }

  private:
    using Sheet = std::map<std::string, std::string, std::less<>>;
    struct Table {
        std::vector<std::pair<std::string, Sheet>> sheets;  // file order; the first is the default
    };

    const std::string* Find(std::string_view key, std::string_view sheet) const;
    static std::optional<Table> Load(const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::optional<LanguageCode> current_;
    Table table_;
    SystemLanguage deviceLanguage_ = SystemLanguage::English;
    CultureInfo currentCulture_;
    mutable std::set<std::string, std::less<>> reportedMisses_;
};

}  // namespace platform
