#pragma once

#include <functional>

namespace services::signin {

// How linking the signed-in platform account to the game account ended.
enum class LinkOutcome {
    AlreadyLinked,  // the server already knew the link
    Linked,         // the link was missing and has just been made
    LinkFailed,     // the link was missing and making it failed
    CheckFailed,    // the check itself failed for another reason
};

// Links the platform account the player signed in with to the game account on the server.
class IPlatformLinkService {
  public:
    virtual ~IPlatformLinkService() = default;
    // Answers exactly once, when the server has replied.
    virtual void LinkAccount(std::function<void(LinkOutcome)> onDone) = 0;
};

}  // namespace services::signin
