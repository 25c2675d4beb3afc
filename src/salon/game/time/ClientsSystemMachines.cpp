#include "salon/game/time/ClientsSystemMachines.h"

#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"

namespace salon::game::time {

void ClientsSystemMachines::SendToEveryClient(const char* fsmEvent) {
    const auto clients = clients_.lock();
    if (!clients) return;
    // A copy: a machine that reacts by leaving may change the list.
    const auto snapshot = clients->Clients();
    for (const auto& client : snapshot) {
        if (client) client->SendEvent(fsmEvent);
    }
}

}  // namespace salon::game::time
