/*
 * Checks how a client reports its state and how long its sub-controllers exist. The state is read
 * from the machines on the client's object in the world: the root must be enabled, and an enabled
 * sub-machine takes precedence over it. The rig supplies clients with or without a world object,
 * and with or without machines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/fsm/Fsm.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientWaitingSubController.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/people/PeopleStylesSubController.h"

namespace salon::rules {
namespace {

// Finds the machine on the root object itself or on the descendant with the given name. The result
// is dereferenced unchecked, so the name must exist on a placed client.
core::fsm::Fsm& Machine(const ClientController& client, const std::string& name) {
    auto* root = client.View()->gameObject().Get();
    if (root->name() != name) root = root->FindChild(name).Get();
    return *root->GetComponent<core::fsm::Fsm>().Get();
}

TEST(ClientControllerTest, StateNamesTheRunningBehaviourMachine) {
    clienttest::ClientsRig rig;
    const auto client = rig.Client();
    const std::string root = client->View()->gameObject()->name();
    EXPECT_EQ(client->State(), "Selector") << "the root machine runs once placed";
    Machine(*client, "CuttingSubFSM").Enable();
    EXPECT_EQ(client->State(), "Cutting");
    // The cutting machine is still enabled, so the order of the sub-machines decides and not which
    // one was enabled last.
    Machine(*client, "QueueSubFSM").Enable();
    EXPECT_EQ(client->State(), "Queue") << "the first enabled sub-machine";
    // Both sub-machines stay enabled, yet a disabled root alone makes the state "None".
    Machine(*client, root).Disable();
    EXPECT_EQ(client->State(), "None");

    // The flag affects clients made from here on, so a new one is requested.
    rig.views->withMachines = false;
    EXPECT_EQ(rig.Client()->State(), "None");
    EXPECT_EQ(rig.Client(false)->State(), "None") << "not in the world";
}

TEST(ClientControllerTest, SubControllersLiveFromInitializeToDispose) {
    clienttest::ClientsRig rig;
    // The client is not placed in the world, which shows that the sub-controllers do not depend on
    // a view.
    const auto client = rig.Client(false);
    ASSERT_TRUE(client->Styles() && client->Requests() && client->Wallet() && client->GameplayNavigation() &&
                client->Waiting());
    EXPECT_FLOAT_EQ(client->Waiting()->bonusTimeOut, 1.0f);
    EXPECT_TRUE(client->Requests()->AllRequests().empty());
    EXPECT_TRUE(client->Queue()) << "the salon person's own";
    client->Dispose();
    EXPECT_FALSE(client->Styles() || client->Requests() || client->Wallet() || client->GameplayNavigation() ||
                 client->Waiting());
}

}  // namespace
}  // namespace salon::rules
