/*
 * Runs text downloads against a scripted HTTP client and records which callback fired, what was
 * sent and what was logged. Replies are queued first, the download is started, and then frames are
 * stepped to let it proceed. The table test covers retries and their end; the last test covers a
 * stop while a request is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkUtilityRig.h"
#include "data/server/GenericDownloader.h"
#include "platform/log/LogCapture.h"

using namespace calltest;
using data::server::GenericDownloader;

namespace {

// Lists rather than flags, so a callback that fired twice would show.
struct DownloadOutcome {
    std::vector<std::string> oks;
    std::vector<int> fails;
};

// The callbacks write to `outcome` by reference during later frames, so the caller must keep it
// alive while frames run.
void Download(NetworkUtilityRig<GenericDownloader>& rig, DownloadOutcome& outcome, int retries) {
    rig.component->DownloadText(
        "http://bucket.test/game.json", retries, 5.0f,
        [&](const std::string& text) { outcome.oks.push_back(text); },
        [&](int code) { outcome.fails.push_back(code); });
}

}  // namespace

// A completed request ends the download whatever its status, so a 404 page goes to the success
// callback. Network errors alone lead to another try, and when the tries run out the failure
// callback gets 0 once.
TEST(GenericDownloader, RetriesNetworkErrorsAtOnceAndAnyCompletedRequestIsTheAnswer) {
    using Strings = std::vector<std::string>;
    // The logged number still includes the try that just failed, so three tries log 3, 2, 1.
    const std::string retrying = "ERROR DOWNLOADING http://bucket.test/game.json Pending retries: ";
    struct Reply {
        const char* body;  // none: a network error
        long status;
    };
    const Reply networkError{nullptr, 0};
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        // The total number of requests allowed, not extras after the first: 3 sends at most three,
        // and 0 sends nothing and calls neither callback.
        int tries;
        std::size_t sent;
        Strings oks;
        std::vector<int> fails;
        Strings logged;
    };
    // clang-format off
    const Case cases[] = {
        {"every try fails", {networkError, networkError, networkError}, 3, 3, {}, {0},
         {retrying + "3", retrying + "2", retrying + "1"}},
        {"an error page answers", {networkError, {"<h1>Not Found</h1>", 404}}, 3, 2, {"<h1>Not Found</h1>"}, {},
         {retrying + "3"}},
        {"the first try answers", {{"{}", 200}}, 3, 1, {"{}"}, {}, {}},
        {"no tries send nothing", {{"{}", 200}}, 0, 0, {}, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkUtilityRig<GenericDownloader> rig;
        platform::LogCapture log;
        for (const Reply& reply : c.replies) {
            if (reply.body)
                rig.http->EnqueueReply(reply.body, reply.status);
            else
                rig.http->EnqueueNetworkError();
        }
        DownloadOutcome outcome;
        Download(rig, outcome, c.tries);
        rig.Frame(10);
        EXPECT_EQ(rig.http->Sent().size(), c.sent);
        EXPECT_EQ(outcome.oks, c.oks);
        EXPECT_EQ(outcome.fails, c.fails);
        EXPECT_EQ(log.Messages(), c.logged);
        EXPECT_EQ(log.Count(platform::LogType::Error), static_cast<int>(c.logged.size()));
    }
}

TEST(GenericDownloader, StopEngineEndsPendingDownloadsWithoutCallback) {
    NetworkUtilityRig<GenericDownloader> rig;
    DownloadOutcome outcome;
    Download(rig, outcome, 3);
    rig.Frame(2);
    // No reply was queued, so the request is still open when the engine stops.
    ASSERT_EQ(rig.http->PendingCount(), 1u);
    rig.component->StopEngine();
    EXPECT_EQ(rig.http->PendingCount(), 0u);
    // Queued after the stop: a retry sent by mistake would take this reply and show up in `oks`.
    rig.http->EnqueueReply("late");
    rig.Frame(5);
    EXPECT_TRUE(outcome.oks.empty());
    EXPECT_TRUE(outcome.fails.empty());
}
