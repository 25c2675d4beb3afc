// The client's call engine set up to sign its calls for the local server of a ServerRig, and a frame pump
// for tests that wait on its loopback replies.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "ServerRig.h"
#include "data/server/CallSecuritySigner.h"
#include "data/server/CallTestRig.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/StringCipher.h"
#include "platform/http/CurlHttpClient.h"

namespace servertest {

// Real HTTP, signed with the server's key, against the rig's server.
inline calltest::Rig::Options SignedClientOptions(ServerRig& server) {
    const std::string passPhrase = "Pass0phrase0For0Test";
    auto signing = std::make_shared<data::server::CoreServerSettings>();
    signing->passPhrase_ = passPhrase;
    signing->serverHash_ = data::server::StringCipher::Encrypt(kSigningKey, passPhrase).value();
    calltest::Rig::Options options;
    options.client = std::make_shared<platform::CurlHttpClient>();
    options.signer = std::make_shared<data::server::CallSecuritySigner>(signing);
    options.serverBase = server.Server().ServerBaseUrl();
    return options;
}

// Runs frames (the HTTP client is polled each frame) until `done`, for at most ten seconds.
template <class Frame, class Done>
bool Pump(Frame frame, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace servertest
