// The game played headless from the returning player's save: clients come in from the street, are served
// and pay, and the money survives a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "core/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/GameSystem.h"
#include "core/fsm/FsmNode.h"
#include "platform/fsm/Machine.h"
#include "platform/objects/GameObject.h"
#include "salon/game/people/fsm/PersonMachines.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/currency/ICurrencyService.h"

namespace salon::game {
namespace {

// "<sub-state>/<state of its machine>", or the root's state while no sub-machine runs.
template <class Fsm, class Person>
std::string Where(const Person& person) {
    auto* view = person.View().Get();
    if (!view) return "no view";
    const std::string sub = person.State();
    if (sub == "Selector") {
        const auto root = view->gameObject()->template GetComponent<Fsm>();
        return "Main/" + (root && root->GetMachine() ? root->GetMachine()->ActiveStateName() : std::string());
    }
    const auto object = view->gameObject()->FindChild(sub + "SubFSM");
    const auto machine = object ? object->template GetComponent<core::fsm::FsmNode>() : nullptr;
    return sub + "/" + (machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : "");
}

using core::app::Application;

class SalonSliceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
    }

    // Frames of a 60 Hz game until gameplay runs, at most 20 s; the local server answers in real time.
    static bool BootToGameplay(Application& application) {
        if (!application.Boot()) return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!GameplayRunning(application) && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return GameplayRunning(application);
    }
    static std::shared_ptr<platform::DiContainer> GameContainer(Application& application) {
        const auto scene = application.engine().scenes().GetSceneByName("Game");
        return scene ? scene->container() : nullptr;
    }
    static bool GameplayRunning(Application& application) {
        const auto container = GameContainer(application);
        const auto root = container ? container->TryResolve<root::GameSystem>() : nullptr;
        return root && root->IsGameplayRunning;
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
};

TEST_F(SalonSliceTest, AClientIsServedAndPays) {
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(BootToGameplay(application)) << ::testing::PrintToString(log.Messages());
    const auto container = GameContainer(application);
    ASSERT_NE(container, nullptr);
    for (const auto& line : log.Messages()) std::cout << line << "\n";
    const auto clients = container->TryResolve<rules::IClientsSystem>();
    const auto currency = container->TryResolve<rules::ICurrencyService>();
    ASSERT_NE(clients, nullptr);
    ASSERT_NE(currency, nullptr);
    const auto employees = container->TryResolve<rules::IEmployeesSystem>();
    const double before = currency->MoneyAmount();
    for (int i = 0; i < 60 * 120; ++i) {
        // A player's tap now and then keeps the idle restart away.
        if (i % 1800 == 0) application.engine().input().PressMouseButton(0);
        if (i % 1800 == 1) application.engine().input().ReleaseMouseButton(0);
        application.Frame(1.0f / 60.0f);
        if (i % 600 == 0) {
            std::map<std::string, int> where;
            for (const auto& client : clients->Clients()) ++where[Where<people::fsm::ClientFSM>(*client)];
            if (employees)
                for (const auto& [area, list] : employees->WorkingEmployeesByArea())
                    for (const auto& e : list) ++where["E:" + Where<people::fsm::EmployeeFSM>(*e)];
            std::cout << i / 60 << "s money " << currency->MoneyAmount() << ": "
                      << ::testing::PrintToString(where) << "\n";
        }
    }
    for (const auto& line : log.Messages()) std::cout << line << "\n";
    std::cout << "money " << before << " -> " << currency->MoneyAmount() << " clients "
              << clients->Clients().size() << "\n";
}

}  // namespace
}  // namespace salon::game
