#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServerRig.h"

using servertest::Json;
using servertest::RawConnection;
using servertest::ServerRig;

// Clients that trickle a request in, a byte a second, hold neither the workers a prompt client needs nor
// their own connection past the request's deadline.
TEST(BoundedHttpServer, TricklingClientsNeitherBlockAPromptOneNorOutlastTheDeadline) {
    ServerRig::Options options;
    options.requestDeadline = std::chrono::seconds(1);
    ServerRig rig(options);
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const std::string request = "GET /json.gp HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 32; ++i) {
        slow.push_back(std::make_unique<RawConnection>(rig.Server().Port()));
        ASSERT_TRUE(slow.back()->Send(request.substr(0, 1)));
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (std::size_t sent = 1; sent < request.size() && !done; ++sent) {
            for (int waited = 0; waited < 100 && !done; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            for (auto& connection : slow) (void)connection->Send(request.substr(sent, 1));
        }
    });

    httplib::Client prompt("127.0.0.1", rig.Server().Port());
    prompt.set_connection_timeout(std::chrono::seconds(2));
    prompt.set_read_timeout(std::chrono::seconds(2));
    const auto answer = prompt.Get("/json.gp");
    EXPECT_TRUE(answer && answer->status == 200);

    // The server drops each trickling request at its deadline, while bytes still come in.
    for (auto& connection : slow) {
        const auto received = connection->Read(std::chrono::seconds(3));
        EXPECT_EQ(received.text.find("200 OK"), std::string::npos);
        if (!received.closed) {
            ADD_FAILURE() << "a trickling request outlasted its deadline";
            break;
        }
    }
    done = true;
    trickle.join();
}

// A request is held to its allowance of bytes: a line that never ends is not read, and kept, for ever.
TEST(BoundedHttpServer, ARequestPastItsByteAllowanceEndsItsConnection) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    RawConnection connection(rig.Server().Port());
    (void)connection.Send("GET /" + std::string(4 * 1024 * 1024, 'x'));
    EXPECT_TRUE(connection.Read(std::chrono::seconds(3)).closed);
    EXPECT_EQ(rig.Post("User/Register", Json{{"device", "after"}}).value("result", 0), 1);
}

// Requests sent back to back in one write are each answered in order: the bytes of the next request that
// were read along with the first are kept for it.
TEST(BoundedHttpServer, PipelinedRequestsAreEachAnswered) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    RawConnection connection(rig.Server().Port());
    ASSERT_TRUE(
        connection.Send("GET /json.gp HTTP/1.1\r\n\r\nGET /bucket/rig_document HTTP/1.1\r\n\r\n"
                        "GET /bucket/none HTTP/1.1\r\nConnection: close\r\n\r\n"));
    const auto received = connection.Read(std::chrono::seconds(3));
    EXPECT_TRUE(received.closed);
    const auto first = received.text.find("HTTP/1.1 200");
    const auto second = received.text.find("HTTP/1.1 200", first + 1);
    const auto third = received.text.find("HTTP/1.1 404", second + 1);
    EXPECT_NE(first, std::string::npos);
    EXPECT_NE(second, std::string::npos);
    EXPECT_NE(third, std::string::npos) << received.text;
    EXPECT_NE(received.text.find("\"gameData\"", second), std::string::npos);
}
