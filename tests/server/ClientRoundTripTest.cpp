// The real client pieces against the local server over loopback: the signed call engine, the save
// calls and the remote save transport, the downloader and the geo-IP lookup.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "core/json/IJsonSystemJson.h"
#include "data/account/UserModel.h"
#include "data/save/CallLoadData.h"
#include "data/save/CallSaveData.h"
#include "data/save/SaveRemoteServiceCore.h"
#include "data/server/CallGeoIp.h"
#include "data/server/CallSecuritySigner.h"
#include "data/server/CallTestRig.h"
#include "data/server/CoreServerSettingsLoader.h"
#include "data/server/GenericDownloader.h"
#include "data/server/StringCipher.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/prefs/MemoryPreferences.h"
#include "server/gamedata/GameDataDocument.h"

using servertest::Pump;
using servertest::ServerRig;

namespace {

// The registration reply as the client reads it, with the live account record filled in place.
class CallRegisterProbe : public data::server::CallWithReply<CallRegisterProbe> {
  public:
    std::string session;
    int time_reference = 0;
    // Set by the caller before the call is sent; the reply is then read into that record and not
    // into a new one.
    std::shared_ptr<data::account::UserModel> player;
    core::json::Json gameDataBundle;

    template <class V>
    void Describe(V& v) {
        // Describes the base reply fields as well, which the probe needs besides its own four.
        CallBase::Describe(v);
        v("session", session);
        v("time_reference", time_reference);
        v("player", player);
        v("gameDataBundle", gameDataBundle);
    }
    // The command is set on injection, so a call made by the factory already knows its route.
    void OnInjected() { set_command("User/Register"); }
    class Factory : public data::server::CallCreator<CallRegisterProbe> {};
};

// Opens in binary mode to keep the bytes unchanged. A file that cannot be opened yields an empty
// string, not an error, so a wrong path first shows when the text is parsed.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The client's call layer pointed at the rig's server, signing with the key as the client stores it.
struct ClientRig {
    explicit ClientRig(ServerRig& server) : call(servertest::SignedClientOptions(server)) {
        call.serverSettings->_S3BucketURL = server.Server().BucketUrl();
        // The save service and the test share this one record, so an id set on user applies to the
        // saves that follow.
        scene.Bind<data::account::UserModel>().FromInstance(user);
        scene.Bind<CallRegisterProbe::Factory>().AsSingle().NonLazy();
        scene.Bind<data::save::CallSaveData::Factory>().AsSingle().NonLazy();
        scene.Bind<data::save::CallLoadData::Factory>().AsSingle().NonLazy();
        scene.Bind<data::save::SaveRemoteServiceCore>().AsSingle();
        scene.Finalize();
        remote = scene.Resolve<data::save::SaveRemoteServiceCore>();
    }

    template <class Done>
    bool Until(Done done) {
        return Pump([this] { call.Frame(); }, done);
    }

    // Declared ahead of scene, which takes its container as parent; the reverse order of
    // destruction then ends the scene first.
    calltest::Rig call;
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    platform::DiContainer scene{call.container.get()};
    std::shared_ptr<data::save::SaveRemoteServiceCore> remote;
};

}  // namespace

TEST(ClientRoundTrip, SignedRegistrationThenSaveReadsBackFromTheServerAndTheBucket) {
    ServerRig server;
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    ClientRig client(server);

    auto registration = client.scene.Resolve<CallRegisterProbe::Factory>()->CreateCall();
    // The factory hands back the base call type, and the cast gives access to the probe's reply
    // fields.
    auto probe = std::static_pointer_cast<CallRegisterProbe>(registration);
    probe->player = client.user;
    probe->AddParameter("device", "Test Device");
    bool registered = false;
    // With no failure callback, a refused registration leaves registered false, so the wait fails
    // and prints the errorCode.
    probe->Call([&](data::server::CallBase&) { registered = true; }, nullptr);
    ASSERT_TRUE(client.Until([&] { return registered; })) << "errorCode " << probe->errorCode;
    EXPECT_EQ(probe->time_reference, servertest::kStartTime);
    EXPECT_EQ(client.user->id_user.size(), 12u);
    EXPECT_EQ(client.user->device, "Test Device");
    EXPECT_EQ(client.user->resources.at("gems").Value(), 50);
    // The calls below need the session, and the probe stores it in its own field, so it is passed
    // on by hand.
    client.call.serverSettings->set_session(probe->session);

    // Successes and failures both append here, so each wait counts answers and the check after it
    // tells which kind came. A wrong outcome is then shown by its text.
    std::vector<std::string> outcomes;
    const auto loaded = [&](const std::string& text) { outcomes.push_back("loaded:" + text); };
    const auto failed = [&](const std::string& text) { outcomes.push_back("error:" + text); };

    client.remote->LoadWebRequest("Save", loaded, failed);
    ASSERT_TRUE(client.Until([&] { return outcomes.size() == 1; }));
    // Nothing has been saved yet, so the bucket has no file for this user.
    EXPECT_EQ(outcomes[0], "error:HTTP error 404");

    const std::string save = R"({"timestamp":1700000000,"name":"salon \u00e9 ü","counts":[1,2,3]})";
    client.remote->Save(
        "Save", save, [&] { outcomes.push_back("saved"); }, failed);
    ASSERT_TRUE(client.Until([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes[1], "saved");

    // Reads the save through the signed call, while the next load fetches it from the bucket; both
    // must give the same text.
    client.remote->LoadServerCall("Save", loaded, failed);
    ASSERT_TRUE(client.Until([&] { return outcomes.size() == 3; }));
    EXPECT_EQ(outcomes[2], "loaded:" + save);

    client.remote->LoadWebRequest("Save", loaded, failed);
    ASSERT_TRUE(client.Until([&] { return outcomes.size() == 4; }));
    EXPECT_EQ(outcomes[3], "loaded:" + save);

    // The save time the client sent is the account's newest save time.
    const auto login = server.Post("User/Login", {{"id_user", client.user->id_user}});
    // Equals the timestamp inside the save text, which is where the client took the time from.
    EXPECT_EQ(login["player"]["data_save_time"], 1'700'000'000);
}

// A salon's save runs to hundreds of kilobytes: it must pass anywhere below the server's body limit.
TEST(ClientRoundTrip, ASaveOfSeveralHundredKilobytesIsStoredAndReadBackWhole) {
    ServerRig::Options options;
    // 4 MiB, far above the roughly 300 KB that this save needs.
    options.maxBodyBytes = 4 * 1024 * 1024;
    ServerRig server(options);
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    ClientRig client(server);
    const auto account = server.Register();
    // This account was registered by the rig, so the client has to be given both its id and its
    // session.
    client.user->id_user = account.id;
    client.call.serverSettings->set_session(account.session);

    std::string blob;
    // Builds varied but repeatable text: i = 0 gives "0 & ", i = 1 gives "7919,", and i = 13 wraps
    // from 102947 to 2944. The ampersands and spaces need escaping in form encoding, and no
    // character needs escaping inside the JSON string.
    for (int i = 0; blob.size() < 300'000; ++i)
        blob += std::to_string(i * 7919 % 100'003) + (i % 9 ? "," : " & ");
    const std::string save = R"({"timestamp":1700000000,"blob":")" + blob + R"("})";

    std::vector<std::string> outcomes;
    const auto loaded = [&](const std::string& text) { outcomes.push_back("loaded:" + text); };
    const auto failed = [&](const std::string& text) { outcomes.push_back("error:" + text); };
    client.remote->Save(
        "Save", save, [&] { outcomes.push_back("saved"); }, failed);
    ASSERT_TRUE(client.Until([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0], "saved");

    client.remote->LoadServerCall("Save", loaded, failed);
    // Started without waiting for the load above. Either may answer first, which does not matter
    // because both expect the same text.
    client.remote->LoadWebRequest("Save", loaded, failed);
    ASSERT_TRUE(client.Until([&] { return outcomes.size() == 3; }));
    // Compared inside EXPECT_TRUE so that a mismatch prints 200 characters and not both whole
    // saves.
    EXPECT_TRUE(outcomes[1] == "loaded:" + save) << outcomes[1].substr(0, 200);
    EXPECT_TRUE(outcomes[2] == "loaded:" + save) << outcomes[2].substr(0, 200);
}

TEST(ClientRoundTrip, DownloaderFetchesTheAnnouncedDocumentAndGeoIpReadsTheFixedRecord) {
    ServerRig server;
    ASSERT_TRUE(server.Started()) << server.Server().Error();
    // Even a registration with no fields gets a document announced.
    const auto announced = server.Post("User/Register", core::json::Json::object())["gameDataBundle"];

    platform::Engine engine;
    platform::DiContainer container;
    auto http = std::make_shared<platform::CurlHttpClient>();
    container.Bind<platform::IHttpClient>().FromInstance(
        std::static_pointer_cast<platform::IHttpClient>(http));
    container.Bind<platform::IPreferences>().FromInstance(std::make_shared<platform::MemoryPreferences>());
    container.Bind<core::json::IJsonSystem>().FromInstance(std::make_shared<core::json::JsonSystem>(nullptr));
    container.Finalize();
    auto object = engine.world().CreateGameObject("Server");
    auto downloader = object->AddComponent<data::server::GenericDownloader>();
    auto geoIp = object->AddComponent<data::server::CallGeoIp>();
    // Components are created by the world, so the container has to inject them before they are
    // used.
    container.Inject(downloader);
    container.Inject(geoIp);
    geoIp->serviceHost = server.Server().GeoIpUrl();
    // The HTTP client is ticked by the engine, so its transfers advance with the frames run below.
    engine.AddTickable(http);
    const auto frame = [&] { engine.Step(1.0f / 60.0f); };
    frame();

    std::string document;
    // The name is appended directly, so the bucket URL has to end with its separator.
    downloader->DownloadText(
        server.Server().BucketUrl() + announced["bundleName"].get<std::string>(), 3, 0,
        [&](const std::string& text) { document = text; }, nullptr);
    bool located = false;
    geoIp->Localize([&](const data::server::GeoIpResult&) { located = true; }, nullptr);
    // Both requests run side by side. Neither has a failure callback, so a failed one leaves its
    // condition unmet and fails this wait.
    ASSERT_TRUE(Pump(frame, [&] { return !document.empty() && located; }));

    // Hashes with the client's own MD5 code, so the announced checksum is tested against what the
    // client would compute.
    EXPECT_EQ(data::server::CallSecuritySigner().Md5(document), announced["crc"]);
    EXPECT_EQ(geoIp->geoData().geoplugin_countryCode, "ES");
}

// The packaged server settings sign with the very key the client deciphers from its own settings, and
// their document is one the server publishes.
TEST(ClientRoundTrip, PackagedServerSettingsShareTheClientsSigningKey) {
    std::string error;
    // The assets directory is a string literal macro, joined to the path at compile time. A failed
    // load returns an empty result and leaves the reason in error.
    const auto settings =
        server::ServerSettings::Load(SALON_ASSETS_DIR "/local_server/ServerSettings.json", error);
    ASSERT_TRUE(settings) << error;
    const auto document =
        server::gamedata::GameDataDocument::Load(settings->gameDataFile, settings->gameDataBundleName, error);
    ASSERT_TRUE(document) << error;
    EXPECT_TRUE(document->PremiumResourceId().has_value());

    data::server::CoreServerSettings client;
    // Merges the general and the security settings into one object; serverHash below then yields
    // the deciphered key, or nothing if there is none.
    data::server::CoreServerSettingsLoader::Apply(
        core::json::Json::parse(ReadFile(SALON_ASSETS_DIR "/settings/server/CoreServerSettings.json")),
        core::json::Json::parse(ReadFile(SALON_ASSETS_DIR "/settings/server/SecurityInternalSettings.json")),
        client);
    const auto key = client.serverHash();
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(*key == settings->signingKey);  // compared without printing the secret
    // The entry point has to agree as well as the key, or the packaged client would address routes
    // that the server does not use.
    EXPECT_EQ(client.EntryPoint(), settings->entryPoint);
}
