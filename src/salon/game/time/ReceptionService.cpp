/*
 * Walks the zones system afresh on both Open and Close, turns zones into reception queues through
 * the receptionOf port and acts on the built ones. The open flag is set last in both, after the
 * queues and clients have been told.
 */
#include "salon/game/time/ReceptionService.h"

#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneController.h"
#include "salon/game/time/ReceptionControllerQueue.h"
#include "salon/rules/reception/ReceptionController.h"

namespace salon::game::time {

void ReceptionService::Inject(Ports ports) {
    ports_ = std::move(ports);
    if (!ports_.receptionOf) {
        ports_.receptionOf = [](const std::shared_ptr<modules::zones::ZoneController>& zone) {
            if (auto reception = std::dynamic_pointer_cast<rules::ReceptionController>(zone))
                return std::shared_ptr<IReceptionQueue>(
                    std::make_shared<ReceptionControllerQueue>(reception));
            return std::dynamic_pointer_cast<IReceptionQueue>(zone);
        };
    }
}

void ReceptionService::Open() {
    const auto receptions = BuiltReceptions();
    ReceptionByAreas.clear();
    for (const auto& reception : receptions) {
        reception->OpenQueue();
        // With two receptions for one area both queues open, though emplace records one.
        ReceptionByAreas.emplace(reception->WorkAreaType(), reception);
    }
    IsOpen = true;
}

void ReceptionService::Close() {
    // The zones are walked again because ReceptionByAreas would miss a second reception of an area
    // and those built since Open.
    for (const auto& reception : BuiltReceptions()) reception->CloseQueue();
    if (ports_.clients) ports_.clients->SendToEveryClient(RECEPTION_CLOSED_EVENT);
    IsOpen = false;
}

std::vector<std::shared_ptr<IReceptionQueue>> ReceptionService::BuiltReceptions() const {
    std::vector<std::shared_ptr<IReceptionQueue>> found;
    // A service that was never injected stops here too; its receptionOf is empty and calling it
    // would throw.
    if (!ports_.zonesSystem) return found;
    for (const auto& zone : ports_.zonesSystem->Zones()) {
        if (!zone) continue;
        if (auto reception = ports_.receptionOf(zone); reception && reception->IsBuilt())
            found.push_back(std::move(reception));
    }
    return found;
}

}  // namespace salon::game::time
