#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/save/CallLoadData.h"
#include "data/save/CallSaveData.h"
#include "data/save/GameSaveSerializerService.h"
#include "data/save/ISaveRemoteService.h"
#include "data/save/ISaveTimeReader.h"
#include "data/save/SaveCoreAdapter.h"
#include "data/save/SaveEncoderSettings.h"
#include "data/save/SaveRemoteServiceCore.h"
#include "data/save/SaveService.h"
#include "data/save/SaveTimeReaderCore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/objects/Cloneable.h"

namespace data::wiring {

// The save pipeline for root record T, every binding single: the service (as itself, ISaveService and
// ISaveEventListener), the remote transport, the save clock, the serializer, the adapter, the cipher's key
// material from its asset (unless already bound) and the factories of the two save calls, created at once.
// Needs SaveSettings, the account record, the preferences, the JSON service, the server clock and the call
// layer from the container, and the game's IPersistentModelGeneratorService<T>.
//
// The call factories are bound in every container this installs into: the call registry holds its
// creators weakly, so creators left in a torn-down scene container would leave the calls uncreatable.
template <class T>
class SaveCoreInstaller : public platform::Cloneable<SaveCoreInstaller<T>>, public platform::Installer {
  public:
    // The persistent data folder; the application's when empty.
    std::filesystem::path persistentDataPath;

    void InstallBindings(platform::DiContainer& container) override {
        container
            .BindInterfacesAndSelfTo<save::SaveService<T>, save::ISaveService, save::ISaveEventListener>()
            .FromMethod([path = persistentDataPath](platform::DiContainer& c) {
                std::filesystem::path folder = path;
                if (folder.empty()) {
                    if (const auto application = c.TryResolve<platform::ApplicationState>())
                        folder = application->persistentDataPath();
                }
                auto service = std::make_shared<save::SaveService<T>>(folder);
                service->Inject(c);
                return service;
            })
            .AsSingle();
        container.Bind<save::ISaveRemoteService>().template To<save::SaveRemoteServiceCore>().AsSingle();
        container.Bind<save::ISaveTimeReader>().template To<save::SaveTimeReaderCore>().AsSingle();
        container.Bind<save::GameSaveSerializerService<T>>().AsSingle();
        container.Bind<save::SaveCoreAdapter>().AsSingle();
        if (!container.HasBinding<save::SaveEncoderSettings>()) {
            container.Bind<save::SaveEncoderSettings>().FromInstance(save::SaveEncoderSettings::Load());
        }
        container.Bind<save::CallSaveData::Factory>().AsSingle().NonLazy();
        container.Bind<save::CallLoadData::Factory>().AsSingle().NonLazy();
    }

    static constexpr std::string_view kTypeName = "SaveCoreInstaller";
};

}  // namespace data::wiring
