#pragma once

// The call layer of the data tests' rig, with what the notification and push components need in a scene
// container: the device clock in a settable zone, preferences, the account, the localisation tables, the
// token call, and the stand-in notifications package and push SDK.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/json/IJsonSystemJson.h"
#include "data/account/UserModel.h"
#include "data/calls/CallUserUpdateToken.h"
#include "data/server/CallTestRig.h"
#include "platform/device/FixedDeviceIdentity.h"
#include "platform/device/ManualDeviceClock.h"
#include "platform/localization/Localization.h"
#include "platform/outside/RecordingNotificationsPackage.h"
#include "platform/outside/ScriptedPushMessagingSdk.h"
#include "platform/prefs/MemoryPreferences.h"

namespace notificationstest {

struct NotificationsRig {
    calltest::Rig rig;
    platform::DiContainer scene{rig.container.get()};
    std::shared_ptr<platform::ManualDeviceClock> clock = std::make_shared<platform::ManualDeviceClock>();
    std::shared_ptr<platform::MemoryPreferences> prefs = std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<platform::Localization> localization =
        std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    std::shared_ptr<platform::outside::RecordingNotificationsPackage> package =
        std::make_shared<platform::outside::RecordingNotificationsPackage>();
    std::shared_ptr<platform::outside::ScriptedPushMessagingSdk> push =
        std::make_shared<platform::outside::ScriptedPushMessagingSdk>();
    std::shared_ptr<platform::FixedDeviceIdentity> device = [] {
        auto identity = std::make_shared<platform::FixedDeviceIdentity>();
        identity->deviceUniqueIdentifier = "device-7f3a";
        return identity;
    }();

    NotificationsRig() {
        rig.serverSettings->set_session("S-1");
        user->id_user = "u-42";
        (void)localization->SwitchLanguage(platform::LanguageCode::EN);
        scene.Bind<platform::IDeviceClock>().FromInstance(clock);
        scene.Bind<platform::IPreferences>().FromInstance(prefs);
        scene.Bind<data::account::UserModel>().FromInstance(user);
        scene.Bind<platform::Localization>().FromInstance(localization);
        scene.Bind<platform::outside::INotificationsPackage>().FromInstance(package);
        scene.Bind<platform::outside::IPushMessagingSdk>().FromInstance(push);
        scene.Bind<platform::IDeviceIdentity>().FromInstance(device);
        scene.Bind<data::calls::CallUserUpdateToken::Factory>().AsSingle().NonLazy();
        scene.Finalize();
    }

    platform::outside::RecordingNotificationsManager& manager() { return *package->manager; }

    // The parameters of the index-th request, in the order sent.
    nlohmann::ordered_json SentData(std::size_t index) const {
        for (const auto& [name, value] : rig.http->Sent().at(index).form)
            if (name == "data") return nlohmann::ordered_json::parse(value);
        return nullptr;
    }
    // Requests sent so far to the token route.
    int TokenUploads() const {
        int count = 0;
        for (const auto& request : rig.http->Sent())
            if (request.url.ends_with("/User/UpdateToken")) ++count;
        return count;
    }
};

}  // namespace notificationstest
