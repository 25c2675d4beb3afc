#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/IJsonSystem.h"

// A record read from and written to whole documents through IJsonSystem in several units. Its unit says
// SALON_JSON_DOCUMENT_UNIT(Type) after including IJsonSystemJson.h, and compiles DeserializeObject,
// PopulateObject and SerializeObject for it once; a unit that only calls them includes IJsonSystem.h and
// not the JSON library. SALON_JSON_DOCUMENT_IN_OWN_UNIT(Type), after the record, keeps the units that do
// include IJsonSystemJson.h from compiling copies of their own.
#define SALON_JSON_DOCUMENT_IN_OWN_UNIT(Type)                                                                \
    extern template std::shared_ptr<Type> core::json::IJsonSystem::DeserializeObject<Type>(std::string_view) \
        const;                                                                                               \
    extern template bool core::json::IJsonSystem::PopulateObject<Type>(std::string_view, Type&) const;       \
    extern template std::optional<std::string> core::json::IJsonSystem::SerializeObject<Type>(const Type&)   \
        const

#define SALON_JSON_DOCUMENT_UNIT(Type)                                                                       \
    template std::shared_ptr<Type> core::json::IJsonSystem::DeserializeObject<Type>(std::string_view) const; \
    template bool core::json::IJsonSystem::PopulateObject<Type>(std::string_view, Type&) const;              \
    template std::optional<std::string> core::json::IJsonSystem::SerializeObject<Type>(const Type&) const
