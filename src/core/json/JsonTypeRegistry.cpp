/*
 * Keeps registered record types findable both by C++ type and by tag. byType_ owns the entries and
 * byTag_ points at the same objects, so an entry must not be dropped from one map alone. Prepare
 * adds to both together and returns null after logging a refusal.
 */
#include "core/json/JsonTypeRegistry.h"

#include "core/json/JsonError.h"

namespace core::json {

const JsonTypeEntry* JsonTypeRegistry::FindType(const std::type_info& type) const {
    const auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second.get();
}

const JsonTypeEntry* JsonTypeRegistry::FindTag(std::string_view tag) const {
    const auto it = byTag_.find(std::string(tag));
    return it == byTag_.end() ? nullptr : it->second;
}

JsonTypeEntry* JsonTypeRegistry::Prepare(const std::type_info& type, const std::string& tag) {
    const std::type_index key(type);
    if (tag.empty() || tag.rfind('$', 0) == 0) {
        platform::Log::Error("JsonTypeRegistry: refused the tag \"" + tag + "\" for " +
                             TypeDisplayName(type));
        return nullptr;
    }
    const auto byTag = byTag_.find(tag);
    // Tested before byType_[key] below, because that lookup inserts an empty slot, which a refusal
    // would leave behind.
    if (byTag != byTag_.end() && byTag->second->type != key) {
        platform::Log::Error("JsonTypeRegistry: the tag \"" + tag + "\" already names another type than " +
                             TypeDisplayName(type));
        return nullptr;
    }
    auto& slot = byType_[key];
    if (!slot) {
        slot = std::make_unique<JsonTypeEntry>();
        slot->tag = tag;
        slot->type = key;
        byTag_[tag] = slot.get();
    } else if (slot->tag != tag) {
        platform::Log::Error("JsonTypeRegistry: " + TypeDisplayName(type) + " is already registered as \"" +
                             slot->tag + "\"");
        return nullptr;
    }
    return slot.get();
}

}  // namespace core::json
