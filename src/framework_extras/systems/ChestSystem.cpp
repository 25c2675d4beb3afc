/*
 * Starts, finishes and buys out the opening of chests through server calls. Each operation looks
 * the chest up, refuses with an error code if its state, time or the premium held does not fit,
 * and otherwise sends one call; results come back through the callbacks. While a call is out the
 * chest's id sits in a shared pending set, which blocks further operations on that chest. A
 * successful call that yields prizes also removes the chest from the player state and the
 * registry; StartOpen leaves it in place.
 */
#include "framework_extras/systems/ChestSystem.h"

#include <cmath>
#include <utility>

#include "data/calls/templates/CallChestPrizes.h"
#include "data/calls/templates/CallStartOpen.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallFactory.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/buildings/BuildingsController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace framework_extras::systems {

using data::errors::ErrorCodes;
namespace calls = data::calls::templates;

namespace {

// Serves both local refusals, where the callback runs before the operation returns, and failed
// calls, where it runs later. The callback may be empty.
void Refuse(const ChestSystem::OnChestError& errorCallback, int code) {
    if (errorCallback) errorCallback(code);
}

// A free chest leaves the free table, any other the player's chest table, under its table key; then the
// registry forgets the chest.
void RemoveChest(const std::shared_ptr<data::gamedata::IGameDynamicModel>& dynamicModel,
                 const std::shared_ptr<data::gamedata::IWarehouse<ChestSystem::ChestModel>>& warehouse,
                 const std::string& chestId, const std::string& chestInventoryIndex, bool isFreeChest) {
    if (dynamicModel) {
        if (isFreeChest) {
            dynamicModel->RemoveFreeChest(chestInventoryIndex);
        } else {
            dynamicModel->RemovePlayerChest(chestInventoryIndex);
        }
    }
    if (warehouse) warehouse->Unregister(chestId);
}

// A chest's mark while its call is out, shared by the call's two callbacks. The call engine lets go of
// the callbacks once the call is done; a call that ends without running either (blocked because another
// device holds the session, or never sent) would otherwise leave the chest refusing every operation.
class PendingMark {
  public:
    // The set is shared with the system, not borrowed, so a call that outlives the system can
    // still clear its mark.
    PendingMark(std::shared_ptr<std::set<std::string>> pending, std::string chestId)
        : pending_(std::move(pending)), chestId_(std::move(chestId)) {
        pending_->insert(chestId_);
    }
    // A copy would erase the id on its own destruction while the call is still out, so the two
    // callbacks share one mark through a shared_ptr.
    PendingMark(const PendingMark&) = delete;
    PendingMark& operator=(const PendingMark&) = delete;
    ~PendingMark() {
        // After an answer the id may already be pending again, for instance when the error
        // callback retried at once. Erasing it here would remove the newer call's mark.
        if (answered_) return;
        pending_->erase(chestId_);
        platform::Log::Warning("#ChestSystem# The call for chest " + chestId_ +
                               " ended without an answer; the chest is closed again");
    }

    // Called first in both callbacks, so that the caller's own callback finds the chest free for
    // another operation.
    void Answered() {
        answered_ = true;
        pending_->erase(chestId_);
    }

  private:
    std::shared_ptr<std::set<std::string>> pending_;
    std::string chestId_;
    bool answered_ = false;
};

}  // namespace

ChestSystem::ChestSystem(std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel,
                         std::shared_ptr<data::server::ServerTimeController> serverTime,
                         std::shared_ptr<buildings::BuildingsController> buildingsController,
                         std::shared_ptr<data::server::CallFactory> callFactory,
                         std::shared_ptr<data::gamedata::IWarehouse<ChestModel>> chestWarehouse)
    : gameDynamicModel_(std::move(gameDynamicModel)),
      serverTime_(std::move(serverTime)),
      buildingsController_(std::move(buildingsController)),
      callFactory_(std::move(callFactory)),
      chestWarehouse_(std::move(chestWarehouse)) {}

void ChestSystem::Inject(platform::DiContainer& container) {
    gameDynamicModel_ = container.TryResolve<data::gamedata::IGameDynamicModel>();
    serverTime_ = container.TryResolve<data::server::ServerTimeController>();
    buildingsController_ = container.TryResolve<buildings::BuildingsController>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
    chestWarehouse_ = container.TryResolve<data::gamedata::IWarehouse<ChestModel>>();
}

// The free table is asked first, so an id found in both places counts as a free chest. A free
// chest comes without a model, and a model without a record counts as not found.
ChestSystem::FoundChest ChestSystem::GetChest(const std::string& chestId) const {
    if (gameDynamicModel_) {
        if (auto free = gameDynamicModel_->GetFreeChest(chestId)) return {std::move(free), nullptr, true};
    }
    if (chestWarehouse_) {
        if (auto model = chestWarehouse_->Find(chestId); model && model->data) {
            auto record = model->data;
            return {std::move(record), std::move(model), false};
        }
    }
    // An empty result has a null record, which RefusalOf turns into ChestsInvalidInstanceId.
    return {};
}

int ChestSystem::ServerTimestamp() const { return serverTime_ ? serverTime_->GetServerTimestamp() : 0; }

// Negative once the finish time has passed. Without a server clock the present counts as 1970, so
// a chest with a present-day finish time looks far from ready.
platform::TimeSpan ChestSystem::GetOpenTimeLeft(const ChestRecord& chest) const {
    const platform::DateTime now =
        serverTime_ ? serverTime_->GetServerTime() : platform::DateTime::UnixEpoch();
    return chest.finishOpenTime - now;
}

// A chest being opened has its remaining time, any other the full time of its template. With a
// time_to_open of 3600, an untouched chest gives one hour, and one due in ten minutes gives ten
// minutes. An unknown template gives zero.
platform::TimeSpan ChestSystem::GetOpenTimeLeft(const ChestModel& chest) const {
    if (chest.data && chest.data->isOpening) return GetOpenTimeLeft(*chest.data);
    return platform::TimeSpan::FromSeconds(chest.template_ ? chest.template_->time_to_open : 0);
}

int ChestSystem::PriceOf(platform::TimeSpan timeLeft) const {
    if (!buildingsController_) return 0;
    // Part seconds are rounded down before pricing: 90.7 s is priced as 90.
    const auto seconds = static_cast<int32_t>(std::floor(timeLeft.TotalSeconds()));
    return buildingsController_->resources->CalculateConversionToPremium("time", seconds);
}

// Hands back the very time it priced, so a caller can show both without a second clock reading
// that might differ. This overload goes by the record's finish time and does not look at whether
// the chest is opening.
int ChestSystem::GetOpenInstantlyPriceQuantity(const ChestRecord& chest, platform::TimeSpan& timeLeft) const {
    timeLeft = GetOpenTimeLeft(chest);
    return PriceOf(timeLeft);
}

int ChestSystem::GetOpenInstantlyPriceQuantity(const ChestModel& chest, platform::TimeSpan& timeLeft) const {
    timeLeft = GetOpenTimeLeft(chest);
    return PriceOf(timeLeft);
}

std::string ChestSystem::GetOpenInstantlyPriceResource() const {
    return buildingsController_ ? buildingsController_->resources->GetPremiumId() : std::string();
}

// The amount is the one the building system last copied from the account; the server takes the charge.
bool ChestSystem::ValidateResources(platform::TimeSpan timeLeft) const {
    const int premium = buildingsController_ ? buildingsController_->resources->GetPremium() : 0;
    // Holding exactly the price is enough. Without a buildings controller both sides are 0 and the
    // test passes, leaving the decision to the server.
    return premium >= PriceOf(timeLeft);
}

bool ChestSystem::IsPending(const std::string& chestId) const { return pending_->contains(chestId); }

int ChestSystem::RefusalOf(const FoundChest& chest, const std::string& chestId, bool mustBeOpening) const {
    // Has to come first, since the next test reads the record.
    if (!chest.record) return ErrorCodes::ChestsInvalidInstanceId;
    // StartOpen and OpenInstantly need a chest that is not opening, the finishing operations one
    // that is. A pending chest is refused either way, so a repeated tap does not send a second
    // call.
    if (chest.record->isOpening != mustBeOpening || IsPending(chestId)) return ErrorCodes::ChestsInvalidState;
    return 0;
}

// Sends a call whose reply carries prizes; the caller has already checked state, time and premium.
// The handlers hold the player state, the registry and the mark themselves instead of the system,
// so a late reply still removes the chest after the system is gone.
template <class Call>
void ChestSystem::SendWithPrizes(const std::string& chestId, PendingRemoval removal,
                                 OnChestSuccess successCallback, OnChestError errorCallback) {
    const auto call = callFactory_ ? callFactory_->Create<Call>() : nullptr;
    if (!call) return Refuse(errorCallback, ErrorCodes::ResultCallError);
    call->SetId(chestId);
    call->SetTime(ServerTimestamp());
    // Made only once a call exists, so a refusal for lack of a factory leaves no mark behind.
    const auto mark = std::make_shared<PendingMark>(pending_, chestId);
    call->Call(
        [mark, dynamicModel = gameDynamicModel_, warehouse = chestWarehouse_, removal = std::move(removal),
         successCallback](data::server::CallBase& base) {
            mark->Answered();
            // The chest goes before the success callback runs, so a screen refreshed from there no
            // longer finds it.
            RemoveChest(dynamicModel, warehouse, removal.chestId, removal.chestInventoryIndex,
                        removal.isFreeChest);
            // The cast holds because the handler belongs to the call created above as this same
            // type.
            if (successCallback) successCallback(static_cast<Call&>(base).prizes);
        },
        [mark, errorCallback](data::server::CallBase&) {
            mark->Answered();
            Refuse(errorCallback, ErrorCodes::ResultCallError);
        });
}

// Success only clears the mark and tells the caller; the record's opening flag and times are not
// written here.
void ChestSystem::StartOpen(const std::string& chestId, OnChestStartOpenSuccess successCallback,
                            OnChestError errorCallback) {
    const auto chest = GetChest(chestId);
    if (const int refusal = RefusalOf(chest, chestId, false)) return Refuse(errorCallback, refusal);
    const auto call = callFactory_ ? callFactory_->Create<calls::CallStartOpen>() : nullptr;
    if (!call) return Refuse(errorCallback, ErrorCodes::ResultCallError);
    call->SetId(chestId);
    call->SetTime(ServerTimestamp());
    // Both handlers share the mark. If the call engine drops them unrun, the last reference goes
    // and the mark's destructor frees the chest.
    const auto mark = std::make_shared<PendingMark>(pending_, chestId);
    call->Call(
        [mark, successCallback](data::server::CallBase&) {
            mark->Answered();
            if (successCallback) successCallback();
        },
        [mark, errorCallback](data::server::CallBase&) {
            mark->Answered();
            Refuse(errorCallback, ErrorCodes::ResultCallError);
        });
}

void ChestSystem::OpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                                OnChestSuccess successCallback, OnChestError errorCallback) {
    const auto chest = GetChest(chestId);
    if (const int refusal = RefusalOf(chest, chestId, false)) return Refuse(errorCallback, refusal);
    // A chest that has not started opening is priced for its whole opening time when its template is known.
    const platform::TimeSpan timeLeft =
        chest.model ? GetOpenTimeLeft(*chest.model) : GetOpenTimeLeft(*chest.record);
    // Checked before sending, but nothing is deducted from the local amount here.
    if (!ValidateResources(timeLeft)) return Refuse(errorCallback, ErrorCodes::ChestsNotEnoughResources);
    SendWithPrizes<calls::CallOpenInstantly>(chestId, {chestId, chestInventoryIndex, chest.isFree},
                                             std::move(successCallback), std::move(errorCallback));
}

void ChestSystem::FinishOpen(const std::string& chestId, const std::string& chestInventoryIndex,
                             OnChestSuccess successCallback, OnChestError errorCallback) {
    const auto chest = GetChest(chestId);
    if (const int refusal = RefusalOf(chest, chestId, true)) return Refuse(errorCallback, refusal);
    // A time left of exactly zero is accepted. With a finish time of 12:00:00 this passes from
    // 12:00:00 on, while FinishOpenInstantly passes up to just before it, so the two do not
    // overlap.
    if (GetOpenTimeLeft(*chest.record) > platform::TimeSpan()) {
        return Refuse(errorCallback, ErrorCodes::ChestsInvalidTime);
    }
    SendWithPrizes<calls::CallFinishOpen>(chestId, {chestId, chestInventoryIndex, chest.isFree},
                                          std::move(successCallback), std::move(errorCallback));
}

void ChestSystem::FinishOpenFree(const std::string& chestId, OnChestSuccess successCallback,
                                 OnChestError errorCallback) {
    const auto chest = GetChest(chestId);
    if (const int refusal = RefusalOf(chest, chestId, true)) return Refuse(errorCallback, refusal);
    if (GetOpenTimeLeft(*chest.record) > platform::TimeSpan()) {
        return Refuse(errorCallback, ErrorCodes::ChestsInvalidTime);
    }
    // The chest id doubles as the table key, as GetChest looks free chests up by that id too.
    SendWithPrizes<calls::CallFinishOpenFree>(chestId, {chestId, chestId, chest.isFree},
                                              std::move(successCallback), std::move(errorCallback));
}

void ChestSystem::FinishOpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                                      OnChestSuccess successCallback, OnChestError errorCallback) {
    const auto chest = GetChest(chestId);
    if (const int refusal = RefusalOf(chest, chestId, true)) return Refuse(errorCallback, refusal);
    const platform::DateTime now =
        serverTime_ ? serverTime_->GetServerTime() : platform::DateTime::UnixEpoch();
    // The present must lie from the start time up to, but not including, the finish time; after
    // that there is no waiting left to buy and FinishOpen applies. Without a server clock, a
    // present-day start time is still ahead and the chest is refused.
    if (now < chest.record->startOpenTime || !(now < chest.record->finishOpenTime)) {
        return Refuse(errorCallback, ErrorCodes::ChestsInvalidTime);
    }
    // Only the time still left is priced: an hour's opening with ten minutes to go is tested
    // against the price of 600 seconds.
    if (!ValidateResources(GetOpenTimeLeft(*chest.record))) {
        return Refuse(errorCallback, ErrorCodes::ChestsNotEnoughResources);
    }
    SendWithPrizes<calls::CallFinishOpenInstantly>(chestId, {chestId, chestInventoryIndex, chest.isFree},
                                                   std::move(successCallback), std::move(errorCallback));
}

}  // namespace framework_extras::systems
