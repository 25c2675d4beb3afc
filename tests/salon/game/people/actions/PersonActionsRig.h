#pragma once

// A client whose root machine runs one shared action in its state "Act", over a salon scene with a
// reception and a waiting area (salontest::ReceptionScene) in the same engine. The machine's transitions
// name the state each event leads to, so a case reads where the client's machine ends up.

#include <memory>
#include <string>

#include "modules/people/PeopleNavigationSubController.h"
#include "platform/values/Random.h"
#include "salon/game/people/PersonMachineRig.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/reception/ReceptionScene.h"

namespace personfsmtest {

// Events the tests' actions send, each to a state of its own name.
inline std::string ActMachine(const std::string& action) {
    return R"({"variables": [{"name": "PeopleId", "type": "int"}, {"name": "AssociatedZoneId", "type": "string"},
      {"name": "Delay", "type": "int", "value": 90}, {"name": "Done", "type": "string", "value": "DONE"}],
      "states": [{"name": "Act", "actions": [)" +
           action + R"(], "transitions": {"FINISHED": "Finished", "YES": "Yes", "NO": "No", "ERROR": "Error",
          "NAVIGATION_COMPLETED": "Arrived", "CLOSED": "Closed", "DONE": "Done", "USABLE": "Usable"}},
      {"name": "Finished"}, {"name": "Yes"}, {"name": "No"}, {"name": "Error"}, {"name": "Arrived"},
      {"name": "Closed"}, {"name": "Done", "transitions": {"DONE": "DoneAgain"}}, {"name": "DoneAgain"},
      {"name": "Usable"}]})";
}

struct PersonActionsRig : PersonMachineRig<ClientFSM> {
    salontest::ReceptionScene scene{2, &engine};
    std::shared_ptr<salon::game::time::ReceptionService> reception =
        std::make_shared<salon::game::time::ReceptionService>(
            salon::game::time::ReceptionService::Ports{scene.zones, nullptr, nullptr});
    std::shared_ptr<platform::Random> random = std::make_shared<platform::Random>(3);

    PersonActionsRig() {
        scene.records->byId["B_RECEPTION_AREA"]->workArea = "ZezuvIder";
        container->Bind<modules::zones::Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<modules::zones::Primary::IZonesSystem>(scene.zones));
        container->Bind<salon::game::time::ReceptionService>().FromInstance(reception);
        container->Bind<platform::Random>().FromInstance(random);
    }

    // A client placed in the world whose machine will run `action` (a JSON action entry) once ticked.
    std::shared_ptr<ClientController> ClientRunning(const std::string& action) {
        Root(ActMachine(action));
        return Client();
    }

    // Ticks the client's machine once and answers the state it stands in.
    std::string Step(ClientController& client) {
        client.Tick(0.0f);
        return RootState(client);
    }

    static void Associate(ClientController& client, const std::shared_ptr<VeskoZoneController>& zone) {
        client.ZoneAssociated()->AssociateZone(zone);
    }
    static std::shared_ptr<VeskoZoneController> ZoneOf(const ClientController& client) {
        return client.ZoneAssociated()->AssociatedZone();
    }
    static std::shared_ptr<modules::zones::SlotController> SlotOf(const ClientController& client) {
        return client.Slot()->CurrentLockedSlot();
    }
    static platform::Vector3 Position(const ClientController& client) { return client.View()->Position(); }
    // Where the client is walking to; its own position while it stands.
    static platform::Vector3 Destination(const ClientController& client) {
        return client.Navigation()->FinalPoint();
    }
};

}  // namespace personfsmtest
