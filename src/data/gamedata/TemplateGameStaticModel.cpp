/*
 * Compiles the static game data for the framework's record types in one place, where the JSON
 * reader and writer headers are included.
 */
#include "data/gamedata/TemplateGameStaticModel.h"

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

// Has to name the same type as the SALON_JSON_RECORD_IN_OWN_UNIT line in the header.
SALON_JSON_RECORD_UNIT(data::gamedata::TemplateGameStaticModel);
// Supplies the members that the header's extern declaration promises; without it, units that use
// them would fail to link.
template class data::gamedata::GameStaticModel<
    data::records::sales::InAppStaticModel, data::gamedata::InGameStaticModel,
    data::records::templates::ResourceStaticModel, data::records::templates::CharacterStaticModel,
    data::records::templates::LevelingStaticModel, data::records::templates::ItemStaticModel,
    data::records::templates::BuildingStaticModel, data::records::templates::InventoryStaticModel,
    data::gamedata::ConfigurationStaticModel, data::records::templates::GachaSpinStaticModel,
    data::records::templates::BundleModel, data::records::templates::ArenaStaticModel,
    data::records::quests::QuestStaticModel, data::records::quests::QuestGroupStaticModel>;
