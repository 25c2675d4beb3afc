// The authored employee machine (assets/fsm/Employee) through one working day: it wakes when the salon
// opens, is called to the reception, serves a client through shampoo, cutting and till, sleeps after
// closing (the last one asleep closes the day) and leaves when replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/fsm/Machine.h"
#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/clients/actions/ClientGameActions.h"
#include "salon/game/employees/actions/EmployeeGameActions.h"
#include "salon/game/people/PersonMachineRig.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/rules/clients/ClientRequestModel.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/economy/summary/DailySummary.h"
#include "salon/rules/economy/summary/FinancialSummaryService.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleModel.h"
#include "salon/rules/styles/StyleStaticModel.h"

namespace personfsmtest {
namespace {

// Returns the whole text of one machine file. A file that cannot be opened gives an empty string
// and no error here, so a wrong name only shows once the machine is built or run.
std::string MachineFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(SALON_ASSETS_DIR) / "fsm" / "Employee" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the named schedule is active.
struct Schedules : modules::schedule::Primary::IScheduleService {
    // Starts empty, so neither "open" nor "closed" is active until the test assigns one. Assigning
    // the other ends the first, and the times passed to the queries play no part.
    std::string active;
    void Initialize(const std::vector<int>&) override {}
    void Dispose() override {}
    void OnGameMinuteElapsed(int) override {}
    void OnGameHourElapsed(int) override {}
    void OnGameDayElapsed(int) override {}
    bool IsScheduleEventActive(const std::string& type, int) const override { return type == active; }
    bool IsScheduleEventActive(const std::string& type, int, int, int) const override {
        return type == active;
    }
    std::shared_ptr<modules::schedule::ScheduleModel> GetScheduleModel(const std::string&) const override {
        return nullptr;
    }
    const Entries& ScheduleEntries() const override { return entries; }
    Entries entries;
};

// Game time stands still, so the day moves on only through the schedule name and the events the
// test sends.
struct Clock : modules::time::Primary::ITimeService {
    int RealTime() const override { return 0; }
    int GameTime() const override { return 900; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// Records who was despawned and removes nothing, so the test can still inspect the employee after
// it has left.
struct Staff : employeestest::EmployeesStub {
    std::vector<std::shared_ptr<EmployeeController>> despawned;
    void DespawnEmployee(const std::shared_ptr<EmployeeController>& employee) override {
        despawned.push_back(employee);
    }
};

// Runs the authored machine files with the game's own actions, while the schedule, the clock and
// the staff list are under the test's control. The summary and the reception are real, so their
// state can be checked after the machine has acted on them.
struct EmployeeDay : PersonMachineRig<EmployeeFSM> {
    std::shared_ptr<Schedules> schedules = std::make_shared<Schedules>();
    std::shared_ptr<Staff> staff = std::make_shared<Staff>();
    std::shared_ptr<FinancialSummaryService> summary = std::make_shared<FinancialSummaryService>();
    std::shared_ptr<salon::game::time::ReceptionService> reception =
        std::make_shared<salon::game::time::ReceptionService>();
    std::shared_ptr<EmployeeController> employee;

    EmployeeDay() {
        // Both sets of actions are registered before the machine texts are handed over below,
        // since the machines refer to actions from this library.
        salon::game::RegisterEmployeeGameActions(machines.library->Actions());
        salon::game::RegisterClientGameActions(machines.library->Actions());  // the view shown and hidden
        container->Bind<modules::schedule::Primary::IScheduleService>().FromInstance(
            std::static_pointer_cast<modules::schedule::Primary::IScheduleService>(schedules));
        container->Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::static_pointer_cast<modules::time::Primary::ITimeService>(std::make_shared<Clock>()));
        container->Bind<IEmployeesSystem>().FromInstance(std::static_pointer_cast<IEmployeesSystem>(staff));
        container->Bind<IFinancialSummaryService>().FromInstance(
            std::static_pointer_cast<IFinancialSummaryService>(summary));
        container->Bind<salon::game::time::ReceptionService>().FromInstance(reception);
        summary->Initialize();
        Root(MachineFile("Main"));
        for (const auto* name :
             {"WakeUp", "Idle", "Reception", "Shampoo", "Cutting", "Paying", "Sleep", "Deactivate"})
            Sub(name, MachineFile(std::string(name) + "SubFSM"));
        employee = Employee(false);
        // Set before spawning, so the machine's first run already sees a sleeping employee and
        // goes to WakeUp.
        employee->EmployeeModel().IsSleeping = true;  // as a newly spawned employee starts
        employee->SpawnInWorld();
        // The only employee on the list, which makes it the last one awake when the salon closes.
        staff->byArea[eWorkAreaType::ZezuvIder] = {employee};
    }
    // The staff object is also held by the container, which belongs to the base and outlives this
    // class's members. Emptying its lists lets go of the employee here instead of during the
    // base's teardown.
    ~EmployeeDay() {
        staff->byArea.clear();
        staff->despawned.clear();
    }

    // Frames of the given length until the employee's running sub-state is `state`, at most 5 s.
    bool RunUntil(const std::string& state, float delta = 0.25f) {
        // The state is checked after each step, so at least one frame passes even if the employee
        // is already there. Asking for a state that never comes, such as "never", just lets the 5
        // s run out: 20 frames at 0.25, 10 at 0.5 and 5 at 1.0.
        for (float t = 0; t < 5.0f; t += delta) {
            engine.Step(delta);
            employee->Tick(delta);
            if (employee->State() == state) return true;
        }
        return false;
    }
};

// A request for one hair style with a colour. The style controller has a model and no
// collaborators, which is enough for the machine to serve it.
std::shared_ptr<ClientRequestModel> HairRequest() {
    auto style = std::make_shared<StyleStaticModel>();
    style->id = "STYLE_HAIR";
    style->type = "Hair";
    style->maxLevel = 1;
    return std::make_shared<ClientRequestModel>(
        std::make_shared<StyleController>(nullptr, nullptr, nullptr, nullptr,
                                          std::make_shared<StyleModel>(style)),
        eStyleColorType::Brown);
}

// One employee goes through the whole day in order, and each part starts from the state the
// previous one left behind, so the sections cannot be rearranged freely.
TEST(AuthoredEmployeeMachineTest, AnEmployeeWorksADayAndLeavesWhenReplaced) {
    EmployeeDay day;
    auto& employee = *day.employee;
    ASSERT_TRUE(day.RunUntil("WakeUp"));
    // The result is ignored on purpose: the call only passes time, to show that a closed salon
    // does not wake the employee.
    day.RunUntil("never", 0.5f);  // two and a half seconds while the salon is closed
    EXPECT_EQ(employee.State(), "WakeUp");
    EXPECT_TRUE(employee.EmployeeModel().IsSleeping);

    // The only thing changed, so waking up has to be caused by the schedule.
    day.schedules->active = "open";
    ASSERT_TRUE(day.RunUntil("Idle"));
    EXPECT_FALSE(employee.EmployeeModel().IsSleeping);
    EXPECT_TRUE(day.reception->IsOpen) << "waking up opens the reception";

    // The reception calls it; its client sends it from the desk to the shampoo, the cutting chair and the
    // till, and it stays the client's employee until the client has paid.
    employee.SendEvent("EMPLOYEE_RECEPTION");
    ASSERT_TRUE(day.RunUntil("Reception"));
    const auto client = day.Client(false);
    // The tie between client and employee is made here by hand; it is what the check after paying
    // looks for.
    client->Requests()->AssignEmployee(day.employee);
    client->Requests()->SetCurrentRequest(HairRequest());
    // In the order of a client's visit. There is no step between sending the event and reading the
    // state, so the transition has to finish inside SendEvent.
    for (const auto& [event, state] : std::vector<std::pair<std::string, std::string>>{
             {"CLIENT_SHAMPOO", "Shampoo"}, {"CLIENT_CUTTING", "Cutting"}}) {
        employee.SendEvent(event);
        // At once: the client checks the employee's sub-state right after calling it.
        EXPECT_EQ(employee.State(), state) << event;
        day.RunUntil("never", 1.0f);
        EXPECT_EQ(employee.State(), state) << "it stays while serving";
    }
    employee.SendEvent("CLIENT_PAYING");
    ASSERT_TRUE(day.RunUntil("Idle")) << "no till queue here: back to idle";
    // Still tied although the employee is idle again, because nothing in this test completes the
    // payment.
    EXPECT_EQ(employee.ClientsAttended()->CurrentClient(), client);

    // A client that goes without sending it on: the employee at the cutting chair is free once the client
    // is gone.
    employee.SendEvent("EMPLOYEE_RECEPTION");
    ASSERT_TRUE(day.RunUntil("Reception"));
    // Not const, unlike the first client, because the test has to let go of it below.
    auto leaving = day.Client(false);
    leaving->Requests()->AssignEmployee(day.employee);
    leaving->Requests()->SetCurrentRequest(HairRequest());
    // Sent straight from the reception: the shampoo is not a required stop before cutting.
    employee.SendEvent("CLIENT_CUTTING");
    ASSERT_TRUE(day.RunUntil("Cutting"));
    // Drops the test's hold on the client without sending an event, so the return to Idle has to
    // come from the machine noticing that the client is gone.
    leaving.reset();
    EXPECT_TRUE(day.RunUntil("Idle"));

    // Closing: alone in the salon, it is the last to sleep and closes the day.
    day.schedules->active = "closed";
    // A marker on the running day. It should turn up in the last day's summary, with the new
    // current day back at 0.
    day.summary->Current()->cutsDone = 3;
    // The run ends where the day began, asleep in WakeUp and waiting for the next opening.
    ASSERT_TRUE(day.RunUntil("WakeUp"));
    EXPECT_TRUE(employee.EmployeeModel().IsSleeping);
    ASSERT_TRUE(day.summary->LastDay());
    EXPECT_EQ(day.summary->LastDay()->cutsDone, 3) << "the day's books were closed";
    EXPECT_EQ(day.summary->Current()->cutsDone, 0);

    // Tied again so that leaving has a client to release. The test still holds this client, so the
    // null checked at the end cannot come from the client having expired.
    client->Requests()->AssignEmployee(day.employee);
    employee.SendEvent("EMPLOYEE_REPLACED");
    day.RunUntil("never", 0.5f);
    // Read from the root machine, as leaving is a state of the whole employee and not one of the
    // working sub-states.
    EXPECT_EQ(EmployeeDay::RootState(employee), "Gone");
    // Exactly one entry after ten frames, so the despawn is not repeated while the machine stays
    // in its final state.
    ASSERT_EQ(day.staff->despawned.size(), 1u);
    EXPECT_EQ(day.staff->despawned[0], day.employee);
    EXPECT_EQ(employee.ClientsAttended()->CurrentClient(), nullptr) << "its client was let go";
}

// The employee views' machine finds a sub-machine template for every sub-state, each standing for it.
TEST(AuthoredEmployeeMachineTest, EveryEmployeeSubStateHasItsTemplateBesideTheViews) {
    platform::Engine engine;
    const auto machines = std::make_shared<platform::fsm::MachineLibrary>();
    // Registered before any template is loaded, because the loader creates components through this
    // registry.
    salon::game::RegisterGameComponents(engine.scenes().componentRegistry(), machines);
    for (const auto* viewName : {"EmployeeView", "MainCharacterView"}) {
        SCOPED_TRACE(viewName);
        const auto view = platform::AssetLoader::LoadTemplate(
            engine.scenes().componentRegistry(), std::string("templates/Salon/People/Views/") + viewName);
        ASSERT_TRUE(view);
        const auto root = view->GetComponent<EmployeeFSM>();
        ASSERT_TRUE(root.Get());
        // Walks the enum's own names instead of a list written here, so a newly added state
        // without a template fails at once.
        for (const auto& [state, name] : JsonEnumNames(eEmployeeState{})) {
            // The one state that needs no template.
            if (state == eEmployeeState::Selector) continue;
            SCOPED_TRACE(std::string(name));
            // The path is built from the folder and prefix stored in the view, so this also checks
            // those two authored values.
            const auto sub = platform::AssetLoader::LoadTemplate(
                engine.scenes().componentRegistry(),
                root->folderPath + "/" + root->prefix + std::string(name));
            ASSERT_TRUE(sub);
            EXPECT_EQ(sub->name(), std::string(name) + "SubFSM");
            const auto wrapper = sub->GetComponent<EmployeeFSM>();
            ASSERT_TRUE(wrapper.Get());
            // The state is stored in the template itself, so one copied from another state and
            // merely renamed is caught here.
            EXPECT_EQ(wrapper->State(), state);
            const auto machine = sub->GetComponent<platform::fsm::MachineComponent>();
            ASSERT_TRUE(machine.Get());
            // Having the component is not enough; it also has to yield a machine.
            EXPECT_NE(machine->GetMachine(), nullptr);
        }
    }
}

}  // namespace
}  // namespace personfsmtest
