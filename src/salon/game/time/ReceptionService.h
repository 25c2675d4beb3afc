#pragma once

#include <functional>
#include <map>
#include <memory>

#include "salon/game/time/IReceptionQueue.h"

namespace modules::zones {
class ZoneController;
}
namespace modules::zones::Primary {
class IZonesSystem;
}

namespace salon::game::time {

// The reception's open flag and the reception zone of each work area. The client spawner spawns only
// while the reception is open.
class ReceptionService {
  public:
    static constexpr const char* RECEPTION_CLOSED_EVENT = "RECEPTION_CLOSED";

    // The zone as a reception, or none when it is not one. By default the salon's reception controller
    // (through ReceptionControllerQueue), or a zone that is itself a reception queue.
    using ReceptionOf = std::function<std::shared_ptr<IReceptionQueue>(
        const std::shared_ptr<modules::zones::ZoneController>& zone)>;

    struct Ports {
        std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem;
        std::shared_ptr<IClientMachines> clients;  // none until the clients system is in the build
        ReceptionOf receptionOf;
    };

    bool IsOpen = false;
    // Filled by Open and kept through Close. A second built reception of the same work area keeps the
    // first one found.
    std::map<rules::eWorkAreaType, std::shared_ptr<IReceptionQueue>> ReceptionByAreas;

    ReceptionService() = default;
    explicit ReceptionService(Ports ports) { Inject(std::move(ports)); }
    void Inject(Ports ports);

    // Opens the queue of every built reception zone, in the zones' order, and records it by work area.
    // Built is the reception's own test.
    void Open();
    // Closes the queue of every built reception zone and tells every client the reception has closed.
    void Close();

  private:
    [[nodiscard]] std::vector<std::shared_ptr<IReceptionQueue>> BuiltReceptions() const;

    Ports ports_;
};

}  // namespace salon::game::time
