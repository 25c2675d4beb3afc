#include "data/server/GenericDownloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkUtilityRig.h"
#include "platform/log/LogCapture.h"

using namespace calltest;
using data::server::GenericDownloader;

namespace {

struct Outcome {
    std::vector<std::string> oks;
    std::vector<int> fails;
};

void Download(NetworkUtilityRig<GenericDownloader>& rig, Outcome& outcome, int retries) {
    rig.component->DownloadText(
        "http://bucket.test/game.json", retries, 5.0f, [&](const std::string& text) { outcome.oks.push_back(text); },
        [&](int code) { outcome.fails.push_back(code); });
}

}  // namespace

TEST(GenericDownloader, RetriesNetworkErrorsAtOnceAndFailsOnceAfterTheLast) {
    NetworkUtilityRig<GenericDownloader> rig;
    platform::LogCapture log;
    for (int i = 0; i < 3; ++i) rig.http->EnqueueNetworkError();
    Outcome outcome;
    Download(rig, outcome, 3);
    rig.Frame(10);
    EXPECT_EQ(rig.http->Sent().size(), 3u);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ERROR DOWNLOADING http://bucket.test/game.json Pending retries: 3",
                                                        "ERROR DOWNLOADING http://bucket.test/game.json Pending retries: 2",
                                                        "ERROR DOWNLOADING http://bucket.test/game.json Pending retries: 1"}));
    EXPECT_EQ(log.Count(platform::LogType::Error), 3);
    EXPECT_TRUE(outcome.oks.empty());
    EXPECT_EQ(outcome.fails, (std::vector<int>{0}));
}

TEST(GenericDownloader, AnyCompletedRequestIsTheAnswer) {
    NetworkUtilityRig<GenericDownloader> rig;
    rig.http->EnqueueNetworkError();
    rig.http->EnqueueReply("<h1>Not Found</h1>", 404);
    Outcome outcome;
    Download(rig, outcome, 3);
    rig.Frame(10);
    EXPECT_EQ(rig.http->Sent().size(), 2u);
    EXPECT_EQ(outcome.oks, (std::vector<std::string>{"<h1>Not Found</h1>"}));
    EXPECT_TRUE(outcome.fails.empty());
}

TEST(GenericDownloader, NoTriesSendsNothing) {
    NetworkUtilityRig<GenericDownloader> rig;
    Outcome outcome;
    Download(rig, outcome, 0);
    rig.Frame(5);
    EXPECT_TRUE(rig.http->Sent().empty());
    EXPECT_TRUE(outcome.oks.empty());
    EXPECT_TRUE(outcome.fails.empty());
}

TEST(GenericDownloader, StopEngineEndsPendingDownloadsWithoutCallback) {
    NetworkUtilityRig<GenericDownloader> rig;
    Outcome outcome;
    Download(rig, outcome, 3);
    rig.Frame(2);
    ASSERT_EQ(rig.http->PendingCount(), 1u);
    rig.component->StopEngine();
    EXPECT_EQ(rig.http->PendingCount(), 0u);
    rig.http->EnqueueReply("late");
    rig.Frame(5);
    EXPECT_TRUE(outcome.oks.empty());
    EXPECT_TRUE(outcome.fails.empty());
}
