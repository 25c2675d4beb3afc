/*
 * Follows a client's hair request from open through attended to fulfilled and checks what the
 * conditions answer at each step. HasAnyRequestToBeAttended and CanFulfillAnyRequest do more than
 * answer: they make the request they find the current one, and AttendRequest and
 * SetRequestFulfilled then act on it. The order of the calls therefore matters, and acting with no
 * current request ends in the error event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClientActionsRig.h"
#include "salon/game/clients/actions/ClientRequestActions.h"
#include "salon/game/clients/actions/ClientServiceActions.h"
#include "salon/rules/clients/ClientsFakes.h"

namespace clientactionstest {
namespace {

using namespace salon::game::clients::actions;

// The conditions' answers, read directly.
template <class A>
struct Asked : A {
    using A::Condition;
};

struct ClientRequestActionsTest : ::testing::Test, ClientActionsRig {
    std::shared_ptr<clienttest::StylesTable> styleTable = std::make_shared<clienttest::StylesTable>();

    ClientRequestActionsTest() {
        // One unlocked hair style and no beard: every client asks for exactly that hair.
        styleTable->Add(eStyleType::Hair, "Advanced", true);
        // Bound in the constructor, so the table is in place before any test makes a client and
        // its requests are chosen.
        container->Bind<IStylesSystem>().FromInstance(std::shared_ptr<IStylesSystem>(styleTable));
    }

    // Builds the condition directly, without registry or injection, so it suits only conditions
    // that need nothing but the client.
    template <class A>
    bool Ask(const std::shared_ptr<ClientController>& client) {
        Asked<A> action;
        action.SetClientController(client);
        return action.Condition();
    }
};

TEST_F(ClientRequestActionsTest, ARequestIsAttendedThenFulfilledAndTheConditionsFollowIt) {
    const auto client = Client();
    const auto& requests = *client->Requests();
    // The hair request is dereferenced below, so the test stops here if the client has none.
    ASSERT_NE(requests.GetHairRequest(), nullptr);
    EXPECT_EQ(requests.GetBeardRequest(), nullptr);
    EXPECT_FALSE(Ask<HasAnyCurrentRequest>(client));

    EXPECT_TRUE(Ask<HasAnyRequestToBeAttended>(client));
    EXPECT_EQ(requests.CurrentRequest(), requests.GetHairRequest());
    Action<AttendRequest>(client)->OnEnter();
    EXPECT_TRUE(requests.GetHairRequest()->IsRequestAttended);
    // With nothing left to attend, this call also clears the current request, as the next check
    // shows.
    EXPECT_FALSE(Ask<HasAnyRequestToBeAttended>(client));
    EXPECT_FALSE(Ask<HasAnyCurrentRequest>(client)) << "no unattended request is left current";

    // Picks the attended request as the current one again; SetRequestFulfilled below depends on
    // that.
    EXPECT_TRUE(Ask<CanFulfillAnyRequest>(client));
    EXPECT_TRUE(Ask<HasAnyCurrentRequest>(client));
    const auto fulfil = Action<SetRequestFulfilled>(client);
    fulfil->OnEnter();
    EXPECT_TRUE(fulfil->IsFinished());
    EXPECT_TRUE(requests.GetHairRequest()->IsRequestFulfilled);
    EXPECT_FALSE(Ask<CanFulfillAnyRequest>(client));

    // The kind asked for by the int: 0 hair, anything else beard (which this client does not want).
    Asked<CanRequestBeFulfilled> byKind;
    byKind.SetClientController(client);
    byKind.requestType.BindConstant(0);
    // Still true after the fulfilment above, unlike CanFulfillAnyRequest, which no longer finds
    // anything.
    EXPECT_TRUE(byKind.Condition());
    byKind.requestType.BindConstant(1);
    EXPECT_FALSE(byKind.Condition());

    EXPECT_FALSE(Ask<HasAnEmployeeAssigned>(client));
    const auto employee = Staff();
    client->Requests()->AssignEmployee(employee);
    EXPECT_TRUE(Ask<HasAnEmployeeAssigned>(client));
    Action<FreeEmployee>(client)->OnEnter();
    EXPECT_FALSE(Ask<HasAnEmployeeAssigned>(client));
}

// The client does have a hair request, but no condition has been asked yet, so none is current.
TEST_F(ClientRequestActionsTest, FulfillingWithoutACurrentRequestSendsTheErrorAndStays) {
    const auto client = Client();
    const auto fulfil = Action<SetRequestFulfilled>(client);
    fulfil->onErrorEvent.BindName("WAIT_TIMEOUT");
    fulfil->OnEnter();
    // The action leaves through the event and does not finish; the event takes the client's
    // machine to TimedOut.
    EXPECT_FALSE(fulfil->IsFinished());
    EXPECT_EQ(clienttest::RootState(*client), "TimedOut");
}

}  // namespace
}  // namespace clientactionstest
