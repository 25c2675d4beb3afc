// The real game against its local server over loopback, run after run on one data folder, as `salon`
// plays: the registration, a login with the packaged document, the save, and a save restored from the
// bucket copy, or from the server when the bucket has none.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LocalGameRig.h"
#include "app/salon/DormantComponents.h"
#include "core/app/Application.h"
#include "core/json/Json.h"
#include "data/ServerLayerRigJson.h"
#include "data/gamedata/GameStaticModelBase.h"
#include "data/save/ISaveService.h"
#include "data/wiring/ServerComponents.h"
#include "platform/device/SystemDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/ui/wiring/UiComponents.h"
#include "server/storage/ServerStore.h"

namespace salon::game {
namespace {

using core::app::Application;

constexpr const char* kDocument = "salon_gamedata_1";
constexpr const char* kRemoteSaved = "#Save# Saved save data to remote server.";

class LocalServerGameTest : public ::testing::Test {
  public:
    void SetUp() override { ASSERT_TRUE(rig.started); }

    // One start of the game: boots and runs 60 Hz frames until the game scene is entered and `until`
    // holds, for at most 20 s of real time. Answers the server time stamped on the record in memory.
    int Play(const Application::ComponentRegistration& components, const std::function<bool()>& until) {
        log.Clear();
        Application application(rig.options, components);
        EXPECT_TRUE(application.Boot());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(application.gameSceneEntered() && until()) && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(application.gameSceneEntered());
        EXPECT_EQ(log.Count(platform::LogType::Error), 0);
        const auto container = application.engine().scenes().applicationContainer();
        const auto save = container ? container->TryResolve<data::save::ISaveService>() : nullptr;
        const auto record = save ? save->GetPersistentModel<salon::rules::GamePersistentModel>() : nullptr;
        return record ? record->timestamp : -1;
    }
    int Play(const std::function<bool()>& until = [] { return true; }) {
        return Play(rig.connection.Registration(), until);
    }

    [[nodiscard]] std::string Preference(std::string_view key) const {
        return platform::SqlitePreferences(rig.options.dataDir /
                                           platform::SqlitePreferences::kDefaultFileName)
            .GetString(key, "");
    }
    [[nodiscard]] std::string LocalUserId() const { return Preference("lpid"); }

    // The parameters of the call to `command` as the game logged them, after the line of its address.
    [[nodiscard]] core::json::Json ParametersSentTo(const std::string& command) const {
        const auto& entries = log.Entries();
        for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
            if (entries[i].message.ends_with("/" + command))
                return core::json::Json::parse(entries[i + 1].message, nullptr, false);
        }
        return core::json::Json();
    }

    // The server's save is newer than the fresh record by its own stamp, whichever second the boot's save
    // took it at.
    [[nodiscard]] bool LoggedNewerRemote(const std::string& next) const {
        for (const auto& entry : log.Entries()) {
            const std::string& line = entry.message;
            if (line.starts_with("#Save# Remote save is newer than local save model by ") &&
                line.ends_with(" seconds. " + next))
                return true;
        }
        return false;
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
};

TEST_F(LocalServerGameTest, RegistersLogsInWithThePackagedDocumentAndRestoresTheSaveFromBucketThenServer) {
    const std::string saveFile = rig.SaveFile().string();

    // A fresh device registers, reads the announced document from its packaged copy, with no download to
    // cache, and saves locally and remotely.
    const int saved = Play([&] { return log.Contains(kRemoteSaved); });
    const std::string user = LocalUserId();
    EXPECT_GE(user.size(), 10u);
    EXPECT_TRUE(log.Contains(std::string("Using GameData from file cache! ") + kDocument));
    EXPECT_FALSE(log.ContainsSubstring("New game data used"));
    EXPECT_EQ(Preference(data::gamedata::GameStaticModelBase::kCacheContentKey), "");
    EXPECT_TRUE(log.Contains("Remote load failed with error NO_REMOTE_SAVE"));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to local file " + saveFile));
    EXPECT_TRUE(log.Contains(kRemoteSaved));
    EXPECT_GT(saved, 0);

    // The next start logs in as the same user, reads the packaged document and the local file; the remote
    // copy is not due yet.
    Play();
    EXPECT_EQ(LocalUserId(), user);
    EXPECT_TRUE(log.Contains(std::string("Using GameData from file cache! ") + kDocument));
    EXPECT_FALSE(log.ContainsSubstring("New game data used"));
    EXPECT_TRUE(log.Contains("#Save# Loaded save data from local file " + saveFile));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to local file " + saveFile));
    EXPECT_FALSE(log.Contains(kRemoteSaved));

    // Without the local file the record comes back from the bucket copy.
    ASSERT_TRUE(std::filesystem::remove(rig.SaveFile()));
    EXPECT_GE(Play(), saved);
    EXPECT_TRUE(log.Contains("#Save# Local load failed. Trying to load from remote."));
    EXPECT_TRUE(LoggedNewerRemote("Loading S3 save."));
    EXPECT_TRUE(log.Contains("#Save# Loaded save data from remote S3."));
    EXPECT_FALSE(log.ContainsSubstring("from remote server"));
    EXPECT_EQ(LocalUserId(), user);

    // With a bucket that holds no copy, from "Save/LoadData".
    ASSERT_TRUE(std::filesystem::remove(rig.SaveFile()));
    auto addresses = rig.connection.Addresses();
    addresses.bucket = addresses.server + "no-bucket/";
    const Application::ComponentRegistration noBucket =
        [addresses](platform::ComponentRegistry& registry,
                    const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
            RegisterGameComponents(registry, machines);
            salon::ui::RegisterUiComponents(registry);
            app::salon::RegisterDormantComponents(registry);
            data::wiring::UseServerAddresses(registry, addresses);
        };
    EXPECT_GE(Play(noBucket, [] { return true; }), saved);
    EXPECT_TRUE(LoggedNewerRemote("Loading S3 save."));
    EXPECT_FALSE(log.Contains("#Save# Loaded save data from remote S3."));
    EXPECT_TRUE(LoggedNewerRemote("Loading remote save."));
    EXPECT_TRUE(log.Contains("#Save# Loaded save data from remote server."));
    EXPECT_TRUE(std::filesystem::exists(rig.SaveFile())) << "the restored record is saved again";
}

// The registration and the login carry the machine's identity: its name and model, the model as the
// advertising id, and the identifier kept in the preferences.
TEST_F(LocalServerGameTest, RegistrationAndLoginCarryTheMachinesIdentity) {
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const std::string model = std::string(system.sysname) + " " + system.machine;
    const std::string device = std::string(system.nodename) + " " + model;

    Play();
    const auto registered = ParametersSentTo("User/Register");
    ASSERT_TRUE(registered.is_object());
    const std::string identifier = Preference(platform::SystemDeviceIdentity::kUniqueIdentifierKey);
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_EQ(registered.value("device", ""), device);
    EXPECT_EQ(registered.value("IDFA", ""), model);
    EXPECT_EQ(registered.value("IDFV", ""), identifier);
    const auto account =
        server::storage::ServerStore(rig.options.dataDir / GameServerConnection::kLocalServerFolder)
            .FindUser(LocalUserId());
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->device, device);

    Play();
    const auto login = ParametersSentTo("User/Login");
    ASSERT_TRUE(login.is_object());
    EXPECT_EQ(login.value("IDFA", ""), model);
    EXPECT_EQ(login.value("IDFV", ""), identifier);
}

// A reinstall whose server save cannot be read (no bucket copy, "Save/LoadData" refused) plays on a fresh
// record, but its saves stay local: the server's newer save is never replaced by it.
TEST_F(LocalServerGameTest, AServerSaveThatCannotBeLoadedIsNotReplacedByTheFreshRecord) {
    Play([&] { return log.Contains(kRemoteSaved); });
    const std::string user = LocalUserId();
    const auto serverFolder = rig.options.dataDir / GameServerConnection::kLocalServerFolder;
    const auto original = server::storage::ServerStore(serverFolder).FindSave(user, "Save");
    ASSERT_TRUE(original.has_value());
    const auto reinstall = [&] {
        ASSERT_TRUE(std::filesystem::remove(rig.SaveFile()));
        platform::SqlitePreferences(rig.options.dataDir / platform::SqlitePreferences::kDefaultFileName)
            .SetInt("LAST_SERVER_SAVE_TIME", 0);  // the remote copy is due at once
    };
    reinstall();
    server::storage::ServerStore(serverFolder).Database().Execute("DELETE FROM saves");

    // Runs two more seconds after the boot's save, so that a remote save would have been answered.
    int framesAfterSave = 0;
    Play([&] {
        return log.Contains("#Save# Saved save data to local file " + rig.SaveFile().string()) &&
               ++framesAfterSave > 120;
    });
    EXPECT_TRUE(log.ContainsSubstring("Remote load failed with error #Save# LOAD CALL ERROR CODE: "));
    EXPECT_TRUE(log.Contains(
        "#Save# The server holds a newer save than any loaded; saves stay local until it loads."));
    EXPECT_FALSE(log.ContainsSubstring("Save/SaveData"));
    EXPECT_FALSE(log.Contains(kRemoteSaved));
    server::storage::ServerStore store(serverFolder);
    EXPECT_FALSE(store.FindSave(user, "Save").has_value());
    EXPECT_EQ(store.FindUser(user)->dataSaveTime, original->dataTime);

    // Once the server's copy reads again, it is restored and the remote saves go on.
    store.PutSave(user, "Save", *original);
    reinstall();
    EXPECT_GE(Play([&] { return log.Contains(kRemoteSaved); }), original->dataTime);
    EXPECT_TRUE(log.Contains("#Save# Loaded save data from remote S3."));
    EXPECT_TRUE(log.Contains(kRemoteSaved));
}

// `salon` as it runs: a few seconds of real time against the local server, then a clean stop.
TEST_F(LocalServerGameTest, TheGameRunsAFewSecondsAgainstItsLocalServerThenStops) {
    auto options = rig.options;
    // The boot and the game scene's start-up take about 2 s of real time in a sanitizer build, many more
    // on a loaded machine: the run is stopped once the remote save is answered, the time is a guard.
    options.seconds = 90.0;
    Application application(options, rig.connection.Registration());
    std::atomic<bool> stop{false};
    std::jthread watcher([&](const std::stop_token& ended) {
        const auto done = [&] {
            return log.ContainsSubstring("#Salon# Scene ") && log.Contains(kRemoteSaved);
        };
        while (!ended.stop_requested() && !done()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop = true;
    });
    EXPECT_EQ(application.Run(stop), 0);
    watcher.request_stop();
    EXPECT_TRUE(application.gameSceneEntered());
    EXPECT_TRUE(log.Contains(std::string("Using GameData from file cache! ") + kDocument));
    EXPECT_TRUE(log.Contains("#Save# Saved save data to local file " + rig.SaveFile().string()));
    EXPECT_TRUE(log.Contains(kRemoteSaved));
    EXPECT_TRUE(log.ContainsSubstring("#Salon# Stopped after "));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_FALSE(LocalUserId().empty());
}

TEST(GameServerConnectionTest, AGivenServerIsUsedAsItStandsAndNoLocalOneStarts) {
    struct Case {
        const char* url;
        const char* bucket;
        const char* geoIp;
    };
    for (const auto& row : std::vector<Case>{
             {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/bucket/", "http://127.0.0.1:8080/"},
             {"http://127.0.0.1:8080/salon/", "http://127.0.0.1:8080/bucket/", "http://127.0.0.1:8080/"},
             {"https://game.example", "https://game.example/bucket/", "https://game.example/"},
         }) {
        SCOPED_TRACE(row.url);
        const platform::testing::TempFolder temp("salon-game");
        core::app::AppOptions options;
        options.dataDir = temp.Path() / "unused";
        options.server = row.url;
        GameServerConnection connection;
        ASSERT_TRUE(connection.Open(options));
        EXPECT_FALSE(connection.IsLocal());
        EXPECT_FALSE(std::filesystem::exists(options.dataDir)) << "no local server folder is made";
        const std::string base = std::string(row.url).ends_with('/') ? row.url : std::string(row.url) + "/";
        EXPECT_EQ(connection.Addresses().server, base);
        EXPECT_EQ(connection.Addresses().bucket, row.bucket);
        EXPECT_EQ(connection.Addresses().geoIp, row.geoIp);
    }
}

TEST(GameServerConnectionTest, WithoutAStarterOnlyAGivenServerCanBePlayed) {
    const platform::testing::TempFolder temp("salon-game");
    platform::LogCapture log;
    core::app::AppOptions options;
    options.dataDir = temp.Path() / "data";
    GameServerConnection connection;
    EXPECT_FALSE(connection.Open(options));
    EXPECT_FALSE(connection.IsLocal());
    EXPECT_TRUE(
        log.Contains("#Salon# The local game server cannot start: none is linked; name a game server with "
                     "--server"));
    EXPECT_FALSE(std::filesystem::exists(options.dataDir));
}

}  // namespace
}  // namespace salon::game
