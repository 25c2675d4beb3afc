/*
 * Names one concrete form of the static game data and spares includers from compiling its members.
 * Template arguments are matched by position, so a record type put in the wrong place fills
 * another role. Replacing one means changing the alias, the extern declaration and the
 * instantiation in the source file together. Code that includes this header must be linked with
 * that source file.
 */
#pragma once

#include "core/json/JsonRecordUnit.h"
#include "data/gamedata/GameStaticModel.h"

namespace data::gamedata {

// The static game data over the framework's own record types.
using TemplateGameStaticModel =
    GameStaticModel<records::sales::InAppStaticModel, InGameStaticModel,
                    records::templates::ResourceStaticModel, records::templates::CharacterStaticModel,
                    records::templates::LevelingStaticModel, records::templates::ItemStaticModel,
                    records::templates::BuildingStaticModel, records::templates::InventoryStaticModel,
                    ConfigurationStaticModel, records::templates::GachaSpinStaticModel,
                    records::templates::BundleModel, records::templates::ArenaStaticModel,
                    records::quests::QuestStaticModel, records::quests::QuestGroupStaticModel>;

}  // namespace data::gamedata

// Announces the record to the JSON layer here, while the matching SALON_JSON_RECORD_UNIT line
// stands in the source file. Keep the two together when the type is renamed.
SALON_JSON_RECORD_IN_OWN_UNIT(data::gamedata::TemplateGameStaticModel);
// Its members, the table writers among them, are compiled once, in TemplateGameStaticModel.cpp.
extern template class data::gamedata::GameStaticModel<
    data::records::sales::InAppStaticModel, data::gamedata::InGameStaticModel,
    data::records::templates::ResourceStaticModel, data::records::templates::CharacterStaticModel,
    data::records::templates::LevelingStaticModel, data::records::templates::ItemStaticModel,
    data::records::templates::BuildingStaticModel, data::records::templates::InventoryStaticModel,
    data::gamedata::ConfigurationStaticModel, data::records::templates::GachaSpinStaticModel,
    data::records::templates::BundleModel, data::records::templates::ArenaStaticModel,
    data::records::quests::QuestStaticModel, data::records::quests::QuestGroupStaticModel>;
