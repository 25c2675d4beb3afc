/*
 * Reads one language's JSON file into ordered sheets and answers lookups from memory.
 * SwitchLanguage fills the table through Load; Get, Has and Format all end in Find, so they agree
 * on what is missing. Until a switch succeeds the table is empty and every lookup misses.
 * FormatText needs no table.
 */
#include "platform/localization/Localization.h"

#include <fstream>
#include <sstream>

#include "platform/assets/Resources.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace platform {

std::filesystem::path Localization::DefaultFolder() { return Resources::Root() / "localization"; }

// Reads no language file yet. The culture table must hold en-US, because the entry found is
// dereferenced here and copied into the member.
Localization::Localization(std::filesystem::path folder)
    : folder_(std::move(folder)), currentCulture_(*CultureInfo::Find("en-US")) {}

std::optional<Localization::Table> Localization::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Localization file not found: " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto parsed = JsonText::Parse(text.str(), &error);
    if (!parsed) {
        Log::Error("Localization file is not a sheets document: " + file.string() + " (" + error + ")");
        return std::nullopt;
    }
    const auto& document = *parsed;
    if (!document.is_object() || !document.contains("sheets") || !document["sheets"].is_object()) {
        Log::Error("Localization file is not a sheets document: " + file.string());
        return std::nullopt;
    }
    Table table;
    for (const auto& [sheetName, entries] : document["sheets"].items()) {
        // A skipped sheet is not stored at all, so when the first one in the file is malformed,
        // the next stored sheet becomes the default.
        if (!entries.is_object()) {
            Log::Warning("Localization sheet " + sheetName + " is not an object in " + file.string());
            continue;
        }
        Sheet sheet;
        for (const auto& [key, value] : entries.items()) {
            if (value.is_string()) {
                sheet.emplace(key, value.get<std::string>());
            } else {
                Log::Warning("Localization key " + key + " in sheet " + sheetName + " is not a text in " +
                             file.string());
            }
        }
        table.sheets.emplace_back(sheetName, std::move(sheet));
    }
    return table;
}

// The new table is loaded aside and moved in only on success, so table_ and current_ change
// together. Pointers Find gave into the old table end here; the copies Get hands out survive.
bool Localization::SwitchLanguage(LanguageCode code) {
    auto table = Load(folder_ / (ToString(code) + ".json"));
    if (!table) return false;
    table_ = std::move(*table);
    current_ = code;
    return true;
}

const std::string* Localization::Find(std::string_view key, std::string_view sheet) const {
    if (table_.sheets.empty()) return nullptr;
    const Sheet* found = nullptr;
    if (sheet.empty()) {
        found = &table_.sheets.front().second;
    } else {
        for (const auto& [name, entries] : table_.sheets) {
            if (name == sheet) {
                found = &entries;
                break;
            }
        }
    }
    if (found == nullptr) return nullptr;
    const auto it = found->find(key);
    return it == found->end() ? nullptr : &it->second;
}

bool Localization::Has(std::string_view key, std::string_view sheet) const {
    return Find(key, sheet) != nullptr;
}

std::string Localization::Get(std::string_view key, std::string_view sheet) const {
    if (const auto* text = Find(key, sheet)) return *text;
    const std::string language = current_ ? ToString(*current_) : std::string("none");
    // An empty sheet name stays empty here, so "EN//UI_TIP_1" and "EN/UI/UI_TIP_1" are separate
    // misses even when UI is the default sheet. The set outlives language switches, so returning
    // to a language repeats no warning.
    std::string miss = language + "/" + std::string(sheet) + "/" + std::string(key);
    if (reportedMisses_.insert(miss).second) {
        Log::Warning("Localization key " + std::string(key) + " not found in sheet \"" + std::string(sheet) +
                     "\" of language " + language);
    }
    return std::string(key);
}

std::string Localization::Format(std::string_view key, std::string_view sheet,
                                 std::span<const std::string> args) const {
    return FormatText(Get(key, sheet), args);
}

// Copies the pattern in one pass and never rescans inserted arguments, so braces inside an
// argument stay as they are. "{0} of {1}" with "3" and "5" gives "3 of 5".
std::string Localization::FormatText(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before items, so "{{0}}" comes out as "{0}" and takes no
        // argument.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                const auto digits = pattern.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                // At most nine digits keep the index within 999999999, which fits even a 32-bit
                // size_t.
                bool numeric = digits.size() <= 9;
                for (const char d : digits) {
                    if (d < '0' || d > '9') {
                        numeric = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                if (numeric && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        // An item that cannot be filled loses nothing: its opening brace is copied here and the
        // rest follows as plain text, so "{2}" with two arguments stays "{2}".
        out += c;
    }
    return out;
}

}  // namespace platform
