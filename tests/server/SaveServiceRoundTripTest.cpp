// The game's save pipeline (save service, controller, remote transport and call engine) against the local
// server over loopback, in the order the client saves: the local file, then the server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "core/text/ZipWrapper.h"
#include "data/save/SaveServiceRig.h"
#include "data/wiring/SaveCoreInstaller.h"
#include "platform/fixtures/TempFolder.h"

using servertest::ServerRig;

namespace {

struct SaveClient {
    SaveClient(ServerRig& server, const ServerRig::Account& account)
        : call(servertest::SignedClientOptions(server)) {
        call.serverSettings->set_session(account.session);
        call.serverSettings->_S3BucketURL = server.Server().BucketUrl();
        user->id_user = account.id;
        auto encoder = std::make_shared<data::save::SaveEncoderSettings>();
        encoder->EncodeKey = savetest::kPassPhrase;
        encoder->Salt = savetest::kSalt;
        scene.Bind<data::save::SaveSettings>().FromInstance(std::make_shared<data::save::SaveSettings>());
        scene.Bind<data::save::SaveEncoderSettings>().FromInstance(encoder);
        scene.Bind<data::account::UserModel>().FromInstance(user);
        scene.Bind<platform::IPreferences>().FromInstance(std::make_shared<platform::MemoryPreferences>());
        scene.Bind<data::save::IPersistentModelGeneratorService<savetest::TestSave>>().FromInstance(
            generator);
        data::wiring::SaveCoreInstaller<savetest::TestSave> installer;
        installer.persistentDataPath = folder.Path();
        scene.Install(installer);
        scene.Finalize();
        service = scene.Resolve<data::save::SaveService<savetest::TestSave>>();
        generator->service = service;
        generator->clock = recordClock;
        service->Initialize();
    }

    // Saves the record named `name` to the file and the server at server time `serverTime`; what the
    // listener heard (the local save's outcome, then the remote one's).
    std::vector<std::string> SaveAt(int serverTime, const std::string& name) {
        call.container->Resolve<data::server::ServerTimeController>()->SetServerReferenceTime(serverTime);
        recordClock->now = serverTime;
        generator->fill = [name](savetest::TestSave& save) { save.name = name; };
        listener->events.clear();
        service->ForceSaveInRemote(listener);
        servertest::Pump([this] { call.Frame(); }, [this] { return listener->events.size() >= 2; });
        return listener->events;
    }

    calltest::Rig call;
    platform::testing::TempFolder folder{"salon-save"};
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<savetest::FakeClock> recordClock = std::make_shared<savetest::FakeClock>();
    std::shared_ptr<savetest::FakeGenerator> generator = std::make_shared<savetest::FakeGenerator>();
    std::shared_ptr<savetest::RecordingListener> listener = std::make_shared<savetest::RecordingListener>();
    platform::DiContainer scene{call.container.get()};
    std::shared_ptr<data::save::SaveService<savetest::TestSave>> service;
};

}  // namespace

TEST(SaveServiceRoundTrip, AnOlderSaveNeverReplacesTheStoredOneAndFailsOnceAsARemoteSaveError) {
    ServerRig server;
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    const auto account = server.Register();
    SaveClient client(server, account);
    const std::vector<std::string> bothSaved = {"SaveFinished", "SaveFinished"};
    const int start = static_cast<int>(servertest::kStartTime);

    // The client's own saves: later ones, and another in the same second.
    EXPECT_EQ(client.SaveAt(start + 100, "first"), bothSaved);
    EXPECT_EQ(client.SaveAt(start + 100, "same second"), bothSaved);
    EXPECT_EQ(client.SaveAt(start + 200, "newest"), bothSaved);
    const std::string saved = "#Server# Save/SaveData -> 1/99";
    EXPECT_EQ(server.LogCount(saved), 3);

    // A replay of an earlier signed save is turned down with the generic refusal.
    const auto replay = server.Call(account, "Save/SaveData",
                                    {{"data_time", std::to_string(start + 100)},
                                     {"data_name", "Save"},
                                     {"body", core::ZipWrapper::CompressString(R"({"name":"first"})")}});
    EXPECT_EQ(replay.value("result", -1), 2);
    EXPECT_EQ(replay.value("errorCode", -1), 11);

    // So is the save of a device whose server clock is behind: its local save stands, the remote one fails
    // once and is not sent again.
    EXPECT_EQ(client.SaveAt(start + 150, "behind"), (std::vector<std::string>{"SaveFinished", "SaveFailed"}));
    client.call.Frame(30);
    const std::string refused = "#Server# Save/SaveData -> 2/11";
    EXPECT_EQ(server.LogCount(refused), 2);
    EXPECT_EQ(server.LogCount(saved), 3);

    const auto loaded = server.Call(account, "Save/LoadData", {{"data_name", "Save"}});
    const auto record = core::json::Json::parse(
        core::ZipWrapper::DecompressToString(loaded.value("body", std::string())), nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.value("name", std::string()), "newest");
    EXPECT_EQ(server.Post("User/Login", {{"id_user", account.id}})["player"]["data_save_time"], start + 200);
}
