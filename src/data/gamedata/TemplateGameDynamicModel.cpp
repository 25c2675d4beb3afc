/*
 * Compiles the dynamic game state for the framework's record types in one place, with the JSON
 * reader, writer and reply table code at hand.
 */
#include "data/gamedata/TemplateGameDynamicModel.h"

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "data/gamedata/ReplyTablesJson.h"

// This instantiates every non-template member, used or not, so each record type must support them
// all. The bodies in ReplyTablesJson.h have to be visible here.
template class data::gamedata::GameDynamicModel<
    data::records::templates::PlayerDynamicModel, data::records::templates::CharacterDynamicModel,
    data::records::templates::ItemDynamicModel, data::records::templates::BuildingDynamicModel,
    data::records::templates::InventoryDynamicModel, data::records::quests::ProgressDynamicModel,
    data::records::quests::QuestDynamicModel, data::records::quests::QuestGroupDynamicModel,
    data::records::quests::StatisticsDynamicModel, data::records::inbox::InBoxModel,
    data::records::sales::SaleDynamicModel, data::records::sales::IncrementalSaleDynamicModel,
    data::records::friends::FriendModel, data::records::friends::SuggestedFriendsModel>;

// Counterpart of the SALON_JSON_RECORD_IN_OWN_UNIT line in the header.
SALON_JSON_RECORD_UNIT(data::gamedata::TemplateGameDynamicModel);
