/*
 * Checks which work slot an employee takes for the client being served, using a real employee,
 * client and zone over a faked zone view. A chair with typed slots is set up, the client is linked
 * to the employee, and each search is then tried with one precondition missing before it is tried
 * complete. The outcome is read back as the type of the slot the employee holds, so the tests
 * don't depend on which of two equal slots was picked.
 */
#include <gtest/gtest.h>

#include "EmployeesFakes.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/zones/SalonZoneFakes.h"

namespace employeestest {
namespace {

// An employee at work, a client with one request and a chair whose view reports typed slots.
struct Chair {
    EmployeesRig rig;
    salontest::SalonRig zones;
    std::shared_ptr<VeskoZoneController> chair = zones.Make("CHAIR", salontest::SalonRig::Record("CHAIR"));
    std::shared_ptr<salontest::FakeVeskoZoneView> view = zones.Bind(chair);
    std::vector<std::shared_ptr<zonetest::FakeSlotView>> slotViews;  // the view only refers to them
    std::shared_ptr<EmployeeController> ana;
    std::shared_ptr<ClientController> client;

    // The slot views have to be in the view before RefreshSlots runs, since the searches work on
    // the slots the zone has picked up from it. The employee and client come last and start
    // unlinked, so a test can add client, zone and request one at a time.
    Chair() {
        // Slots 0-1 hair, 2-3 beard, 4 the shampoo employee's.
        for (const auto type : {eSlotType::EmployeeHair, eSlotType::EmployeeHair, eSlotType::EmployeeBeard,
                                eSlotType::EmployeeBeard, eSlotType::Employee}) {
            slotViews.push_back(std::make_shared<zonetest::FakeSlotView>(static_cast<int>(type)));
            view->slots.push_back(slotViews.back());
        }
        chair->Slots()->RefreshSlots();
        chair->model()->level = 1;
        rig.system->Initialize();
        ana = rig.system->ActivateEmployee("EMPLOYEE_ANA", eWorkAreaType::ZezuvIder);
        auto record = std::make_shared<VeskoPeopleStaticModel>();
        record->id = "VESKO_CLIENT";
        record->type = "Client";
        client = std::make_shared<ClientController>(std::make_unique<ClientModel>(500, record),
                                                    modules::people::PeopleController::Services{});
        client->Initialize();
    }
    // The client and the employee are disposed in the body, while the zone and the rig are still
    // alive. Members are destroyed after it, and the rig's own destructor then disposes the
    // employees system.
    ~Chair() {
        client->Dispose();
        ana->Dispose();
    }
    // Replaces the client's current request with one for a new style. Its type text picks the
    // slot: "Beard" leads to an EmployeeBeard slot and "Hair" to an EmployeeHair one.
    void Request(const char* styleType) {
        auto style = std::make_shared<StyleStaticModel>();
        style->id = std::string("STYLE_") + styleType;
        style->type = styleType;
        style->maxLevel = 1;
        auto controller = std::make_shared<StyleController>(nullptr, nullptr, nullptr, nullptr,
                                                            std::make_shared<StyleModel>(style));
        client->Requests()->SetCurrentRequest(
            std::make_shared<ClientRequestModel>(controller, eStyleColorType::Brown));
    }
    // Gives the type of the locked slot as an int, or -1 when none is held, so one comparison
    // covers both the slot's presence and its kind.
    [[nodiscard]] int HeldSlotType() const {
        const auto& slot = ana->Slot()->CurrentLockedSlot();
        return slot ? slot->Type() : -1;
    }
};

TEST(EmployeeClientsAttendedSubControllerTest,
     TheCuttingSlotFollowsTheRequestedStyleAndNeedsClientZoneAndRequest) {
    Chair chair;
    auto& attended = *chair.ana->ClientsAttended();
    attended.FindEmployeeCuttingSlot();
    EXPECT_EQ(chair.HeldSlotType(), -1) << "no client";

    // The link is made from the client's side, and the employee's sub-controller must see it
    // without being told separately.
    chair.client->Requests()->AssignEmployee(chair.ana);
    ASSERT_EQ(attended.CurrentClient(), chair.client);
    attended.FindEmployeeCuttingSlot();
    EXPECT_EQ(chair.HeldSlotType(), -1) << "no zone";

    chair.ana->ZoneAssociated()->AssociateZone(chair.chair);
    attended.FindEmployeeCuttingSlot();
    EXPECT_EQ(chair.HeldSlotType(), -1) << "no request";

    chair.Request("Beard");
    // Two beard slots exist, so repeated searches may settle on either, but none may drop the slot
    // or drift to another type.
    for (int i = 0; i < 10; ++i) {
        attended.FindEmployeeCuttingSlot();
        EXPECT_EQ(chair.HeldSlotType(), static_cast<int>(eSlotType::EmployeeBeard));
    }
    // The employee still holds a beard slot here, so the search has to give it up for a hair slot
    // once the request changes.
    chair.Request("Hair");
    attended.FindEmployeeCuttingSlot();
    EXPECT_EQ(chair.HeldSlotType(), static_cast<int>(eSlotType::EmployeeHair));
    EXPECT_TRUE(attended.IsCorrectSlot(*chair.ana->Slot()->CurrentLockedSlot()));

    chair.client->Requests()->UnassignEmployee();
    EXPECT_EQ(attended.CurrentClient(), nullptr);
}

TEST(EmployeeClientsAttendedSubControllerTest,
     TheShampooSlotIsTheZonesFirstEmployeeSlotAndAssociatesTheZone) {
    Chair chair;
    auto& attended = *chair.ana->ClientsAttended();
    attended.FindEmployeeShampooSlot(chair.chair);
    EXPECT_EQ(chair.ana->ZoneAssociated()->AssociatedZone(), nullptr) << "no client: nothing";
    chair.client->Requests()->AssignEmployee(chair.ana);
    // Unlike the cutting search, this one is handed the zone and associates it itself, so no
    // AssociateZone call comes before it. Slot 4 is the one slot of type Employee.
    attended.FindEmployeeShampooSlot(chair.chair);
    EXPECT_EQ(chair.ana->ZoneAssociated()->AssociatedZone(), chair.chair);
    EXPECT_EQ(chair.HeldSlotType(), static_cast<int>(eSlotType::Employee));
    attended.FindEmployeeShampooSlot(nullptr);
    EXPECT_EQ(chair.HeldSlotType(), static_cast<int>(eSlotType::Employee)) << "no zone: nothing";
}

}  // namespace
}  // namespace employeestest
