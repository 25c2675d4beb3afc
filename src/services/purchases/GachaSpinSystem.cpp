/*
 * Decides locally whether a gacha spin may be launched and sends it to the server only when it
 * may. The definition, its active flag, the date window and the price are tested in that order, so
 * the first failing test picks the error code. Collaborators come from the constructor or from
 * Inject, and a missing one ends in a refusal or a default value.
 */
#include "services/purchases/GachaSpinSystem.h"

#include <utility>

#include "data/account/UserController.h"
#include "data/calls/CallSpinLaunch.h"
#include "data/errors/ErrorCodes.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CallFactory.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"

namespace services::purchases {

using data::errors::ErrorCodes;

GachaSpinSystem::GachaSpinSystem(std::shared_ptr<data::gamedata::IGameStaticModel> gameData,
                                 std::shared_ptr<data::server::ServerTimeController> serverTime,
                                 platform::Ref<data::account::UserController> userController,
                                 std::shared_ptr<data::server::CallFactory> callFactory)
    : gameData_(std::move(gameData)),
      serverTime_(std::move(serverTime)),
      userController_(std::move(userController)),
      callFactory_(std::move(callFactory)) {}

void GachaSpinSystem::Inject(platform::DiContainer& container) {
    gameData_ = container.TryResolve<data::gamedata::IGameStaticModel>();
    serverTime_ = container.TryResolve<data::server::ServerTimeController>();
    userController_ = container.TryResolve<data::account::UserController>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
}

void GachaSpinSystem::LaunchSpin(const std::string& spinId, OnSpinSuccess onSuccess, OnSpinError onError) {
    // Captures by reference, so it must not outlive LaunchSpin; the callbacks given to the call
    // hold copies instead.
    const auto refuse = [&](int code) {
        if (onError) onError(code);
    };
    const auto spin = gameData_ ? gameData_->GetGachaSpin(spinId) : nullptr;
    if (!spin) return refuse(ErrorCodes::SpinNotFound);
    if (!spin->active) return refuse(ErrorCodes::SpinNotActive);
    const platform::DateTime now = serverTime_ ? serverTime_->GetServerTime() : platform::DateTime();
    // The window holds its start and not its end.
    if (now < spin->start_date || !(now < spin->end_date)) return refuse(ErrorCodes::SpinInvalidDate);
    // Without a user controller the player owns 0, which still passes for a spin whose amount is
    // 0. Owning exactly the amount is enough: 5 owned against a price of 5 goes on.
    const int owned = userController_ ? userController_->GetResourceAmount(spin->resource.value_or("")) : 0;
    if (owned < spin->amount) return refuse(ErrorCodes::SpinNotEnoughResources);

    const auto call = callFactory_ ? callFactory_->Create<data::calls::CallSpinLaunch>() : nullptr;
    if (!call) return refuse(ErrorCodes::ResultCallError);
    call->SetSpin(spinId);
    // Neither callback captures this object, so a reply needs nothing of the system itself.
    call->Call(
        [onSuccess](data::server::CallBase& base) {
            if (onSuccess) onSuccess(static_cast<data::calls::CallSpinLaunch&>(base).prizes);
        },
        [onError](data::server::CallBase&) {
            if (onError) onError(ErrorCodes::ResultCallError);
        });
}

}  // namespace services::purchases
