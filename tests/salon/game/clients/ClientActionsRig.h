/*
 * Binds fakes and real services into one container, so that an action made by class name finds
 * what it injects, and supplies the clients, employees and styles to run it on. The container and
 * the rig hold the same objects: a test changes bonuses, clock or scene through the rig and reads
 * money, counts and statistics back from it. The usual order is to set the bonuses, make a client
 * with Served, make the action with Action, then call OnEnter. Anything else an action injects has
 * to be bound before Action is called, because Action injects at once.
 */
#pragma once

// Clients and employees of the clients rig with the services the client actions use, and the salon's
// reception scene (two desks, a waiting area) in the same engine.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modules/statistics/StatisticsSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ActionRegistry.h"
#include "salon/game/clients/actions/ClientGameActions.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/economy/EconomyFakes.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/reception/ReceptionScene.h"
#include "salon/rules/styles/StyleFakes.h"
#include "salon/rules/zones/Primary/IBonusService.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace clientactionstest {

using namespace salon::rules;

// Every bonus settable, 0 unless set.
struct Bonuses : IBonusService {
    std::map<eUpgradeResourceType, float> style;
    std::map<std::pair<eUpgradeSubSystemType, eUpgradeResourceType>, float> shampoo;
    std::map<std::pair<eUpgradeSubSystemType, eUpgradeResourceType>, float> stand;

    // Uses find, not operator[], so the const tables can be read and asking for a missing key does
    // not add an entry.
    static float At(const auto& table, auto key) {
        const auto it = table.find(key);
        return it == table.end() ? 0.0f : it->second;
    }
    // The style, zone and employee are ignored, so one table entry applies to every client of the
    // test.
    float GetStyleBonus(const StyleController&, const UpgradeableZoneController*, const EmployeeController*,
                        eUpgradeResourceType resource) const override {
        return At(style, resource);
    }
    // This one and the generation, boosting, minigame, marketing and tavern bonuses below are
    // fixed at 0; only the three tables can be changed.
    float GetWaitingAreaTimeBonus(eWorkAreaType) const override { return 0; }
    float GetSellingStandBonus(eUpgradeSubSystemType item, eUpgradeResourceType resource) const override {
        return At(stand, std::pair{item, resource});
    }
    float GetShampooBonus(const UpgradeableZoneController*, const EmployeeController*,
                          eUpgradeSubSystemType kind, eUpgradeResourceType resource) const override {
        return At(shampoo, std::pair{kind, resource});
    }
    float GetClientGenerationBonus(eUpgradeSubSystemType) const override { return 0; }
    float GetBoostingBonus(eUpgradeResourceType) const override { return 0; }
    float GetMinigameBonus() const override { return 0; }
    float GetMarketingBonus(eUpgradeResourceType) const override { return 0; }
    float GetTavernTickBonus(eUpgradeSubSystemType) const override { return 0; }
    float GetTavernTimeBonus(const ClientController*) const override { return 0; }
    float GetTavernMoneyBonus(const UpgradeableZoneController*, const ClientController*) const override {
        return 0;
    }
};

// One DailySummary stands for the current, the last and the record day alike, so whatever an
// action writes is found in `current`.
struct Summary : IFinancialSummaryService {
    // The getters return a reference to this pointer, so a test may put a fresh DailySummary here
    // to start its counts from 0 and the next call to Current sees it.
    std::shared_ptr<DailySummary> current = std::make_shared<DailySummary>();
    const std::shared_ptr<DailySummary>& Current() const override { return current; }
    const std::shared_ptr<DailySummary>& LastDay() const override { return current; }
    const std::shared_ptr<DailySummary>& MaxRecordDay() const override { return current; }
    void Initialize() override {}
    void Dispose() override {}
    void OnNewDayStarted() override {}
    void SimulateCurrentSummary(std::shared_ptr<DailySummary>) override {}
    FinancialSummaryPersistentModel Save() const override { return {}; }
    void Load(const FinancialSummaryPersistentModel&) override {}
};

// A clock whose game time and real-to-game conversion (one game minute per real second) are settable.
struct Clock : salontest::ServerClock {
    // Hours and minutes run together, as the job timer test uses it: 2358 is two minutes before
    // midnight and 3 is three minutes past. It moves only when a test sets it.
    int gameTime = 1000;
    int GameTime() const override { return gameTime; }
    int ConvertFromRealDurationToUnifiedDuration(float seconds) const override {
        // The cast drops the fraction: 5.9 seconds give 5 game minutes.
        return static_cast<int>(seconds);
    }
};

struct ClientActionsRig : clienttest::ClientsRig {
    std::shared_ptr<Bonuses> bonuses = std::make_shared<Bonuses>();
    std::shared_ptr<Summary> summary = std::make_shared<Summary>();
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<styletest::Wallet> currencies = std::make_shared<styletest::Wallet>();
    std::shared_ptr<modules::statistics::StatisticsSystem> statisticsSystem =
        std::make_shared<modules::statistics::StatisticsSystem>();
    styletest::StylesRig styles;
    salontest::ReceptionScene scene{1, &engine};
    std::shared_ptr<salon::game::time::ReceptionService> reception;
    platform::fsm::ActionRegistry actions;
    // Employees live as long as the rig: clients hold theirs weakly.
    std::vector<std::shared_ptr<EmployeeController>> staff;

    ClientActionsRig() {
        // Action makes its objects from this registry, so the registration has to come before the
        // first call to it.
        salon::game::RegisterClientGameActions(actions);
        // The container gets the same object that `bonuses` points to. Change its tables in place;
        // pointing `bonuses` at a new object would leave the actions with the old one.
        container->Bind<IBonusService>().FromInstance(std::shared_ptr<IBonusService>(bonuses));
        container->Bind<IFinancialSummaryService>().FromInstance(
            std::shared_ptr<IFinancialSummaryService>(summary));
        container->Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<modules::time::Primary::ITimeService>(clock));
        container->Bind<ICurrencyService>().FromInstance(std::shared_ptr<ICurrencyService>(currencies));
        container->Bind<salon::game::statistics::VeskoStatisticsService>().FromInstance(
            std::make_shared<salon::game::statistics::VeskoStatisticsService>(statisticsSystem));
        // The zones system bound here is also the one given to the reception service below, so
        // both work on the scene's zones.
        container->Bind<modules::zones::Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<modules::zones::Primary::IZonesSystem>(scene.zones));
        // Not opened here: ClientServiceActionsTest calls Open itself once it has given the
        // reception its work area.
        reception = std::make_shared<salon::game::time::ReceptionService>(
            salon::game::time::ReceptionService::Ports{scene.zones, nullptr, {}});
        container->Bind<salon::game::time::ReceptionService>().FromInstance(reception);
        container->Bind<Secondary::IWaitingAreaService>().FromInstance(
            std::shared_ptr<Secondary::IWaitingAreaService>(scene.waiting));
    }

    // A style of that type paying `money` and `reputation`, unlocked.
    std::shared_ptr<StyleController> Style(eStyleType type, float money, float reputation = 10) {
        auto record = std::make_shared<StyleStaticModel>();
        record->id = type == eStyleType::Hair ? "HAIR_CUT" : "BEARD_TRIM";
        record->type = type == eStyleType::Hair ? "Hair" : "Beard";
        record->categoryType = "Advanced";
        // The lists below hold three entries each to match these three levels; change them
        // together.
        record->maxLevel = 3;
        record->unlockingConditions = {"", "", ""};
        record->unlockingConditionsValues = {0, 0, 0};
        record->neededReputation = {0, 10, 20};
        record->formationCost = {100, 200, 300};
        record->baseMoney = money;
        record->baseReputation = reputation;
        record->baseTime = 20;
        // All three lists are zero, so only the bonus service can raise the pay: 100 with a style
        // bonus of 0.2 comes to 120.
        record->moneyBonus = record->reputationBonus = record->speedBonus = {0, 0, 0};
        auto style = styles.Controller(record);
        style->Model()->SetLevel(0);
        return style;
    }

    // Each call makes another employee. The returned pointer is a copy, so it stays valid when the
    // vector grows.
    std::shared_ptr<EmployeeController> Staff() { return staff.emplace_back(Employee()); }

    // A client asking for the style, served by the employee (none leaves it unattended).
    std::shared_ptr<ClientController> Served(const std::shared_ptr<StyleController>& style,
                                             const std::shared_ptr<EmployeeController>& employee) {
        auto client = Client();
        // With a null style no current request is set, which is how the tests get a client that
        // has nothing to be paid for.
        if (style)
            client->Requests()->SetCurrentRequest(
                std::make_shared<ClientRequestModel>(style, eStyleColorType::Brown));
        if (employee) client->Requests()->AssignEmployee(employee);
        return client;
    }

    // Made as the machines make it, by class name.
    template <class A>
    std::shared_ptr<A> Action(const std::shared_ptr<ClientController>& client) {
        auto action = std::dynamic_pointer_cast<A>(actions.Make(A::kTypeName));
        if (!action) return nullptr;
        action->SetClientController(client);
        action->Inject(*container);
        return action;
    }
};

}  // namespace clientactionstest
