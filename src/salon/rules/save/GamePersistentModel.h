#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonExtensionData.h"
#include "core/json/JsonRecordUnit.h"
#include "data/save/GamePersistentModelBase.h"
#include "modules/managers/ManagerServicePersistentModel.h"
#include "modules/statistics/StatisticsSaveModel.h"
#include "modules/tutorials/TutorialsPersistentData.h"
#include "salon/rules/city/VeskoCityPersistentModel.h"
#include "salon/rules/economy/ReputationSaveModel.h"
#include "salon/rules/economy/boosting/BoostingPersistanceModel.h"
#include "salon/rules/economy/marketing/MarketingPersistanceModel.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierPersistentModel.h"
#include "salon/rules/employees/PeoplePersistentModel.h"
#include "salon/rules/offers/FlashOfferPersistentModel.h"
#include "salon/rules/quests/VeskoQuestSystemPersistentModel.h"
#include "salon/rules/stories/StoriesSaveModel.h"
#include "salon/rules/styles/StyleSaveModel.h"

namespace salon::rules {

// The one save record of the salon: every module's member record. Its JSON form is the save document.
// Members the record does not know are kept as the loaded document had them and written back after the
// known ones.
class GamePersistentModel : public data::save::GamePersistentModelBase {
  public:
    static constexpr int GAME_INIT_TIME = 1200;  // 12:00 on the unified clock

    GamePersistentModel() { styles.styles.emplace(); }

    int currentCityLevel = 1;  // the key of the current city in `cities`
    VeskoCityRecords cities;
    modules::statistics::StatisticsSaveModel statistics;
    int gameTime = GAME_INIT_TIME;
    modules::managers::ManagerServicePersistentModel managers;
    ReputationSaveModel reputation;
    StylesSystemPersistentModel styles;
    PeoplePersistentModel people;
    StoriesSaveModel stories;
    modules::tutorials::TutorialsPersistentData tutorial;
    ProfitsMultiplierSystemPersistentModel profitsMultipliers;
    BoostingPersistanceModel boosting;
    FlashOfferSystemPersistentModel flashOffers;
    MarketingPersistanceModel marketing;
    VeskoQuestSystemPersistentModel quests;
    core::json::JsonExtensionData unknownMembers = core::json::JsonExtensionData::For<GamePersistentModel>();

    template <class V>
    void Describe(V& v) {
        GamePersistentModelBase::Describe(v);
        v("currentCityLevel", currentCityLevel);
        v("cities", cities);
        v("statistics", statistics);
        v("gameTime", gameTime);
        v("managers", managers);
        v("reputation", reputation);
        v("styles", styles);
        v("people", people);
        v("stories", stories);
        v("tutorial", tutorial);
        v("profitsMultipliers", profitsMultipliers);
        v("boosting", boosting);
        v("flashOffers", flashOffers);
        v("marketing", marketing);
        v("quests", quests);
        v("", unknownMembers);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::GamePersistentModel);

// The save document's text, compiled once in GamePersistentModel.cpp.
extern template std::optional<std::string> core::json::IJsonSystem::SerializeObject<
    salon::rules::GamePersistentModel>(const salon::rules::GamePersistentModel&) const;
extern template bool core::json::IJsonSystem::PopulateObject<salon::rules::GamePersistentModel>(
    std::string_view, salon::rules::GamePersistentModel&) const;
