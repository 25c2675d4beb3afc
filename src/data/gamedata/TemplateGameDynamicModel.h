/*
 * Names one concrete dynamic game state and keeps its compilation out of the units that include
 * it. The alias fixes the record types, and the extern declaration below tells includers to rely
 * on the instantiation in the source file. The list of types therefore stands in three places, in
 * the same order: alias, extern declaration and source file. A list that differs names another
 * class, and the alias loses its shared instantiation.
 */
#pragma once

#include "core/json/JsonRecordUnit.h"
#include "data/gamedata/GameDynamicModel.h"

namespace data::gamedata {

// The player's server-side state over the framework's own record types.
using TemplateGameDynamicModel =
    GameDynamicModel<records::templates::PlayerDynamicModel, records::templates::CharacterDynamicModel,
                     records::templates::ItemDynamicModel, records::templates::BuildingDynamicModel,
                     records::templates::InventoryDynamicModel, records::quests::ProgressDynamicModel,
                     records::quests::QuestDynamicModel, records::quests::QuestGroupDynamicModel,
                     records::quests::StatisticsDynamicModel, records::inbox::InBoxModel,
                     records::sales::SaleDynamicModel, records::sales::IncrementalSaleDynamicModel,
                     records::friends::FriendModel, records::friends::SuggestedFriendsModel>;

}  // namespace data::gamedata

// Pairs with SALON_JSON_RECORD_UNIT in the source file, and both must name the same type. This
// header needs just JsonRecordUnit.h for it, while the reader and writer headers are included
// there.
SALON_JSON_RECORD_IN_OWN_UNIT(data::gamedata::TemplateGameDynamicModel);

// Its members, which write tables through the JSON service, are compiled once in
// TemplateGameDynamicModel.cpp.
extern template class data::gamedata::GameDynamicModel<
    data::records::templates::PlayerDynamicModel, data::records::templates::CharacterDynamicModel,
    data::records::templates::ItemDynamicModel, data::records::templates::BuildingDynamicModel,
    data::records::templates::InventoryDynamicModel, data::records::quests::ProgressDynamicModel,
    data::records::quests::QuestDynamicModel, data::records::quests::QuestGroupDynamicModel,
    data::records::quests::StatisticsDynamicModel, data::records::inbox::InBoxModel,
    data::records::sales::SaleDynamicModel, data::records::sales::IncrementalSaleDynamicModel,
    data::records::friends::FriendModel, data::records::friends::SuggestedFriendsModel>;
