/*
 * Holds one prize as plain values which Describe pairs with their JSON names. The kind is stored
 * only as text: Type() parses that text anew on each call and SetType() writes a kind's name back
 * into it. No second copy of the kind exists that could fall out of step with `type`.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/text/StringExtensions.h"
#include "data/records/gacha/GachaType.h"

namespace data::records::gacha {

// One prize of a gacha spin, as the server sends it.
class GachaPrizesModel {
  public:
    GachaPrizesModel() = default;
    GachaPrizesModel(std::optional<std::string> type, std::optional<std::string> json, int value,
                     bool highlight, std::optional<std::vector<std::string>> itemsCreated,
                     std::optional<std::vector<std::string>> charactersCreated, int extraValue = 0,
                     int extraGems = 0)
        : type(std::move(type)),
          json(std::move(json)),
          value(value),
          highlight(highlight),
          items_created(std::move(itemsCreated)),
          characters_created(std::move(charactersCreated)),
          extraValue(extraValue),
          extraGems(extraGems) {}
    virtual ~GachaPrizesModel() = default;

    // `type` read as a kind, whatever its letter case; NONE for a text that names no kind.
    [[nodiscard]] GachaType Type() const {
        // A missing `type` is handed on as nullopt rather than dereferenced; otherwise the view
        // reads the member's text without copying it.
        return core::StringExtensions::ToEnum(type ? std::optional<std::string_view>(*type) : std::nullopt,
                                              GachaType::NONE);
    }
    void SetType(GachaType kind) {
        // The argument here only selects the JsonEnumNames overload. ITEMS stores "ITEMS"; a value
        // with no pair in the table leaves `type` as it was.
        for (const auto& [member, name] : JsonEnumNames(kind)) {
            if (member == kind) type = std::string(name);
        }
    }

    std::optional<std::string> type;  // the prize kind's name
    std::optional<std::string> json;  // the prize's payload
    int value = 0;                    // amount
    bool highlight = false;
    // None and an empty list are distinct states here.
    std::optional<std::vector<std::string>> items_created;
    std::optional<std::vector<std::string>> characters_created;
    int extraValue = 0;
    int extraGems = 0;

    template <class V>
    void Describe(V& v) {
        v("type", type);
        v("json", json);
        v("value", value);
        v("highlight", highlight);
        v("items_created", items_created);
        v("characters_created", characters_created);
        v("extraValue", extraValue);
        v("extraGems", extraGems);
    }
};

}  // namespace data::records::gacha
