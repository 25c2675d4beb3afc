// The employee machine's actions, run in an employee's root machine: the sleep tests, the slot watch and
// the end of the day.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modules/statistics/StatisticsSystem.h"
#include "modules/zones/SlotController.h"
#include "modules/zones/ZoneFakes.h"
#include "platform/log/LogCapture.h"
#include "salon/game/employees/actions/EmployeeGameActions.h"
#include "salon/game/people/PersonMachineRig.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/ClientRequestModel.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/economy/summary/DailySummary.h"
#include "salon/rules/economy/summary/FinancialSummaryService.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleModel.h"
#include "salon/rules/styles/StyleStaticModel.h"

namespace personfsmtest {
namespace {

// The constructor registers the employee actions before a test can call Root, so the JSON machines
// below can name them by type.
struct EmployeeRig : PersonMachineRig<EmployeeFSM> {
    EmployeeRig() { salon::game::RegisterEmployeeGameActions(machines.library->Actions()); }

    // Runs the root machine again from its first state, with a fresh trace.
    void Restart(const EmployeeController& employee) {
        // Stop comes before the clear, so anything the stop records is dropped and the trace holds
        // just what the new start causes. The tests compare whole traces, so one leftover entry
        // would fail them.
        auto* machine = RootOf(employee)->GetMachine();
        machine->Stop();
        machines.trace.clear();
        machine->Start();
    }
};

// IsEmployeeSleeping has no NoEvent, so an awake employee falls through to the second question,
// which answers either way. A sleeping one must go to Asleep without the second answer showing in
// the trace. The probes make the chosen state visible as "enter:" plus their tag.
constexpr const char* kSleepRoot = R"({"states": [
    {"name": "Ask", "actions": [
        {"type": "IsEmployeeSleeping", "params": {"YesEvent": "ASLEEP"}},
        {"type": "AreAllEmployeesGoingToSleep", "params": {"YesEvent": "ALL", "NoEvent": "NOT_ALL"}}],
     "transitions": {"ASLEEP": "Asleep", "ALL": "All", "NOT_ALL": "NotAll"}},
    {"name": "Asleep", "actions": [{"type": "Probe", "params": {"tag": "asleep"}}]},
    {"name": "All", "actions": [{"type": "Probe", "params": {"tag": "all"}}]},
    {"name": "NotAll", "actions": [{"type": "Probe", "params": {"tag": "not all"}}]}]})";

TEST(EmployeeActionsTest, TheSalonSleepsWhenEveryOtherWorkingEmployeeSleeps) {
    EmployeeRig rig;
    const auto staff = std::make_shared<employeestest::EmployeesStub>();
    rig.container->Bind<IEmployeesSystem>().FromInstance(std::static_pointer_cast<IEmployeesSystem>(staff));
    rig.Root(kSleepRoot);
    const auto self = rig.Employee();
    const auto ana = rig.Employee(false);
    const auto bob = rig.Employee(false);
    // Both references point into the stub's map, so filling them in the loop changes what the
    // employees system reports. Clearing byArea at the end leaves them dangling, so the clear must
    // stay after their last use.
    auto& main = staff->byArea[eWorkAreaType::ZezuvIder];
    auto& coffee = staff->byArea[eWorkAreaType::CoffeeShop];

    struct Case {
        const char* name;
        bool selfSleeps, anaWorks, anaSleeps, bobWorks, bobSleeps;
        std::string heard;
    };
    // With nobody else at work the answer is "all", even though Ana and Bob are awake: staff
    // missing from the area lists do not count. In "one of two awake" Ana sleeps in one area and
    // Bob is awake in the other, which is enough for "not all", so both areas are searched.
    const std::vector<Case> cases = {
        {"alone", false, false, false, false, false, "enter:all"},
        {"the other area awake", false, false, false, true, false, "enter:not all"},
        {"everyone else asleep", false, true, true, true, true, "enter:all"},
        {"one of two awake", false, true, true, true, false, "enter:not all"},
        {"itself asleep", true, true, false, false, false, "enter:asleep"},
    };
    for (const auto& c : cases) {
        self->EmployeeModel().IsSleeping = c.selfSleeps;
        ana->EmployeeModel().IsSleeping = c.anaSleeps;
        bob->EmployeeModel().IsSleeping = c.bobSleeps;
        // The asking employee is in the list too. In "everyone else asleep" it is awake itself and
        // still expects "all", so the action has to leave its own employee out of the count.
        main = {self};
        if (c.anaWorks) main.push_back(ana);
        coffee = c.bobWorks ? IEmployeesSystem::EmployeeList{bob} : IEmployeesSystem::EmployeeList{};
        // The flags and lists must be set before this call, because the questions are asked as the
        // machine starts and no tick follows.
        rig.Restart(*self);
        EXPECT_EQ(rig.machines.trace, Trace{c.heard}) << c.name;
    }
    staff->byArea.clear();  // the employees' sub-controllers hold the staff, as the real system's do
}

// A matching place sends no event, so the machine stays in Check and the trace stays empty. Either
// failure moves it to a state whose probe names the reason.
constexpr const char* kSlotRoot = R"({"states": [
    {"name": "Check", "actions": [{"type": "CheckIsCorrectEmployeeSlot",
        "params": {"noClientErrorEvent": "NO_CLIENT", "onIncorrectSlotEvent": "WRONG_SLOT"}}],
     "transitions": {"NO_CLIENT": "NoClient", "WRONG_SLOT": "WrongSlot"}},
    {"name": "NoClient", "actions": [{"type": "Probe", "params": {"tag": "no client"}}]},
    {"name": "WrongSlot", "actions": [{"type": "Probe", "params": {"tag": "wrong slot"}}]}]})";

// Builds a request from the bottom up: static record, model, controller, request. The style type
// is what the cases vary; the controller's four collaborators are null, so the request serves for
// its data alone.
std::shared_ptr<ClientRequestModel> RequestOf(const char* styleType) {
    auto style = std::make_shared<StyleStaticModel>();
    style->id = std::string("STYLE_") + styleType;
    style->type = styleType;
    style->maxLevel = 1;
    return std::make_shared<ClientRequestModel>(
        std::make_shared<StyleController>(nullptr, nullptr, nullptr, nullptr,
                                          std::make_shared<StyleModel>(style)),
        eStyleColorType::Brown);
}

TEST(EmployeeActionsTest, TheSlotWatchCallsOutAMissingClientOrRequestAndAPlaceOfTheWrongKind) {
    EmployeeRig rig;
    rig.Root(kSlotRoot);
    const auto employee = rig.Employee();
    const auto client = rig.Client(false);
    // The view is what says that this is a hair place: the slot model gets just two zeros, and the
    // zone pointer is empty. The view is therefore bound before the employee locks the place.
    const auto hairView = std::make_shared<zonetest::FakeSlotView>(static_cast<int>(eSlotType::EmployeeHair));
    const auto hairPlace = std::make_shared<modules::zones::SlotController>(
        std::weak_ptr<modules::zones::ZoneController>{}, modules::zones::SlotModel(0, 0), nullptr);
    hairPlace->BindView(platform::Ref<modules::zones::Secondary::ISlotView>(hairView));

    // Runs the watch from a fresh start. Zero frames shows what entering the state does by itself;
    // more frames show what the watch does while it keeps ticking.
    const auto run = [&](int frames) {
        rig.Restart(*employee);
        for (int i = 0; i < frames; ++i) employee->Tick(0.0f);
        return rig.machines.trace;
    };
    EXPECT_EQ(run(0), Trace{"enter:no client"}) << "no client at once";

    // The employee now has a client, but that client has no current request. The watch reports
    // this with the same event as a missing client.
    client->Requests()->AssignEmployee(employee);
    EXPECT_EQ(run(1), Trace{"enter:no client"}) << "a client without a current request";

    employee->Slot()->LockSlot(hairPlace);
    client->Requests()->SetCurrentRequest(RequestOf("Hair"));
    // Three ticks instead of one, to show that the watch stays silent over time and not just on
    // its first look.
    EXPECT_EQ(run(3), Trace{}) << "a hair request at a hair place";
    client->Requests()->SetCurrentRequest(RequestOf("Beard"));
    EXPECT_EQ(run(1), Trace{"enter:wrong slot"}) << "a beard request at a hair place";

    // The hair request passed above, so the freed place is the one thing that can turn this run
    // into "wrong slot".
    employee->Slot()->FreeCurrentSlot();
    client->Requests()->SetCurrentRequest(RequestOf("Hair"));
    EXPECT_EQ(run(1), Trace{"enter:wrong slot"}) << "no place held";
}

// Closing the day should reset the boosts, so ResetValues is counted. The other members return
// neutral values or do nothing.
struct Boosting : IBoostingSystem {
    float CurrentEnergy() const override { return 0; }
    float MaxEnergy() const override { return 0; }
    bool CanBeActivated() const override { return false; }
    bool IsActive() const override { return false; }
    int BonusTotalDuration() const override { return 0; }
    bool BonusActivated() const override { return false; }
    int BonusActivationTimestamp() const override { return 0; }
    int BonusRemainingTime() const override { return 0; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Activate() override {}
    void ActivateBonus(int, int) override {}
    void ResetValues() override { ++resets; }
    int resets = 0;
};

// Close has a transition to itself, so a second CLOSE enters the state again and runs the closing
// action once more. The last part of the test depends on that.
constexpr const char* kDayRoot = R"({"states": [
    {"name": "Open", "actions": [{"type": "OpenReception"}, {"type": "SetCityMasksStatus", "params": {"isActive": false}}],
     "transitions": {"CLOSE": "Close"}},
    {"name": "Close", "actions": [{"type": "SetDayFinishedFinancialSummary"}, {"type": "Probe", "params": {"tag": "closed"}}],
     "transitions": {"CLOSE": "Close"}}]})";

TEST(EmployeeActionsTest, TheDayClosesIntoANewSummaryDayAndTheDailyStatisticsTakeTheRecordDay) {
    EmployeeRig rig;
    const auto reception = std::make_shared<salon::game::time::ReceptionService>();
    const auto summary = std::make_shared<FinancialSummaryService>();
    const auto statistics = std::make_shared<modules::statistics::StatisticsSystem>();
    const auto boosting = std::make_shared<Boosting>();
    rig.container->Bind<salon::game::time::ReceptionService>().FromInstance(reception);
    rig.container->Bind<IFinancialSummaryService>().FromInstance(
        std::static_pointer_cast<IFinancialSummaryService>(summary));
    rig.container->Bind<salon::game::statistics::VeskoStatisticsService>().FromInstance(
        std::make_shared<salon::game::statistics::VeskoStatisticsService>(statistics));
    rig.container->Bind<IBoostingSystem>().FromInstance(std::static_pointer_cast<IBoostingSystem>(boosting));
    summary->Initialize();
    rig.Root(kDayRoot);
    const auto employee = rig.Employee();
    // Capturing starts after the setup, so the check for an empty log at the end covers the
    // actions' own run.
    platform::LogCapture log;
    employee->Tick(0.0f);
    EXPECT_TRUE(reception->IsOpen);

    // Refers to the day open at this moment. Closing starts another day, so the test asks for
    // Current() again afterwards instead of reusing this reference.
    auto& today = *summary->Current();
    today.cutsDone = 4;
    today.moneyWon = 250.5;
    today.reputationWon = 12;
    today.doubleBonusWon = 2;
    today.tripleBonusWon = 1;
    employee->SendEvent("CLOSE");
    EXPECT_EQ(rig.machines.trace, Trace{"enter:closed"});
    EXPECT_EQ(summary->LastDay()->cutsDone, 4);
    EXPECT_EQ(summary->Current()->cutsDone, 0) << "a new day";
    EXPECT_EQ(boosting->resets, 1);
    // Reads the five daily statistics afresh on each call, in the order clients, money,
    // reputation, double bonus, triple bonus. The integers are cast to double so that one vector
    // can hold and compare them all.
    const auto figures = [&] {
        return std::vector<double>{static_cast<double>(statistics->GetInt("CLIENTS_ATTENDED_DAY_COUNT")),
                                   statistics->GetDouble("MONEY_DAY_COUNT"),
                                   static_cast<double>(statistics->GetInt("REPUTATION_DAY_COUNT")),
                                   static_cast<double>(statistics->GetInt("BONUS_2_DAY_COUNT")),
                                   static_cast<double>(statistics->GetInt("BONUS_3_DAY_COUNT"))};
    };
    EXPECT_EQ(figures(), (std::vector<double>{4, 250.5, 12, 2, 1}));

    // Closed again the same day: one more summary day, and the daily figures stay the record day's.
    summary->Current()->cutsDone = 1;
    // The second day has 1 cut against the first day's 4. LastDay() moves on to 1, while the
    // statistics must keep 4, 250.5, 12, 2 and 1.
    employee->SendEvent("CLOSE");
    EXPECT_EQ(summary->LastDay()->cutsDone, 1);
    EXPECT_EQ(boosting->resets, 2);
    EXPECT_EQ(figures(), (std::vector<double>{4, 250.5, 12, 2, 1}));
    // The message is streamed only when the check fails, that is when there is at least one entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Messages().front();
}

}  // namespace
}  // namespace personfsmtest
