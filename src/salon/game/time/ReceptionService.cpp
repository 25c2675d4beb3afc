#include "salon/game/time/ReceptionService.h"

#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneController.h"

namespace salon::game::time {

void ReceptionService::Inject(Ports ports) {
    _ports = std::move(ports);
    if (!_ports.receptionOf) {
        _ports.receptionOf = [](const std::shared_ptr<modules::zones::ZoneController>& zone) {
            return std::dynamic_pointer_cast<IReceptionQueue>(zone);
        };
    }
}

void ReceptionService::Open() {
    const auto receptions = BuiltReceptions();
    ReceptionByAreas.clear();
    for (const auto& reception : receptions) {
        reception->OpenQueue();
        ReceptionByAreas.emplace(reception->WorkAreaType(), reception);
    }
    IsOpen = true;
}

void ReceptionService::Close() {
    for (const auto& reception : BuiltReceptions()) reception->CloseQueue();
    if (_ports.clients) _ports.clients->SendToEveryClient(RECEPTION_CLOSED_EVENT);
    IsOpen = false;
}

bool ReceptionService::IsBuilt(const modules::zones::ZoneController& zone) { return zone.IsBuilt(); }

std::vector<std::shared_ptr<IReceptionQueue>> ReceptionService::BuiltReceptions() const {
    std::vector<std::shared_ptr<IReceptionQueue>> found;
    if (!_ports.zonesSystem) return found;
    const auto built = _ports.zonesSystem->Find(modules::zones::Primary::IZonesSystem::Predicate(
        [](const modules::zones::ZoneController& zone) { return IsBuilt(zone); }));
    for (const auto& zone : built)
        if (auto reception = _ports.receptionOf(zone)) found.push_back(std::move(reception));
    return found;
}

}  // namespace salon::game::time
