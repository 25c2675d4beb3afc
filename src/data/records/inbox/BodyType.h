/*
 * Groups a message body's optional text, optional prizes and extra entries for JSON.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/IdTable.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/records/inbox/TextType.h"

namespace data::records::inbox {

// The body of an inbox message.
class BodyType {
  public:
    std::optional<TextType> text;
    // None means there is no list at all, which is distinct from an empty one.
    std::optional<std::vector<gacha::GachaPrizesModel>> loot;
    IdTable<std::string> extra;

    template <class V>
    void Describe(V& v) {
        v("text", text);
        v("loot", loot);
        v("extra", extra);
    }
};

}  // namespace data::records::inbox
