/*
 * Runs the remote half of saving against a scripted HTTP transport and checks the requests sent
 * and the callbacks made. A test builds a RemoteRig, starts a bucket load, server load or server
 * save and, where an answer matters, queues replies and steps frames. Bucket loads go to an
 * address built from the user id, while the server calls send a form whose data field is JSON.
 * Success and failure land in the same list as tagged strings, so one comparison shows which
 * callback ran, with what text and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/text/ZipWrapper.h"
#include "data/account/UserModel.h"
#include "data/save/CallLoadData.h"
#include "data/save/CallSaveData.h"
#include "data/save/SaveRemoteServiceCore.h"
#include "data/server/CallTestRig.h"

using data::save::SaveRemoteServiceCore;

namespace {

// The call layer of the test rig, with the save calls and the remote transport in a scene container.
struct RemoteRig {
    calltest::Rig rig;
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    // Built on the container inside rig, so rig has to be declared before it: members are
    // constructed in this order and destroyed in reverse.
    platform::DiContainer scene{rig.container.get()};
    std::shared_ptr<SaveRemoteServiceCore> remote;
    std::vector<std::string> outcomes;

    RemoteRig() {
        rig.serverSettings->_S3BucketURL = "https://bucket.test/";
        rig.serverSettings->set_session("S-1");
        user->id_user = "abcde12345";
        scene.Bind<data::account::UserModel>().FromInstance(user);
        scene.Bind<data::save::CallSaveData::Factory>().AsSingle().NonLazy();
        scene.Bind<data::save::CallLoadData::Factory>().AsSingle().NonLazy();
        scene.Bind<SaveRemoteServiceCore>().AsSingle();
        scene.Finalize();
        remote = scene.Resolve<SaveRemoteServiceCore>();
    }

    // The callback holds a pointer to this rig and may run in a later frame, so the rig must stay
    // in place until then.
    data::save::ISaveRemoteService::OnLoaded Loaded() {
        return [this](const std::string& text) { outcomes.push_back("loaded:" + text); };
    }
    data::save::ISaveRemoteService::OnError Error() {
        return [this](const std::string& text) { outcomes.push_back("error:" + text); };
    }
    // Parses the form field named data of the request at this position. A position past the last
    // request makes at() throw; a form without that field gives a null value.
    nlohmann::json SentData(std::size_t index) const {
        for (const auto& [name, value] : rig.http->Sent().at(index).form)
            if (name == "data") return nlohmann::json::parse(value);
        return nullptr;
    }
};

}  // namespace

TEST(SaveRemoteServiceCore, BucketAddressCarriesTheUserIdPrefixesPastTheEntryPoint) {
    struct Row {
        const char* id;
        bool debugBuild;
        std::optional<std::string> url;  // none: a bucket error
    };
    // The path skips five characters of the id, then uses the first one, two, three and four of
    // the rest as folders: abcde12345 gives 1, 12, 123 and 1234. Nine characters are therefore the
    // shortest accepted id, so abcde1234 passes and abcde123 does not. The last four rows hold a
    // slash, a question mark, a space and a non-ASCII letter.
    const Row rows[] = {
        {"abcde12345", false, "https://bucket.test/index/user_data/1/12/123/1234/abcde12345/Save"},
        {"abcde12345", true, "https://bucket.test/index/test_user_data/1/12/123/1234/abcde12345/Save"},
        {"index9_a-Z", false, "https://bucket.test/index/user_data/9/9_/9_a/9_a-/index9_a-Z/Save"},
        {"abcde1234", false, "https://bucket.test/index/user_data/1/12/123/1234/abcde1234/Save"},
        {"abcde123", false, std::nullopt},  // shorter than the entry point and four characters
        {"", false, std::nullopt},
        {"abcde/../../x", false, std::nullopt},
        {"abcde1234?x=1", false, std::nullopt},
        {"abcde12 345", false, std::nullopt},
        {"abcde1234\xc3\xa9", false, std::nullopt},
    };
    for (const auto& row : rows) {
        RemoteRig r;
        r.user->id_user = row.id;
        r.rig.serverSettings->SetDebugBuild(row.debugBuild);
        r.remote->LoadWebRequest("Save", r.Loaded(), r.Error());
        // No frame is stepped before these checks: a good id has its request sent within the call,
        // and a refused one is reported within it.
        if (row.url) {
            ASSERT_EQ(r.rig.http->Sent().size(), 1u) << row.id;
            EXPECT_EQ(r.rig.http->Sent()[0].url, *row.url);
            EXPECT_TRUE(r.outcomes.empty());
        } else {
            EXPECT_TRUE(r.rig.http->Sent().empty()) << row.id;
            ASSERT_EQ(r.outcomes.size(), 1u) << row.id;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(r.outcomes[0].rfind("error:The user id ", 0), 0u) << r.outcomes[0];
        }
    }
}

TEST(SaveRemoteServiceCore, BucketReplyIsDecompressedOnlyWhenItIsASuccess) {
    const std::string save = R"({"timestamp":5000})";
    struct Row {
        const char* name;
        platform::HttpResponse response;
        std::string outcome;
    };
    // Text that was not compressed passes through unchanged. A failure is described by the status
    // or the transport error; the body of the 404 row must not show up in the outcome.
    const Row rows[] = {
        {"compressed copy", {false, 200, core::ZipWrapper::CompressString(save), ""}, "loaded:" + save},
        {"not compressed", {false, 200, "plain text", ""}, "loaded:plain text"},
        {"missing copy", {false, 404, "<Error>NoSuchKey</Error>", ""}, "error:HTTP error 404"},
        {"server error", {false, 503, "", ""}, "error:HTTP error 503"},
        {"network down", {true, 0, "", "Could not resolve host"}, "error:Could not resolve host"},
    };
    for (const auto& row : rows) {
        RemoteRig r;
        r.remote->LoadWebRequest("Save", r.Loaded(), r.Error());
        r.rig.http->Enqueue(row.response);
        r.rig.Frame();
        EXPECT_EQ(r.outcomes, std::vector<std::string>{row.outcome}) << row.name;
    }
}

// Both replies are queued after the second load began. A first load still running would have taken
// reply a; instead the second gets it, and neither callback of the first one runs.
TEST(SaveRemoteServiceCore, NewBucketLoadDropsTheRunningOne) {
    RemoteRig r;
    r.remote->LoadWebRequest("First", r.Loaded(), r.Error());
    r.remote->LoadWebRequest(
        "Second", [&](const std::string& t) { r.outcomes.push_back("second:" + t); }, r.Error());
    r.rig.http->EnqueueReply("a");
    r.rig.http->EnqueueReply("b");
    r.rig.Frame();
    EXPECT_EQ(r.outcomes, std::vector<std::string>{"second:a"});
    EXPECT_EQ(r.rig.http->PendingCount(), 0u);
}

TEST(SaveRemoteServiceCore, SaveSendsTheCompressedTextUnderTheSessionAndServerTime) {
    RemoteRig r;
    const std::string save = R"({"timestamp":7,"name":"salon"})";
    r.remote->Save(
        "Save", save, [&] { r.outcomes.push_back("saved"); }, r.Error());
    r.rig.http->EnqueueReply(R"({"result":1})");
    r.rig.http->EnqueueReply(R"({"result":2,"errorCode":10})");
    // The first save has to finish before the second starts, so that the replies match the calls:
    // result 1 becomes saved, result 2 an error with code 10.
    r.rig.FramesUntil([&] { return !r.outcomes.empty(); });
    r.remote->Save(
        "Save", save, [&] { r.outcomes.push_back("saved"); }, r.Error());
    r.rig.FramesUntil([&] { return r.outcomes.size() == 2; });

    ASSERT_GE(r.rig.http->Sent().size(), 1u);
    EXPECT_EQ(r.rig.http->Sent()[0].url, "http://game.test/index.php/Save/SaveData");
    const auto data = r.SentData(0);
    EXPECT_EQ(data["session"], "S-1");
    EXPECT_EQ(
        data["data_time"],
        std::to_string(r.rig.container->Resolve<data::server::ServerTimeController>()->GetServerTimestamp()));
    EXPECT_EQ(data["data_name"], "Save");
    EXPECT_EQ(core::ZipWrapper::DecompressToString(data["body"].get<std::string>()), save);
    EXPECT_NE(data["body"], save);
    EXPECT_EQ(r.outcomes, (std::vector<std::string>{"saved", "error:#Save# SAVE CALL ERROR CODE: 10"}));
}

TEST(SaveRemoteServiceCore, ServerLoadHandsOnTheDecompressedBodyOrTheErrorCode) {
    RemoteRig r;
    const std::string save = R"({"timestamp":9})";
    r.remote->LoadServerCall("Save", r.Loaded(), r.Error());
    // The body travels compressed inside the JSON reply. The second reply waits for the second
    // call, whose code 31 ends up in the message.
    r.rig.http->EnqueueReply(
        nlohmann::json{{"result", 1}, {"body", core::ZipWrapper::CompressString(save)}}.dump());
    r.rig.http->EnqueueReply(R"({"result":2,"errorCode":31})");
    r.rig.FramesUntil([&] { return !r.outcomes.empty(); });
    r.remote->LoadServerCall("Save", r.Loaded(), r.Error());
    r.rig.FramesUntil([&] { return r.outcomes.size() == 2; });

    EXPECT_EQ(r.rig.http->Sent()[0].url, "http://game.test/index.php/Save/LoadData");
    const auto data = r.SentData(0);
    EXPECT_EQ(data["session"], "S-1");
    EXPECT_EQ(data["data_name"], "Save");
    EXPECT_EQ(r.outcomes,
              (std::vector<std::string>{"loaded:" + save, "error:#Save# LOAD CALL ERROR CODE: 31"}));
}
