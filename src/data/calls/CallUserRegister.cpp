/*
 * Adds the device description to a registration request and, on success, makes the new account the
 * device's local one. Inject has to run before OnInjected, because it fills device_, which
 * OnInjected then sends. FinishedOk is reached from the base class's success path, once the
 * game-data document is in place.
 */
#include "data/calls/CallUserRegister.h"

#include <utility>

#include "core/json/IJsonSystemJson.h"
#include "data/account/AdvertisingIds.h"
#include "data/account/UserController.h"
#include "data/server/LiveModelJson.h"
#include "platform/device/IDeviceIdentity.h"
#include "platform/di/DiContainer.h"

SALON_CALL_REPLY_UNIT(data::calls::CallUserRegister);

namespace data::calls {

void CallUserRegister::Inject(platform::DiContainer& container) {
    CallUserRegisterLoginBase::Inject(container);
    const auto device = container.TryResolve<platform::IDeviceIdentity>();
    device_ = account::AdvertisingIds::DeviceDescription(device.get());
}

void CallUserRegister::OnInjected() {
    ReplyBase::OnInjected();
    AddParameter("device", device_);
}

void CallUserRegister::SetSocialNetworkId(std::string value) {
    AddParameter("socialNetworkId", std::move(value));
}
void CallUserRegister::SetSocialNetwork(std::string value) {
    AddParameter("socialNetwork", std::move(value));
}
void CallUserRegister::IsACallDebug(bool debug) { AddParameter("debug", debug ? "1" : "0"); }

void CallUserRegister::FinishedOk() {
    if (player) {
        // CallUserLogin reads this id back through LocalUserId and sends it as id_user.
        if (gameData) gameData->SetLocalUserId(player->id_user);
        // Unlike a login, this reply describes no first-session flag, so it is set directly.
        player->isfirstSessionOfDay = true;
    }
    if (const auto controller = userController_.Get()) controller->Show(player.model);
}

}  // namespace data::calls
