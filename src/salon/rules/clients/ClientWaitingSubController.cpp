/*
 * Measures a client's wait, works out how long it may last, generates coffee-shop money during it
 * and moves the client to a spot once one is found. OnWaitStart resets the clocks, Tick advances
 * them, and a time-out or a found spot reaches the client as an event. The client is held weakly,
 * and steps that need it are skipped once it is gone.
 */
#include "salon/rules/clients/ClientWaitingSubController.h"

#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/SlotController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleConstants.h"
#include "salon/rules/zones/Primary/IBonusService.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace salon::rules {

// shared_from_this needs a client already owned by a shared pointer, so this cannot be made inside
// the client's constructor.
ClientWaitingSubController::ClientWaitingSubController(ClientController& client)
    : client_(std::static_pointer_cast<ClientController>(client.shared_from_this())) {}

void ClientWaitingSubController::Inject(platform::DiContainer& container) {
    // Each dependency is replaced only if the container has one, so a value set beforehand
    // survives.
    if (auto settings = container.TryResolve<ZoneTimersSettings>()) timersSettings = std::move(settings);
    if (auto bonuses = container.TryResolve<IBonusService>()) bonusService = std::move(bonuses);
    if (auto zones = container.TryResolve<modules::zones::Primary::IZonesSystem>())
        zonesSystem = std::move(zones);
    if (auto waitingArea = container.TryResolve<Secondary::IWaitingAreaService>())
        waitingAreaService = std::move(waitingArea);
}

float ClientWaitingSubController::GetMaxWaitTime() const {
    const float waitBaseTime = timersSettings ? timersSettings->waitBaseTime : 0.0f;
    // With a bonus of 0.5, a base time of 60 and a factor of 1.2 the limit is 1.5 x 60 x 1.2 =
    // 108. Without timer settings it is 0.
    return (bonusWaitingAreaTimeBonus_ + 1.0f) * waitBaseTime * bonusTimeOut;
}

void ClientWaitingSubController::OnWaitStart() {
    timeWaiting_ = 0;
    lastTimeTickGenerated_ = 0;
    const auto client = client_.lock();
    // Read once per wait, so a later change of work area does not alter this wait's limit.
    bonusWaitingAreaTimeBonus_ =
        bonusService && client ? bonusService->GetWaitingAreaTimeBonus(client->veskoModel().WorkArea) : 0.0f;
}

void ClientWaitingSubController::Tick(float deltaTime) {
    timeWaiting_ += deltaTime;
    const auto client = client_.lock();
    if (client && client->veskoModel().WorkArea == eWorkAreaType::CoffeeShop) TryTavernTick();
}

void ClientWaitingSubController::TryTavernTick() {
    const auto client = client_.lock();
    const auto& wallet = client ? client->Wallet() : nullptr;
    if (!wallet) return;
    if (wallet->GetTickTime() <= timeWaiting_ - lastTimeTickGenerated_) {
        wallet->GenerateBarWaitingMoney();
        // The next interval counts from now and not from the moment the tick fell due: with a tick
        // time of 5, a tick paid at 5.2 puts the next at 10.2.
        lastTimeTickGenerated_ = timeWaiting_;
    }
}

void ClientWaitingSubController::OnWaitTimeOut() {
    if (const auto client = client_.lock()) client->SendEvent(VeskoPeopleConstants::WAIT_TIMEOUT_EVENT);
}

void ClientWaitingSubController::OnWaitFinished(
    const std::shared_ptr<modules::zones::SlotController>& spotFound) {
    const auto client = client_.lock();
    if (!client || !spotFound) return;
    const auto zone = std::dynamic_pointer_cast<VeskoZoneController>(spotFound->OwnerZone());
    // A spot outside a salon zone leaves the client as it was: no association, no lock and no
    // event.
    if (!zone) {
        platform::Log::Error("#Clients# A waiting client was handed a spot outside any salon zone");
        return;
    }
    // Associating takes the zone's work area as the client's.
    if (const auto& associated = client->ZoneAssociated()) associated->AssociateZone(zone);
    if (const auto& slot = client->Slot()) slot->LockSlot(spotFound);
    // Sent last, so that whatever reacts to it finds the zone associated and the slot lock already
    // requested.
    client->SendEvent(VeskoPeopleConstants::WAIT_FINISHED_EVENT);
}

}  // namespace salon::rules
