#pragma once

// A reception with two desk places and its work area's waiting area, over real scene views.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../zones/SalonSceneRig.h"
#include "salon/rules/reception/ReceptionController.h"

namespace salontest {

// A waiter whose leaving the queue is followed, like the game's action, by taking a place.
struct Client : Waiter {
    using Waiter::Waiter;
    void OnFinishQueue() override {
        Waiter::OnFinishQueue();
        if (onOut) onOut();
    }
    std::function<void()> onOut;
};

// A reception with two desk places (each behind its receptionist's place), a client pay place and an
// employee pay place, three queues, and a waiting area of the same work area with `seats` seats.
struct ReceptionScene : SalonSceneRig {
    std::shared_ptr<ReceptionController> reception;
    std::shared_ptr<VeskoZoneController> waitingArea;
    std::vector<std::shared_ptr<Client>> clients;

    explicit ReceptionScene(int seats = 1, platform::Engine* engine = nullptr,
                            std::shared_ptr<modules::timedjobs::Primary::ITimedJobsSystem> jobs = nullptr)
        : SalonSceneRig(engine, std::move(jobs)) {
        records->Add("B_RECEPTION_AREA", "ReceptionArea", "Upgradeable");
        records->Add("B_WAITING_AREA", "WaitingArea");

        auto waitingObject = Object("Waiting");
        for (int i = 0; i < seats; ++i) Slot(waitingObject, "Seat" + std::to_string(i), eSlotType::Client);
        waitingArea = Bind<VeskoZoneController>("waiting", "B_WAITING_AREA",
                                                waitingObject->AddComponent<VeskoZoneView>(), 1);

        auto object = Object("Reception");
        const auto first = Slot(object, "Receptionist1", eSlotType::EmployeeAttending);
        Slot(object, "Desk1", eSlotType::ClientAttending, first);
        const auto second = Slot(object, "Receptionist2", eSlotType::EmployeeAttending);
        Slot(object, "Desk2", eSlotType::ClientAttending, second);
        Slot(object, "ClientPay", eSlotType::ClientPaying);
        Slot(object, "EmployeePay", eSlotType::EmployeePaying);
        auto view = object->AddComponent<ReceptionZoneView>();
        view->queueView = Queue(object, "Queue", 4);
        view->clientPayQueueView = Queue(object, "ClientPayQueue", 3);
        view->employeePayQueueView = Queue(object, "EmployeePayQueue", 2);
        reception = Bind<ReceptionController>("reception", "B_RECEPTION_AREA", view, 1);
    }

    std::shared_ptr<modules::zones::SlotController> ReceptionSlot(int index) const {
        return reception->Slots()->FindSlot(index);
    }
    // A receptionist standing at desk place 0 or 1.
    void StaffDesk(int desk) {
        const auto slot = ReceptionSlot(desk * 2);
        slot->Associate(100 + desk);
        slot->OnPersonReachesSlot();
    }
    bool TakeFirstFree(const std::shared_ptr<VeskoZoneController>& zone, eSlotType type, int person) {
        const auto slot = zone->FindSlotInHierarchy([type](const modules::zones::SlotController& s) {
            return s.IsFree() && s.Type() == static_cast<int>(type) && s.HasDependenciesReady();
        });
        if (slot) slot->Associate(person);
        return slot != nullptr;
    }
    // Clients join the client queue; each one that comes out takes a ready desk place while nobody
    // waits, else a seat.
    void QueueClients(int count) {
        for (int i = 0; i < count; ++i) {
            auto client = std::make_shared<Client>("c" + std::to_string(i), log);
            client->onOut = [this, i] {
                if (waiting->anyoneWaiting || !TakeFirstFree(reception, eSlotType::ClientAttending, i))
                    TakeFirstFree(waitingArea, eSlotType::Client, i);
            };
            ASSERT_TRUE(reception->Queue()->TryToEnqueue(client));
            clients.push_back(client);
        }
    }
    int Out() const {
        int out = 0;
        for (const auto& line : *log) out += line.ends_with(" out") ? 1 : 0;
        return out;
    }
};

}  // namespace salontest
