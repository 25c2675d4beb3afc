#pragma once

#include <optional>
#include <string>

#include "data/records/IdTable.h"

namespace platform {
class Localization;
}

namespace data::records::inbox {

// A text of an inbox message: a localisation key, or the text itself per language.
class TextType {
  public:
    bool translate = false;
    std::optional<std::string> key;
    IdTable<std::string> translations;  // by language code ("EN", "AR_SA")

    // With "translate": the key's text; a key "SHEET/KEY" reads that sheet, a key without "/" the sheet
    // "MESSAGES"; an empty key logs and gives empty text. Without it: the entry of the current language,
    // empty text when there is none.
    [[nodiscard]] std::string GetText(const platform::Localization& localization) const;

    template <class V>
    void Describe(V& v) {
        v("translate", translate);
        v("key", key);
        v("translations", translations);
    }
};

}  // namespace data::records::inbox
