/*
 * Keeps the members a record does not describe and gives them back on writing. ReadFrom filters
 * the object through IsKnown and sets a new shared object; WriteInto later adds what the record
 * has not written itself.
 */
#include "core/json/JsonExtensionData.h"

#include <algorithm>
#include <utility>

#include "core/json/Json.h"

namespace core::json {

const Json& JsonExtensionData::Members() const {
    static const Json kNone = Json::object();
    return members_ ? *members_ : kNone;
}

bool JsonExtensionData::empty() const { return !members_ || members_->empty(); }

void JsonExtensionData::ReadFrom(const Json& record) {
    Json kept = Json::object();
    if (record.is_object()) {
        for (auto it = record.begin(); it != record.end(); ++it) {
            // A "$type" is dropped wherever it stands, so WriteInto cannot bring an old tag back.
            if (it.key() == "$type" || IsKnown(it.key())) continue;
            kept[it.key()] = it.value();
        }
    }
    // Set even when nothing was kept, so a second read drops the members of the first.
    members_ = std::make_shared<const Json>(std::move(kept));
}

void JsonExtensionData::WriteInto(Json& record) const {
    if (!record.is_object() || !members_) return;
    for (auto it = members_->begin(); it != members_->end(); ++it) {
        // Names already written win: with id written as 7, a kept id is ignored.
        if (!record.contains(it.key())) record[it.key()] = it.value();
    }
}

bool JsonExtensionData::IsKnown(const std::string& key) const {
    // Without a name list, each member counts as unknown and is kept.
    if (!known_) return false;
    const auto& names = known_();
    return std::find(names.begin(), names.end(), key) != names.end();
}

}  // namespace core::json
