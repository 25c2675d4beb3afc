#pragma once

#include "platform/outside/IGamesServiceSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the games service: each sign-in answers at once with the scripted status; a success
// signs the local user in.
class ScriptedGamesServiceSdk final : public IGamesServiceSdk {
  public:
    void SilentSignIn(StatusCallback callback) override { Answer("silentSignIn", silentStatus, callback); }
    void ManualSignIn(StatusCallback callback) override { Answer("manualSignIn", manualStatus, callback); }
    [[nodiscard]] bool IsAuthenticated() const override { return authenticated; }
    [[nodiscard]] std::string LocalUserId() const override { return userId; }

    SignInStatus silentStatus = SignInStatus::Success;
    SignInStatus manualStatus = SignInStatus::Success;
    bool authenticated = false;
    std::string userId = "player-0001";
    SdkCallLog log;

  private:
    void Answer(const char* operation, SignInStatus status, const StatusCallback& callback) {
        log.Add(operation);
        if (status == SignInStatus::Success) authenticated = true;
        if (callback) callback(status);
    }
};

}  // namespace platform::outside
