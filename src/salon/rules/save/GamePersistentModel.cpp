/*
 * Holds the single compiled copy of the save record's JSON reading and writing; the header's
 * extern declarations make other units link to it.
 */
#include "salon/rules/save/GamePersistentModel.h"

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(salon::rules::GamePersistentModel);

template std::optional<std::string> core::json::IJsonSystem::SerializeObject<
    salon::rules::GamePersistentModel>(const salon::rules::GamePersistentModel&) const;
template bool core::json::IJsonSystem::PopulateObject<salon::rules::GamePersistentModel>(
    std::string_view, salon::rules::GamePersistentModel&) const;
