#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DiContainer;
}
namespace data::server {
class CallFactory;
}

namespace framework_extras::systems {

// The server's friend list: each operation is one call whose reply updates the player state and the
// account in place. Nothing is checked or kept here. Either callback may be empty; onFailure hears the
// call's error code.
class FriendsSystem {
  public:
    using OnSuccess = std::function<void()>;
    using OnFailure = std::function<void(int errorCode)>;

    FriendsSystem() = default;
    explicit FriendsSystem(std::shared_ptr<data::server::CallFactory> callFactory)
        : callFactory_(std::move(callFactory)) {}
    void Inject(platform::DiContainer& container);

    void InviteFriend(const std::string& fullNick, OnSuccess onSuccess, OnFailure onFailure);
    // A friend request is named by the inbox message that carries it.
    void AcceptFriend(const std::string& fullNick, const std::string& messageId, OnSuccess onSuccess,
                      OnFailure onFailure);
    void CancelFriend(const std::string& fullNick, const std::string& messageId, OnSuccess onSuccess,
                      OnFailure onFailure);
    void DeleteFriends(const std::vector<std::string>& friendsFullNicks, OnSuccess onSuccess,
                       OnFailure onFailure);
    void RefreshFriends(OnSuccess onSuccess, OnFailure onFailure);
    void SendGift(const std::string& fullNick, OnSuccess onSuccess, OnFailure onFailure);

  private:
    std::shared_ptr<data::server::CallFactory> callFactory_;
};

}  // namespace framework_extras::systems
