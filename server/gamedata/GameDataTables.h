#pragma once

#include <string>

#include "core/json/Json.h"
#include "server/gamedata/BuildingDefinition.h"
#include "server/gamedata/CardDefinition.h"
#include "server/gamedata/ChestDefinition.h"
#include "server/gamedata/InAppDefinition.h"
#include "server/gamedata/InGameDefinition.h"
#include "server/gamedata/QuestDefinition.h"
#include "server/gamedata/QuestGroupDefinition.h"
#include "server/gamedata/ResourceDefinition.h"
#include "server/gamedata/SaleDefinition.h"
#include "server/gamedata/SpinDefinition.h"

namespace server::gamedata {

// The tables of the document's "gameData" object that the server itself reads, keyed by id in document
// order; the rest of the document is only served.
struct GameDataTables {
    template <class R>
    using Table = nlohmann::ordered_map<std::string, R>;

    Table<ResourceDefinition> resources;
    Table<InAppDefinition> inApps;
    Table<InGameDefinition> inGames;
    Table<SpinDefinition> spins;
    Table<QuestGroupDefinition> questGroups;
    Table<QuestDefinition> quests;
    Table<SaleDefinition> sales;
    Table<CardDefinition> cards;
    Table<BuildingDefinition> buildings;
    Table<ChestDefinition> chests;

    template <class V>
    void Describe(V& v) {
        v("resources", resources);
        v("inApps", inApps);
        v("inGames", inGames);
        v("spins", spins);
        v("questGroups", questGroups);
        v("quests", quests);
        v("sales", sales);
        v("premiumResearches", cards);
        v("buildings", buildings);
        v("chests", chests);
    }
};

}  // namespace server::gamedata
