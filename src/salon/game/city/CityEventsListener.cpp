/*
 * Starts the systems that depend on a loaded city, in the order of a table kept elsewhere, and
 * disposes two of them before the scene goes. OnCitySceneLoaded fetches the save once and walks
 * the table; RunStep maps each entry's name to one call on a port. The order therefore changes in
 * the table, while a new step needs an entry there and a branch here.
 */
#include "salon/game/city/CityEventsListener.h"

#include "data/save/ISaveService.h"
#include "modules/cards/Primary/ICardsService.h"
#include "modules/city/CityController.h"
#include "modules/managers/Primary/IManagerService.h"
#include "salon/game/city/CityStartOrder.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/economy/marketing/MarketingService.h"
#include "salon/rules/employees/PeoplePersistenceService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/quests/IVeskoQuestPersistenceService.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace salon::game::city {

void CityEventsListener::OnCitySceneLoaded(modules::city::CityController& city) {
    const auto save =
        ports_.saveService ? ports_.saveService->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
    // Table order is start order. Entries marked as not built are passed over here and listed by
    // NotBuiltEntries instead.
    for (const root::RootEntry& entry : kCitySceneLoadedOrder)
        if (entry.built) RunStep(entry.name, save.get(), city);
}

// Save may be null and is valid just for this call. A name that matches no branch does nothing and
// logs nothing, so a new table entry without a branch goes unnoticed.
void CityEventsListener::RunStep(std::string_view step, const rules::GamePersistentModel* save,
                                 modules::city::CityController& city) {
    auto& p = ports_;
    if (step == kClientSpawner) {
        if (p.clientSpawner) p.clientSpawner->Initialize();
    } else if (step == kEmployees) {
        if (p.employeesSystem) p.employeesSystem->Initialize();
    } else if (step == kPeopleSave) {
        // A null save is passed on, so the people service is still told to load when there is
        // nothing saved.
        if (p.peoplePersistence) p.peoplePersistence->Load(save ? &save->people : nullptr);
    } else if (step == kManagers) {
        // The managers' view belongs to the loaded scene, so it is fetched from the city now; a
        // city with another kind of view skips the step.
        auto* view = dynamic_cast<VeskoCityView*>(city.View().Get());
        auto* managersView = view ? view->ManagersView() : nullptr;
        if (p.managerService && managersView) p.managerService->InitializeScene(*managersView);
    } else if (step == kFlashOffers) {
        if (p.flashOfferPersistence)
            p.flashOfferPersistence->LoadPersistentData(save ? &save->flashOffers : nullptr);
    } else if (step == kCards) {
        if (p.cardsService) p.cardsService->Initialize();
    } else if (step == kVideoBooster) {
        if (p.activateVideoBooster) p.activateVideoBooster();
    } else if (step == kTotalClients) {
        // Copies the employees system's total into the statistics, so the table has to place this
        // step after those that restore the total.
        if (p.statistics && p.employeesSystem)
            p.statistics->SetTotalClientsAttended(p.employeesSystem->TotalClientsAttended());
    } else if (step == kMarketing) {
        // Unlike the people, flash offers and quests, marketing is not called at all without a
        // save.
        if (p.marketingPersistence && save) p.marketingPersistence->Load(save->marketing);
    } else if (step == kQuests) {
        // The quests get their own copy of the saved record, so they can hold it without sharing
        // the save's object.
        if (p.questPersistence)
            p.questPersistence->LoadPersistentData(
                save ? std::make_shared<rules::VeskoQuestSystemPersistentModel>(save->quests) : nullptr);
    } else if (step == kQuestSystem) {
        if (p.questSystem) p.questSystem->InitializeQuests();
    } else if (step == kPropPeople) {
        if (p.propPeople) p.propPeople->RefreshPropPeople();
    }
}

// Runs while the scene still exists. The spawner is disposed before the employees system, the same
// order in which they are checked in RunStep.
void CityEventsListener::BeforeCitySceneUnloaded(modules::city::CityController&) {
    if (ports_.clientSpawner) ports_.clientSpawner->Dispose();
    if (ports_.employeesSystem) ports_.employeesSystem->Dispose();
}

// Gives one line per entry not built, such as "city scene loaded: " followed by the entry's name,
// in table order.
std::vector<std::string> CityEventsListener::NotBuiltEntries() {
    std::vector<std::string> marked;
    for (const root::RootEntry& entry : kCitySceneLoadedOrder)
        if (!entry.built) marked.push_back("city scene loaded: " + std::string(entry.name));
    return marked;
}

}  // namespace salon::game::city
