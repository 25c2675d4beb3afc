/*
 * Compiles the JSON code of VeskoGameStaticModel and its base template once for the program.
 */
#include "salon/game/root/VeskoGameStaticModel.h"

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

SALON_JSON_RECORD_UNIT(salon::game::VeskoGameStaticModel);
// The arguments must match the extern declaration in the header one for one; if they differ, users
// of the header find no compiled base members when linking.
template class data::gamedata::GameStaticModel<
    salon::rules::VeskoInAppStaticModel, data::gamedata::InGameStaticModel,
    data::records::templates::ResourceStaticModel, data::records::templates::CharacterStaticModel,
    data::records::templates::LevelingStaticModel, data::records::templates::ItemStaticModel,
    data::records::templates::BuildingStaticModel, data::records::templates::InventoryStaticModel,
    salon::rules::VeskoConfigurationStaticModel, data::records::templates::GachaSpinStaticModel,
    data::records::templates::BundleModel, data::records::templates::ArenaStaticModel,
    salon::game::VeskoQuestStaticModel, data::records::quests::QuestGroupStaticModel>;
