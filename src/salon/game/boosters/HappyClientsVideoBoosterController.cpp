/*
 * Offers extra patience while a client queues in the waiting room, and on claim hands one and the
 * same bonus to the clients present. The client list is read at each call, so a claim reaches only
 * the clients listed at that moment.
 */
#include "salon/game/boosters/HappyClientsVideoBoosterController.h"

#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientWaitingSubController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/people/PeopleQueueSubController.h"

namespace salon::game::boosters {

// The base is initialised before the members, so it reads the events listener before services is
// moved from.
HappyClientsVideoBoosterController::HappyClientsVideoBoosterController(
    std::shared_ptr<rules::VeskoVideoBoosterModel> model, VideoBoosterServices services)
    : VideoBoosterController(model, services.eventsListener),
      salonModel_(model),
      services_(std::move(services)) {}

bool HappyClientsVideoBoosterController::CanBecomeAvailableInternal() const {
    if (!services_.clientsSystem) return false;
    for (const auto& client : services_.clientsSystem->Clients())
        if (client && client->Queue() && client->Queue()->IsInWaitingRoom()) return true;
    return false;
}

float HappyClientsVideoBoosterController::GetRewardAmount() const { return salonModel_->GetAmount(); }

void HappyClientsVideoBoosterController::ClaimInternal() {
    if (!services_.clientsSystem) return;
    // The claim has drawn a new tier: the bonus is the new draw's.
    const float bonus = salonModel_->GetAmount();
    for (const auto& client : services_.clientsSystem->Clients()) {
        if (!client) continue;
        // The two parts are independent: a client that has only one of them still gets the bonus
        // there.
        if (const auto& queue = client->Queue()) queue->AddBonusTimeOut(bonus);
        if (const auto& waiting = client->Waiting()) waiting->AddBonusTimeOut(bonus);
    }
}

}  // namespace salon::game::boosters
