/*
 * Wires a SaveService for TestSave into a container whose remote transport, clock, preferences and
 * record builder are objects the test can reach and change. The builder and the service work on
 * one record: the service asks the builder for a refresh, and the builder fetches the record back
 * from the service. That loop is closed by a weak pointer set at the end of the ServiceRig
 * constructor. A test still has to call Initialize on the service itself.
 */
#pragma once

// A save service over the real controller, encoder and file, with a scripted remote transport and clock.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "SaveTestSupport.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "data/account/UserModel.h"
#include "data/save/GameSaveSerializerService.h"
#include "data/save/IPersistentModelGeneratorService.h"
#include "data/save/SaveCoreAdapter.h"
#include "data/save/SaveEncoderSettings.h"
#include "data/save/SaveService.h"
#include "data/save/SaveSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/prefs/MemoryPreferences.h"

namespace savetest {

// Refreshes the service's record in memory like the game's builder: same instance, stamped with the clock.
class FakeGenerator : public data::save::IPersistentModelGeneratorService<TestSave> {
  public:
    // Weak, so the generator does not keep the service alive. While it is unset or expired, a
    // refresh starts from a new record.
    std::weak_ptr<data::save::ISaveService> service;
    std::shared_ptr<FakeClock> clock;
    int freshTimestamp = 0;
    // Runs before the clock's time is written, so a timestamp set here is overwritten.
    std::function<void(TestSave&)> fill;
    // Replaces the refreshed record when set (null: the builder gives nothing).
    std::function<std::shared_ptr<TestSave>()> replace;

    // A result from replace is returned as it is, without fill or a new stamp.
    std::shared_ptr<TestSave> GeneratePersistentModel() override {
        if (replace) return replace();
        const auto owner = service.lock();
        auto model = owner ? owner->GetPersistentModel<TestSave>() : nullptr;
        if (!model) model = CreateNewPersistentModel();
        if (fill) fill(*model);
        model->timestamp = clock ? clock->now : 0;
        return model;
    }
    std::shared_ptr<TestSave> CreateNewPersistentModel() override {
        auto model = std::make_shared<TestSave>();
        model->timestamp = freshTimestamp;
        return model;
    }
};

struct ServiceRig {
    // Declared first and so destroyed last, after the container and the service that use its path.
    platform::testing::TempFolder folder{"salon-save"};
    std::shared_ptr<core::json::JsonSystem> json = std::make_shared<core::json::JsonSystem>(nullptr);
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<FakeRemote> remote = std::make_shared<FakeRemote>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<FakeGenerator> generator = std::make_shared<FakeGenerator>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    platform::DiContainer container;
    std::shared_ptr<data::save::SaveService<TestSave>> service;

    // The persistent data folder is the temporary folder unless given.
    explicit ServiceRig(std::optional<std::filesystem::path> persistentDataPath = std::nullopt) {
        // An empty path counts as given, which is how a test runs the service without a data
        // folder; an omitted argument selects the temporary folder.
        const std::filesystem::path dataFolder = persistentDataPath.value_or(folder.Path());
        auto encoderSettings = std::make_shared<data::save::SaveEncoderSettings>();
        // The tests encipher files with the same pass phrase and salt, so the service can read
        // what they write and the reverse.
        encoderSettings->EncodeKey = kPassPhrase;
        encoderSettings->Salt = kSalt;
        generator->clock = clock;
        auto& c = container;
        c.Bind<data::save::SaveSettings>().FromInstance(std::make_shared<data::save::SaveSettings>());
        c.Bind<data::save::SaveEncoderSettings>().FromInstance(encoderSettings);
        c.Bind<platform::IPreferences>().FromInstance(preferences);
        c.Bind<data::account::UserModel>().FromInstance(user);
        c.Bind<core::json::IJsonSystem>().FromInstance(json);
        c.Bind<data::save::ISaveRemoteService>().FromInstance(remote);
        c.Bind<data::save::ISaveTimeReader>().FromInstance(clock);
        c.Bind<data::save::IPersistentModelGeneratorService<TestSave>>().FromInstance(generator);
        c.Bind<data::save::GameSaveSerializerService<TestSave>>().AsSingle();
        c.Bind<data::save::SaveCoreAdapter>().AsSingle();
        // Made by hand because the constructor takes the folder. The lambda keeps its own copy of
        // the path, and Inject then supplies the dependencies.
        c.BindInterfacesAndSelfTo<data::save::SaveService<TestSave>, data::save::ISaveService>()
            .FromMethod([dataFolder](platform::DiContainer& owner) {
                auto made = std::make_shared<data::save::SaveService<TestSave>>(dataFolder);
                made->Inject(owner);
                return made;
            })
            .AsSingle();
        c.Finalize();
        service = c.Resolve<data::save::SaveService<TestSave>>();
        generator->service = service;
    }

    // Built from the temporary folder, so it does not follow another persistentDataPath.
    [[nodiscard]] std::filesystem::path LocalFile() const {
        return folder.Path() / "Save" / "LocalSave.json";
    }
    [[nodiscard]] std::shared_ptr<TestSave> Model() const { return service->GetPersistentModel<TestSave>(); }
};

}  // namespace savetest
