/*
 * Runs the login task against scripted servers and checks what it sends, stores and announces. A
 * stored user id decides between login and registration, and the reply then names a game-data
 * document by bundle name and MD5. The task looks for that document in the packaged snapshot, the
 * preferences cache, the bucket and finally the game server. The tests queue their replies first,
 * then start the task and step frames until a login event arrives. The document test builds a rig
 * for each case, while the others use the fixture's.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/CompleteRegistrationEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/json/Json.h"
#include "core/messaging/EventUserLoaded.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/account/TaskLoginOrRegister.h"
#include "data/server/ServerTimeController.h"
#include "platform/crypto/Digest.h"
#include "platform/log/LogCapture.h"

namespace data::account {
namespace {

using servertest::ServerLayerRig;

// Login replies that announce this name together with kPackagedCrc are served from the package,
// with no bucket or refresh request.
constexpr const char* kPackagedName = "salon_gamedata_1";
// The packaged snapshot is named after the MD5 of the authored document.
const std::string kPackagedCrc = [] {
    // Binary mode keeps the bytes as they are on disk; translated line ends would change the
    // digest.
    std::ifstream file(std::string(SALON_ASSETS_DIR) + "/gamedata/salon_gamedata_1.json", std::ios::binary);
    return platform::Digest::Md5Hex(std::string(std::istreambuf_iterator<char>(file), {}));
}();

// Builds the smallest document used here, with one resource whose key and id are the same.
// Document("from_cache") gives {"gameData":{"resources":{"from_cache":{"id":"from_cache"}}}}.
std::string Document(const std::string& resourceId) {
    return R"({"gameData":{"resources":{")" + resourceId + R"(":{"id":")" + resourceId + R"("}}}})";
}

// `extra` is pasted just before the closing brace, so it has to begin with a comma, as in
// ,"first_session_of_day":false.
std::string LoginReply(const std::string& userId, const std::string& bundleName, const std::string& crc,
                       const std::string& extra = "") {
    return R"({"result":1,"session":"s-1","time_reference":1700000500,"player":{"id_user":")" + userId +
           R"(","resources":{"money":100,"gems":0,"reputation":5}},"gameDataBundle":{"bundleName":")" +
           bundleName + R"(","crc":")" + crc + R"("})" + extra + "}";
}

// Holds one rig for a whole test, so preferences, sent requests and analytics carry over from one
// RunTask to the next.
class TaskLoginOrRegisterTest : public ::testing::Test {
  public:
    TaskLoginOrRegisterTest() {
        // UserLoaded goes into the same list as the login events, which lets a test check their
        // relative order.
        rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<core::messaging::EventUserLoaded>(
            core::messaging::MessageHandler<core::messaging::EventUserLoaded>(
                [this](const core::messaging::EventUserLoaded&) { rig.busEvents.push_back("UserLoaded"); })));
        rig.Frame();  // the call engine starts
    }

    // Runs a new login task until it has raised its login event.
    platform::Ref<TaskLoginOrRegister> RunTask() {
        // Each run uses a new task component, so a second run can take over state only through the
        // rig, as a later start of the game would through its preferences.
        auto task =
            rig.engine.world().CreateGameObject("TaskLoginOrRegister")->AddComponent<TaskLoginOrRegister>();
        rig.container->Inject(task);
        // Cleared before the start; an event left from an earlier run would end the wait below at
        // once.
        rig.busEvents.clear();
        task->DoStart();
        // The wait gives up after 200 frames. A task that raises nothing therefore shows as an
        // empty event list in the caller's checks.
        rig.FramesUntil([this] { return !rig.busEvents.empty(); });
        // One more frame lets work that follows the first event finish before the caller looks at
        // the results.
        rig.Frame();
        return task;
    }

    ServerLayerRig rig;
};

TEST_F(TaskLoginOrRegisterTest, RegistrationThenLoginStoreAndReuseTheLocalUserId) {
    rig.signIn->authenticated = true;  // signed in to the platform: the new account names it
    // No user id is stored yet, so the task registers. The id in this reply is what the second run
    // has to log in with.
    rig.Reply("User/Register", LoginReply("u-new", kPackagedName, kPackagedCrc));
    const auto first = RunTask();
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_EQ(rig.busEvents, (std::vector<std::string>{"LoginOk", "UserLoaded"}));
    ASSERT_EQ(rig.ParametersSentTo("User/Register").size(), 1u);
    auto sent = rig.ParametersSentTo("User/Register")[0];
    // These four keys are taken out so that the rest can be compared as one exact text, which also
    // pins the order of the keys.
    for (const char* key : {"version", "protocol_version", "os", "time_zone_diff"}) sent.erase(key);
    // The geo-IP lookup failed and no language is set; the advertising id falls back to the device model.
    EXPECT_EQ(sent.dump(),
              R"({"device":"headless desktop","lang":"N","country":"ND","IDFA":"desktop","IDFV":"",)"
              R"("socialNetworkId":"platform-42","socialNetwork":"GooglePlay"})");
    // "lpid" is the preference that holds the local user id; the second run reads it back.
    EXPECT_EQ(rig.preferences->GetString("lpid", ""), "u-new");
    EXPECT_EQ(rig.settings->session(), "s-1");
    // The time comes from time_reference in the reply. The device clock of the rig stands 500
    // seconds earlier, at 1700000000, so the two cannot be confused.
    EXPECT_EQ(rig.container->Resolve<server::ServerTimeController>()->GetServerTimestamp(), 1700000500);
    // The reply has no first_session_of_day, and a missing value counts as true. The second reply
    // sends false explicitly.
    EXPECT_TRUE(rig.User()->isfirstSessionOfDay);
    EXPECT_EQ(rig.userView->Model, rig.User());
    EXPECT_EQ(rig.StaticData()->GetPremiumResourceId(), "gems");

    // Starting resources with a positive amount, in the static data's order, then the registration.
    const auto resources = rig.analytics->EventsOf<core::analytics_events::ResourceEvent>();
    // The reply gives money 100, gems 0 and reputation 5. The zero amount raises no event, which
    // leaves two.
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0]->ResourceType, "money");
    EXPECT_EQ(resources[0]->ResourceAmount, 100);
    EXPECT_EQ(resources[0]->ItemType, "START");
    EXPECT_EQ(resources[1]->ResourceType, "reputation");
    EXPECT_EQ(rig.analytics->EventsOf<core::analytics_events::CompleteRegistrationEvent>().size(), 1u);

    // Emptied so that the checks after the second run see only what a plain login reports.
    rig.analytics->Clear();
    rig.Reply("User/Login",
              LoginReply("u-new", kPackagedName, kPackagedCrc, R"(,"first_session_of_day":false)"));
    const auto second = RunTask();
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_EQ(rig.busEvents, (std::vector<std::string>{"LoginOk", "UserLoaded"}));
    ASSERT_EQ(rig.ParametersSentTo("User/Login").size(), 1u);
    EXPECT_EQ(rig.ParametersSentTo("User/Login")[0]["id_user"], "u-new");
    // Sent requests add up over the life of the rig, so a count still at 1 means the second run
    // did not register again.
    EXPECT_EQ(rig.ParametersSentTo("User/Register").size(), 1u);
    EXPECT_FALSE(rig.User()->isfirstSessionOfDay);
    EXPECT_TRUE(rig.analytics->EventsOf<core::analytics_events::ResourceEvent>().empty());
    EXPECT_TRUE(rig.analytics->EventsOf<core::analytics_events::CompleteRegistrationEvent>().empty());
}

TEST_F(TaskLoginOrRegisterTest, ARefusalRaisesLoginErrorWithTheServersCodesAndHoldsTheBoot) {
    struct Case {
        const char* name;
        const char* storedUserId;
        const char* route;
        const char* reply;
        const char* event;
    };
    // A stored id leads to User/Login and an empty one to User/Register. Both refusals must
    // surface with the result and error code of the reply.
    for (const Case& c :
         {Case{"login", "u-1", "User/Login", R"({"result":2,"errorCode":12})", "LoginError:2:12"},
          Case{"registration", "", "User/Register", R"({"result":0,"errorCode":3})", "LoginError:0:3"}}) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture's rig, so the second has to overwrite the id stored by the
        // first.
        rig.preferences->SetString("lpid", c.storedUserId);
        rig.Reply(c.route, c.reply);
        const auto task = RunTask();
        // The comparison covers the whole list, so it also shows that no UserLoaded follows a
        // refusal.
        EXPECT_EQ(rig.busEvents, (std::vector<std::string>{c.event}));
        EXPECT_FALSE(task->IsCompleted());
    }
}

TEST_F(TaskLoginOrRegisterTest, TheCountryComesFromTheGeoIpLookup) {
    // Queued before the task runs, since an unanswered lookup ends in a network error and the
    // country is then sent as "ND".
    rig.Reply(std::string(servertest::kGeoHost) + "json.gp", R"({"geoplugin_countryCode":"ES"})");
    rig.preferences->SetString("lpid", "u-1");
    rig.Reply("User/Login", LoginReply("u-1", kPackagedName, kPackagedCrc));
    RunTask();
    ASSERT_EQ(rig.ParametersSentTo("User/Login").size(), 1u);
    EXPECT_EQ(rig.ParametersSentTo("User/Login")[0]["country"], "ES");
}

// Where the announced game-data document comes from.
TEST_F(TaskLoginOrRegisterTest, TheDocumentIsTakenFromTheFirstSourceThatServes) {
    // The two texts hold different resource ids, so the resource found afterwards tells which
    // source served the document.
    const std::string cached = Document("from_cache");
    const std::string downloaded = Document("from_bucket");
    const std::string cachedCrc = platform::Digest::Md5Hex(cached);
    const std::string downloadedCrc = platform::Digest::Md5Hex(downloaded);
    const std::string bucketUrl = std::string(servertest::kBucket) + "doc-v2";
    const std::string refreshReply =
        R"({"result":1,"gameData":{"resources":{"from_server":{"id":"from_server"}}}})";

    // bundleName and crc are what the login reply announces; `script` prepares the sources. The
    // remaining fields are the expected outcome, with the request counts showing how far down the
    // list of sources the task went.
    struct Case {
        const char* name;
        std::string bundleName;
        std::string crc;
        std::function<void(ServerLayerRig&)> script;
        const char* resource;  // the resource the serving document holds; none when none served
        int bucketRequests;
        int refreshRequests;
        bool cacheWritten;
        const char* event;
    };
    const std::vector<Case> cases = {
        {"packaged snapshot", kPackagedName, kPackagedCrc, [](ServerLayerRig&) {}, "money", 0, 0, false,
         "LoginOk"},
        {"preferences cache", "doc-v2", cachedCrc,
         [&](ServerLayerRig& r) {
             r.preferences->SetString("gdbn", "doc-v2");
             r.preferences->SetString("gdc", cachedCrc);
             r.preferences->SetString("gdf", cached);
         },
         "from_cache", 0, 0, false, "LoginOk"},
        {"bucket download", "doc-v2", downloadedCrc,
         [&](ServerLayerRig& r) { r.Reply(bucketUrl, downloaded); }, "from_bucket", 1, 0, true, "LoginOk"},
        {"cache with a wrong text, then the bucket", "doc-v2", downloadedCrc,
         [&](ServerLayerRig& r) {
             // Name and digest match the announcement but the stored text does not. The cache has
             // to be judged by the MD5 of its text, not by the digest saved beside it.
             r.preferences->SetString("gdbn", "doc-v2");
             r.preferences->SetString("gdc", downloadedCrc);
             r.preferences->SetString("gdf", cached);
             r.Reply(bucketUrl, downloaded);
         },
         "from_bucket", 1, 0, true, "LoginOk"},
        {"bucket unreachable, then the server", "doc-v2", downloadedCrc,
         [&](ServerLayerRig& r) { r.Reply("GameData/Refresh", refreshReply); }, "from_server", 3, 1, false,
         "LoginOk"},
        {"bucket error page, then the server", "doc-v2", downloadedCrc,
         [&](ServerLayerRig& r) {
             // The page arrives with status 200, yet its MD5 differs from the announced one. The
             // task turns to the server after this single request.
             r.Reply(bucketUrl, "<html>Access denied</html>");
             r.Reply("GameData/Refresh", refreshReply);
         },
         "from_server", 1, 1, false, "LoginOk"},
        {"no source at all", "doc-v2", downloadedCrc,
         [&](ServerLayerRig& r) { r.Reply("GameData/Refresh", R"({"result":2,"errorCode":3})"); }, nullptr, 3,
         1, false, "LoginError:2:5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, because preferences, queued replies and the list of sent
        // requests would otherwise leak into the next one.
        ServerLayerRig r;
        r.Frame();
        // With an id stored, every case goes through User/Login, the route answered below.
        r.preferences->SetString("lpid", "u-1");
        c.script(r);
        r.Reply("User/Login", LoginReply("u-1", c.bundleName, c.crc));
        // Capturing starts before the task does, so the messages checked at the end are caught.
        platform::LogCapture log;
        auto task = r.engine.world()
                        .CreateGameObject("TaskLoginOrRegister")
                        ->AddComponent<TaskLoginOrRegister>()
                        .Get();
        r.container->Inject(task);
        task->DoStart();
        r.FramesUntil([&] { return !r.busEvents.empty(); });

        // This rig has no UserLoaded listener, so one login event is the full list. In the last
        // case the refresh reply carries errorCode 3 but the event carries 5, so the code is not
        // passed through from the reply.
        EXPECT_EQ(r.busEvents, (std::vector<std::string>{c.event}));
        EXPECT_EQ(task->IsCompleted(), c.resource != nullptr);
        if (c.resource) {
            EXPECT_NE(r.StaticData()->GetResource(c.resource), nullptr);
        }
        // An unreachable bucket is asked three times before the task moves on, while a bucket that
        // answers is asked once, whatever the answer holds.
        EXPECT_EQ(r.SentTo(bucketUrl).size(), static_cast<std::size_t>(c.bucketRequests));
        const auto refreshes = r.ParametersSentTo("GameData/Refresh");
        // An assertion, not an expectation, because the lines below index the first element.
        ASSERT_EQ(refreshes.size(), static_cast<std::size_t>(c.refreshRequests));
        if (!refreshes.empty()) {
            // The refresh must carry the session that the login reply has just issued, so it can
            // only follow a successful login.
            EXPECT_EQ(refreshes[0]["session"], "s-1");
            EXPECT_EQ(refreshes[0]["id_user"], "u-1");
        }
        if (c.cacheWritten) {
            // The name, the digest and the text are saved together, since a later start needs all
            // three to accept the cache.
            EXPECT_EQ(r.preferences->GetString("gdbn", ""), "doc-v2");
            EXPECT_EQ(r.preferences->GetString("gdc", ""), downloadedCrc);
            EXPECT_EQ(r.preferences->GetString("gdf", ""), downloaded);
            EXPECT_TRUE(log.Contains("New game data used and saved for next boot ups doc-v2"));
        } else if (c.bucketRequests > 0) {
            // A document served by the game server is not cached. Cases without a bucket request
            // are left out, because the cache case stores "gdbn" itself.
            EXPECT_FALSE(r.preferences->HasKey("gdbn"));
        }
        if (!c.resource) {
            EXPECT_TRUE(log.Contains("FATAL ERROR: Unable to download gameData bundle " + bucketUrl +
                                     " error code 0 and unable to get from server"));
        }
    }
}

}  // namespace
}  // namespace data::account
