/*
 * Looks up types, tags and creation converters for one read or write; without a registry, each
 * type and tag counts as unregistered.
 */
#include "core/json/JsonContext.h"

#include <typeindex>

#include "core/json/IJsonCreationConverter.h"
#include "core/json/JsonTypeRegistry.h"

namespace core::json {

const JsonTypeEntry* JsonContext::FindType(const std::type_info& type) const {
    return types ? types->FindType(type) : nullptr;
}

const JsonTypeEntry* JsonContext::FindTag(std::string_view tag) const {
    return types ? types->FindTag(tag) : nullptr;
}

IJsonCreationConverterBase* JsonContext::FindCreator(const std::type_info& declared) const {
    // The first match in list order wins. The comparison is exact, so a converter for a base does
    // not serve a member declared as a derived type. The returned pointer stays owned by creators.
    for (const auto& creator : creators) {
        if (creator && creator->ClaimedType() == std::type_index(declared)) return creator.get();
    }
    return nullptr;
}

}  // namespace core::json
