/*
 * Builds the record to be saved by passing a loaded or blank one through a fixed sequence of
 * steps, each copying one part of the game's state from its service. The steps share a Build,
 * which carries the record, the container, the time stamp and a working copy of the current city.
 * That copy is opened early, filled by the city steps and put back into the record by the city
 * entry step, so the sequence matters. A part whose service is not bound keeps the value the
 * record already had.
 */
#include "salon/game/root/PersistentModelGeneratorService.h"

#include <array>
#include <utility>

#include "data/save/ISaveService.h"
#include "data/save/ISaveTimeReader.h"
#include "modules/city/CityController.h"
#include "modules/city/CityModel.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/currency/Secondary/ICurrencyPersistenceService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/boosting/BoostingSystem.h"
#include "salon/rules/economy/marketing/MarketingService.h"
#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/employees/PeoplePersistenceService.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/quests/IVeskoQuestPersistenceService.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"

namespace salon::game {
namespace {

using Build = PersistentModelGeneratorService::Build;
using rules::GamePersistentModel;

template <class T>
std::shared_ptr<T> Find(const Build& build) {
    // Null stands both for a missing container and for a type that is not bound, so callers need a
    // single test.
    return build.container ? build.container->TryResolve<T>() : nullptr;
}

// Runs `body` with the service when it is bound.
template <class T, class Body>
void With(const Build& build, Body&& body) {
    // The body runs before With returns, so the steps' lambdas can capture the Build by reference.
    if (const auto service = Find<T>(build)) body(*service);
}

void CityKey(Build& build) {
    const auto cities = Find<modules::city::Primary::ICitySystem>(build);
    // Leaving the key empty makes FreshCityRecord return early, and the later city steps then find
    // no working copy and return too.
    if (!cities) return;
    const auto city = cities->CurrentLoadedCity();
    if (!city || !city->Model()) {
        platform::Log::Warning("#Save# No city is loaded; the saved cities are kept as they are.");
        return;
    }
    // The city's level is its key in the saved map: at level 3 the steps read and replace entry 3
    // and leave the other cities' entries alone.
    build.cityKey = city->Model()->level;
}

// A fresh city record, which keeps the members of the saved one that no step rebuilds.
void FreshCityRecord(Build& build) {
    if (!build.cityKey) return;
    // Works on a copy, so the entry in the record stays whole until CityEntry replaces it.
    const auto saved = build.record.cities.records.find(*build.cityKey);
    if (saved != build.record.cities.records.end())
        build.city.emplace(saved->second);
    else
        build.city.emplace();
    // Cleared even when the copy came from a saved city, so old contents are not carried over.
    // FinancialSummary fills a different member, financialSummary.
    build.city->sumaryPersistentModel = {};
}

void FinancialSummary(Build& build) {
    if (!build.city) return;
    With<rules::IFinancialSummaryService>(
        build, [&](auto& service) { build.city->financialSummary = service.Save(); });
}

void Zones(Build& build) {
    if (!build.city) return;
    With<rules::Secondary::IZonesSystemSaveService>(build, [&](auto& service) {
        // Cleared inside the body, so saved zones survive when the service is not bound. When it
        // is, zones it no longer reports disappear: with A and B saved and only B returned, only B
        // remains.
        build.city->zones.records.clear();
        for (auto& [id, record] : service.Save()) build.city->zones.records[id] = std::move(record);
    });
}

void SaveCurrencies(Build& build) {
    // Comes before the currency and reputation steps, which read their records back through Load;
    // run after them, this save would be too late for the record being built.
    With<rules::ICurrencyService>(build, [](auto& service) { service.Save(); });
}

void CityCurrencyAndTimestamp(Build& build) {
    if (!build.city) return;
    With<modules::currency::Secondary::ICurrencyPersistenceService<modules::currency::CurrencySaveModel>>(
        build, [&](auto& money) {
            // An empty result leaves the currency copied from the saved city, or the default one
            // in a new city.
            if (const auto record = money.Load()) build.city->currency = *record;
        });
    // Set outside the lambda so the city is stamped even when no currency service is bound.
    build.city->timestamp = build.realTime;
}

void Reputation(Build& build) {
    With<modules::currency::Secondary::ICurrencyPersistenceService<rules::ReputationSaveModel>>(
        build, [&](auto& reputation) {
            if (const auto record = reputation.Load()) build.record.reputation = *record;
        });
}

void Stories(Build& build) {
    With<rules::IStoryPersistenceService>(
        build, [&](auto& service) { build.record.stories = service.GeneratePersistentData(); });
}

void People(Build& build) {
    With<rules::PeoplePersistenceService>(build, [&](auto& service) {
        // A null result keeps the people already in the record; otherwise the record gets its own
        // copy of the snapshot.
        if (const auto people = service.Save()) build.record.people = rules::PeoplePersistentModel(*people);
    });
}

void Styles(Build& build) {
    With<rules::IStylesPersistenceService>(
        build, [&](auto& service) { build.record.styles = service.GeneratePersistentData(); });
}

void CityEntry(Build& build) {
    // A working copy exists only if the key was found, so the key can be read here without a test
    // of its own.
    if (build.city) {
        // A city record holds a zone map, which cannot be assigned: the entry is made anew.
        build.record.cities.records.erase(*build.cityKey);
        // The erase above is needed because emplace leaves an existing entry unchanged: for a
        // saved city 3 the new data would be dropped.
        build.record.cities.records.emplace(*build.cityKey, std::move(*build.city));
    }
    // From here on the city steps would find nothing to fill, so a new one has to be placed ahead
    // of this step in kSteps.
    build.city.reset();
}

void Tutorial(Build& build) {
    With<modules::tutorials::Secondary::ITutorialProgressService>(
        build, [&](auto& service) { build.record.tutorial = service.GeneratePersistentData(); });
}

void ProfitsMultipliers(Build& build) {
    With<rules::IProfitsMultiplierPersistenceService>(
        build, [&](auto& service) { build.record.profitsMultipliers = service.GeneratePersistentData(); });
}

void FlashOffers(Build& build) {
    With<rules::IFlashOfferPersistenceService>(
        build, [&](auto& service) { build.record.flashOffers = service.GeneratePersistentData(); });
}

void GameTimeAndTimestamp(Build& build) {
    With<modules::time::Primary::ITimeService>(build,
                                               [&](auto& time) { build.record.gameTime = time.GameTime(); });
    // The same reading as the city's timestamp, taken once before the steps, so the two agree
    // within one save.
    build.record.timestamp = build.realTime;
}

void Managers(Build& build) {
    With<modules::managers::Primary::IManagerService>(
        build, [&](auto& service) { build.record.managers = service.Save(); });
}

void Boosting(Build& build) {
    With<rules::BoostingPersistanceDataService>(
        build, [&](auto& service) { build.record.boosting = service.Save(); });
}

void Marketing(Build& build) {
    With<rules::MarketingPersistanceDataService>(
        build, [&](auto& service) { build.record.marketing = service.Save(); });
}

void Quests(Build& build) {
    With<rules::IVeskoQuestPersistenceService>(build, [&](auto& service) {
        if (const auto quests = service.GeneratePersistentData())
            build.record.quests = rules::VeskoQuestSystemPersistentModel(*quests);
    });
}

void Statistics(Build& build) {
    // Nothing goes into the record here; the step only has the statistics system save in its own
    // way.
    With<modules::statistics::Primary::IStatisticsSystem>(build, [](auto& statistics) { statistics.Save(); });
}

// Run from top to bottom. The key must precede the fresh record, that must precede the steps that
// fill the city, and the city entry must follow them. An entry whose flag is false stays listed
// but is skipped.
constexpr std::array kSteps{
    PersistentModelGeneratorService::Step{"city key", true, CityKey},
    PersistentModelGeneratorService::Step{"fresh city record", true, FreshCityRecord},
    PersistentModelGeneratorService::Step{"financial summary", true, FinancialSummary},
    PersistentModelGeneratorService::Step{"zones", true, Zones},
    PersistentModelGeneratorService::Step{"save currencies", true, SaveCurrencies},
    PersistentModelGeneratorService::Step{"city currency and timestamp", true, CityCurrencyAndTimestamp},
    PersistentModelGeneratorService::Step{"reputation", true, Reputation},
    PersistentModelGeneratorService::Step{"stories", true, Stories},
    PersistentModelGeneratorService::Step{"people", true, People},
    PersistentModelGeneratorService::Step{"styles", true, Styles},
    PersistentModelGeneratorService::Step{"city entry", true, CityEntry},
    PersistentModelGeneratorService::Step{"tutorial", true, Tutorial},
    PersistentModelGeneratorService::Step{"profits multipliers", true, ProfitsMultipliers},
    PersistentModelGeneratorService::Step{"flash offers", true, FlashOffers},
    PersistentModelGeneratorService::Step{"game time and timestamp", true, GameTimeAndTimestamp},
    PersistentModelGeneratorService::Step{"managers", true, Managers},
    PersistentModelGeneratorService::Step{"boosting", true, Boosting},
    PersistentModelGeneratorService::Step{"marketing", true, Marketing},
    PersistentModelGeneratorService::Step{"quests", true, Quests},
    PersistentModelGeneratorService::Step{"statistics", true, Statistics},
};

}  // namespace

std::span<const PersistentModelGeneratorService::Step> PersistentModelGeneratorService::Steps() {
    // The span points at a constant array with static storage, so callers may keep it.
    return kSteps;
}

void PersistentModelGeneratorService::Inject(platform::DiContainer& container) {
    container_ = container.handle();
}

// Once set, the scene's container is preferred over the one from Inject for as long as it lives.
void PersistentModelGeneratorService::InjectScene(platform::DiContainer& scene) { scene_ = scene.handle(); }

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::GeneratePersistentModel() {
    const auto scene = scene_.Get();
    // Held locally for the whole build, because Build carries only a raw pointer to it.
    const auto container = scene ? scene : container_.Get();
    // Without a container there is no save service, so no loaded record: a fresh one would be a blank
    // save over the player's.
    if (!container) {
        platform::Log::Error("#Save# The save record builder has no container left; no record is built.");
        return nullptr;
    }
    std::shared_ptr<GamePersistentModel> record;
    if (const auto save = container->TryResolve<data::save::ISaveService>())
        record = save->GetPersistentModel<GamePersistentModel>();
    // Reached when no save service is bound or it has no record, as in a new game; the steps then
    // fill a blank one.
    if (!record) record = CreateNewPersistentModel();

    // The record is passed by reference and changed in place. The time starts at 0 and stays 0 in
    // both timestamps if neither source below is bound.
    Build build{*record, container.get(), std::nullopt, std::nullopt, 0};
    // The time service comes first; the save time reader is asked only when that service is not
    // bound.
    if (const auto time = Find<modules::time::Primary::ITimeService>(build)) {
        build.realTime = time->RealTime();
    } else if (const auto clock = Find<data::save::ISaveTimeReader>(build)) {
        build.realTime = clock->GetCurrentTimestamp();
    }
    for (const auto& step : kSteps) {
        if (step.built) step.run(build);
    }
    return record;
}

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::CreateNewPersistentModel() {
    return std::make_shared<GamePersistentModel>();
}

}  // namespace salon::game
