/*
 * Turns each friend operation into one server call and reports the outcome through a pair of
 * callbacks. The public methods differ only in the call type and the parameters they fill in; the
 * shared Send helper does the creating, sending and reporting. No friend list is kept or changed
 * here, and success carries no data. Inject supplies the call factory, without which every
 * operation fails with -1.
 */
#include "framework_extras/systems/FriendsSystem.h"

#include <utility>

#include "core/json/UntypedValueJson.h"
#include "data/calls/friends/CallFriends.h"
#include "data/calls/friends/CallInvite.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {
namespace {

namespace f = data::calls::friends;

// Makes the call through the registry, lets `set` fill its parameters and sends it; a call the registry
// cannot make fails at once with no code (-1), the registry having logged why.
template <class C, class Set>
void Send(const std::shared_ptr<data::server::CallFactory>& factory, Set set,
          FriendsSystem::OnSuccess onSuccess, FriendsSystem::OnFailure onFailure) {
    const auto call = factory ? factory->Create<C>() : nullptr;
    if (!call) {
        // Runs before Send returns, so a caller must be ready for its failure callback while it is
        // still inside the operation it started.
        if (onFailure) onFailure(-1);
        return;
    }
    set(*call);
    // Each handler takes over its own callback by move, so the callbacks live on with the handlers
    // after this function returns.
    call->Call(
        [onSuccess = std::move(onSuccess)](data::server::CallBase&) {
            if (onSuccess) onSuccess();
        },
        [onFailure = std::move(onFailure)](data::server::CallBase& done) {
            // Passes on the code stored in the finished call, unlike the fixed -1 used when no
            // call exists.
            if (onFailure) onFailure(done.errorCode);
        });
}

}  // namespace

void FriendsSystem::Inject(platform::DiContainer& container) {
    callFactory_ = container.Resolve<data::server::CallFactory>();
}

void FriendsSystem::InviteFriend(const std::string& fullNick, OnSuccess onSuccess, OnFailure onFailure) {
    // The reference to fullNick is used only while Send fills the parameters, before the method
    // returns, so the caller's string need not outlive the operation. The other methods with
    // parameters capture theirs the same way.
    Send<f::CallInvite>(
        callFactory_, [&](f::CallInvite& call) { call.SetFullNick(fullNick); }, std::move(onSuccess),
        std::move(onFailure));
}

void FriendsSystem::AcceptFriend(const std::string& fullNick, const std::string& messageId,
                                 OnSuccess onSuccess, OnFailure onFailure) {
    // Needs the message id besides the nick, as CancelFriend does; both are passed on unchecked.
    Send<f::CallAccept>(
        callFactory_,
        [&](f::CallAccept& call) {
            call.SetFullNick(fullNick);
            call.SetMessageId(messageId);
        },
        std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::CancelFriend(const std::string& fullNick, const std::string& messageId,
                                 OnSuccess onSuccess, OnFailure onFailure) {
    Send<f::CallCancel>(
        callFactory_,
        [&](f::CallCancel& call) {
            call.SetFullNick(fullNick);
            call.SetMessageId(messageId);
        },
        std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::DeleteFriends(const std::vector<std::string>& friendsFullNicks, OnSuccess onSuccess,
                                  OnFailure onFailure) {
    // Sends the whole list in a single call, so there is one outcome for all the nicks together.
    // An empty list is sent as well.
    Send<f::CallRemove>(
        callFactory_, [&](f::CallRemove& call) { call.SetFriendsNicks(friendsFullNicks); },
        std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::RefreshFriends(OnSuccess onSuccess, OnFailure onFailure) {
    // Has no parameters to fill, so the setter is empty; Send still requires one because it calls
    // it unconditionally.
    Send<f::CallRefresh>(
        callFactory_, [](f::CallRefresh&) {}, std::move(onSuccess), std::move(onFailure));
}

void FriendsSystem::SendGift(const std::string& fullNick, OnSuccess onSuccess, OnFailure onFailure) {
    Send<f::CallSendGift>(
        callFactory_, [&](f::CallSendGift& call) { call.SetFullNick(fullNick); }, std::move(onSuccess),
        std::move(onFailure));
}

}  // namespace framework_extras::systems
