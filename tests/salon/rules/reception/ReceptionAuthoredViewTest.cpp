// The authored reception view (templates/Salon/Views/ReceptionZoneView.json) over its authored level
// object: queue places, desk places behind the receptionist's place, and the open and closed effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../zones/SalonSceneRig.h"
#include "core/assets/BlueprintLookup.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/wiring/QueueComponents.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "platform/wiring/RenderingComponents.h"
#include "platform/wiring/UiComponents.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/wiring/RulesComponents.h"

namespace salontest {
namespace {

// The constructor loads the authored template, makes a copy of it and binds a controller to that
// copy. Fatal gtest assertions cannot be used in a constructor, so a missing blueprint or view
// returns early and leaves `reception` null. A test must check that pointer before it touches
// anything else here.
struct AuthoredReception : SalonSceneRig {
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::shared_ptr<ReceptionController> reception;
    platform::Ref<ReceptionZoneView> view;

    AuthoredReception() {
        auto& registry = engine.scenes().componentRegistry();
        // Registration comes before the blueprint is loaded, so the component types that the
        // template uses are known by the time it is read and copied.
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        platform::wiring::RegisterRenderingComponents(registry);
        platform::wiring::RegisterUiComponents(registry);
        modules::wiring::RegisterQueueComponents(registry);
        RegisterRulesComponents(registry);
        records->Add("B_RECEPTION_AREA", "ReceptionArea", "Upgradeable");

        const auto root = Object("City");
        const auto blueprint =
            core::assets::BlueprintLookup::Load(root, "templates/Salon/Views/ReceptionZoneView");
        if (!blueprint) return;
        const auto copy = engine.world().Instantiate(*blueprint, root);
        view = copy->GetComponent<ReceptionZoneView>();
        if (!view) return;
        view->Initialize();
        reception =
            std::dynamic_pointer_cast<ReceptionController>(zones->Create(view->id_, view->templateId_));
        // The level is set before the view is bound, so the binding already finds a reception of
        // level 1 and the test can expect its level object to be there.
        reception->model()->level = 1;
        reception->BindView(view);
    }

    // The queue holds its elements weakly: the scene keeps them.
    bool Enqueue(ZoneQueueSubController& queue, const std::string& name) {
        // The waiter is stored before the attempt, so a refused one such as "c4" stays alive as
        // well.
        waiters.push_back(std::make_shared<Waiter>(name, log));
        return queue.TryToEnqueue(waiters.back());
    }
    std::vector<std::shared_ptr<Waiter>> waiters;
};

TEST(ReceptionAuthoredViewTest, TheAuthoredReceptionQueuesAndDesksWorkTogether) {
    AuthoredReception scene;
    ASSERT_NE(scene.reception, nullptr);
    ASSERT_NE(scene.view->BlueprintInstance(), nullptr);
    EXPECT_EQ(scene.view->BlueprintInstance()->name(), "b_reception_lvl_Classic_01");
    ASSERT_EQ(scene.reception->Slots()->Count(), 4u);
    // Places are found by index: 0 is the receptionist's, 1 is the desk that depends on it.
    const auto receptionist = scene.reception->Slots()->FindSlot(0);
    const auto desk = scene.reception->Slots()->FindSlot(1);
    EXPECT_EQ(receptionist->Type(), static_cast<int>(eSlotType::EmployeeAttending));
    EXPECT_EQ(desk->Type(), static_cast<int>(eSlotType::ClientAttending));
    EXPECT_FALSE(desk->HasDependenciesReady()) << "the desk waits for its receptionist";

    EXPECT_EQ(scene.reception->Queue()->queueController->Capacity(), 4);
    EXPECT_EQ(scene.reception->ClientPayQueue()->queueController->Capacity(), 2);
    EXPECT_EQ(scene.reception->EmployeePayQueue()->queueController->Capacity(), 1);

    scene.reception->OpenQueue();
    EXPECT_TRUE(scene.view->openFx->isPlaying());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(scene.Enqueue(*scene.reception->Queue(), "c" + std::to_string(i)));
    EXPECT_FALSE(scene.Enqueue(*scene.reception->Queue(), "c4")) << "full";
    // Nobody stands at the receptionist's place, so the desk is not ready and a full second
    // releases none of the four.
    scene.Second();
    EXPECT_TRUE(scene.log->empty());

    // The place is first given to person 50 and then reached; after both calls the desk behind it
    // counts as ready, and the next second lets the head go.
    receptionist->Associate(50);
    receptionist->OnPersonReachesSlot();
    scene.Second();
    EXPECT_EQ(*scene.log, (std::vector<std::string>{"c0 out"}));

    scene.reception->CloseQueue();
    EXPECT_TRUE(scene.view->closedFx->isPlaying());
    // One line for "c0 out" plus one for each of c1, c2 and c3 makes four; the refused c4 never
    // joined and hears nothing.
    EXPECT_EQ(scene.log->size(), 4u) << "the three left in the line were told";
}

}  // namespace
}  // namespace salontest
