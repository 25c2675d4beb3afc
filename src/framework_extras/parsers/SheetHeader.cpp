/*
 * Finds a cell by trying the place its column had in an earlier row and checking the name there.
 * When the guess fails, Find learns the present row and tries once more, so CellText reads rows
 * laid out differently too.
 */
#include "framework_extras/parsers/SheetHeader.h"

#include "core/json/Json.h"

namespace framework_extras::parsers {

using Json = nlohmann::ordered_json;

const Json* SheetHeader::Find(const Json& row, const std::string& column) {
    if (!row.is_object()) return nullptr;
    const auto& members = row.get_ref<const Json::object_t&>();
    for (;;) {
        const auto place = places_.find(column);
        if (place != places_.end() && place->second < members.size()) {
            const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(place->second));
            if (member.first == column) return &member.second;
        }
        // Once this very row has been learnt, a miss means the row has no such member.
        if (learnt_ == &row) return nullptr;
        // The loop runs at most twice: after this call learnt_ is &row, so a second miss returns
        // null.
        Learn(row);
    }
}

std::optional<std::string> SheetHeader::CellText(const Json& row, const std::string& column) {
    const Json* cell = Find(row, column);
    if (!cell || !cell->is_object()) return std::nullopt;
    const auto text = cell->find("_t");
    if (text == cell->end() || !text->is_string()) return std::nullopt;
    return text->get<std::string>();
}

void SheetHeader::Learn(const Json& row) {
    std::size_t place = 0;
    for (const auto& [name, cell] : row.get_ref<const Json::object_t&>()) places_[name] = place++;
    learnt_ = &row;
}

}  // namespace framework_extras::parsers
