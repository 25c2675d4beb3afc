// Friends: a request is stored once and seen by both users (in the invited user's inbox), a friendship is
// one row both users share. Players are named by their user id, which stands as their nick here.
#include <string>
#include <utility>
#include <vector>

#include "data/errors/ErrorCodes.h"
#include "server/routes/Accounts.h"
#include "server/routes/Inbox.h"
#include "server/routes/Routes.h"

namespace server::routes {

namespace {

using core::json::Json;
using data::errors::ErrorCodes;
using protocol::Reply;

constexpr std::size_t kMaxFriends = 100;
constexpr std::int64_t kDay = 24 * 60 * 60;

struct FriendRequest {
    std::optional<std::string> nick;
    std::optional<std::string> message_id;
    std::optional<std::vector<std::string>> nicks;

    template <class V>
    void Describe(V& v) {
        v("nick", nick);
        v("message_id", message_id);
        v("nicks", nicks);
    }
};

// A friend's gift of the day waits in the receiver's inbox under this id.
std::string GiftId(const std::string& from, std::int64_t now) {
    return "GIFT_" + from + "_" + std::to_string(now / kDay);
}

Json FriendsState(RouteContext& context) {
    Json friends = Json::object();
    const auto ids = context.store.Templates().Friends(context.userId);
    for (const auto& id : ids) {
        const auto user = context.store.FindUser(id);
        const bool gifted = context.store.Templates()
                                .FindRecord(id, kInboxKind, GiftId(context.userId, context.now))
                                .has_value();
        friends[id] = Json{{"Nick", id},
                           {"Avatar", nullptr},
                           {"Level", 0},
                           {"LastConnection", user ? user->lastLogin : 0},
                           {"todayGifted", gifted}};
    }
    return Json{{"friends", std::move(friends)},
                {"last_refresh", context.now},
                {"friendsCount", static_cast<int>(ids.size())}};
}

Reply Answer(RouteContext& context) {
    Json members = Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] =
        Json{{"friends", FriendsState(context)}, {"inbox", InboxState(context, context.userId)}};
    return Reply::Ok(std::move(members));
}

// The request the message carries between the user and the player named: sent to the user, or by them.
std::optional<storage::InviteRow> InviteOf(RouteContext& context, const FriendRequest& request,
                                           bool sentToUser) {
    const std::string& nick = Required(request.nick, "nick");
    const auto invite = context.store.Templates().FindInvite(Required(request.message_id, "message_id"));
    if (!invite) return std::nullopt;
    const bool toUser = invite->toUser == context.userId && invite->fromUser == nick;
    const bool byUser = invite->fromUser == context.userId && invite->toUser == nick;
    if (toUser || (!sentToUser && byUser)) return invite;
    return std::nullopt;
}

}  // namespace

Reply FriendsInvite(RouteContext& context) {
    const auto request = context.Read<FriendRequest>();
    const std::string& nick = Required(request.nick, "nick");
    auto& store = context.store.Templates();
    if (nick == context.userId || !context.store.UserExists(nick))
        return Reply::Refused(ErrorCodes::FriendsInvalidUser);
    if (store.AreFriends(context.userId, nick)) return Reply::Refused(ErrorCodes::FriendsUserAlreadyFriend);
    if (store.InviteBetween(context.userId, nick) || store.InviteBetween(nick, context.userId))
        return Reply::Refused(ErrorCodes::FriendsUserAlreadyPending);
    if (store.Friends(context.userId).size() >= kMaxFriends)
        return Reply::Refused(ErrorCodes::FriendsMaxFriendsReached);
    if (store.Friends(nick).size() >= kMaxFriends)
        return Reply::Refused(ErrorCodes::FriendsOtherMaxFriendsReached);
    store.AddInvite({"FRIEND_" + RandomHex(8), context.userId, nick, context.now});
    return Reply::Ok();
}

// The invited user accepts: both are friends and the request is gone.
Reply FriendsAccept(RouteContext& context) {
    const auto request = context.Read<FriendRequest>();
    const auto invite = InviteOf(context, request, true);
    if (!invite) return Reply::Refused(ErrorCodes::FriendsUserNotPending);
    auto& store = context.store.Templates();
    if (store.Friends(context.userId).size() >= kMaxFriends)
        return Reply::Refused(ErrorCodes::FriendsMaxFriendsReached);
    if (store.Friends(invite->fromUser).size() >= kMaxFriends)
        return Reply::Refused(ErrorCodes::FriendsOtherMaxFriendsReached);
    store.DeleteInvite(invite->messageId);
    store.AddFriends(invite->fromUser, invite->toUser, context.now);
    return Answer(context);
}

// Either user withdraws a request: the invited one turns it down, the inviting one takes it back.
Reply FriendsCancel(RouteContext& context) {
    const auto request = context.Read<FriendRequest>();
    const auto invite = InviteOf(context, request, false);
    if (!invite) return Reply::Refused(ErrorCodes::FriendsUserNotPending);
    context.store.Templates().DeleteInvite(invite->messageId);
    return Answer(context);
}

Reply FriendsRefresh(RouteContext& context) { return Answer(context); }

// Ends every friendship named; refused whole when one of them is not a friend.
Reply FriendsDelete(RouteContext& context) {
    const auto request = context.Read<FriendRequest>();
    if (!request.nicks) throw BadRequest("missing parameter nicks");
    auto& store = context.store.Templates();
    for (const auto& nick : *request.nicks) {
        if (!store.AreFriends(context.userId, nick)) return Reply::Refused(ErrorCodes::FriendsNotFriends);
    }
    for (const auto& nick : *request.nicks) store.RemoveFriends(context.userId, nick);
    return Answer(context);
}

// Leaves the friend a message from the user, once a day; a second gift the same day changes nothing.
Reply FriendsSendGift(RouteContext& context) {
    const auto request = context.Read<FriendRequest>();
    const std::string& nick = Required(request.nick, "nick");
    auto& store = context.store.Templates();
    if (!store.AreFriends(context.userId, nick)) return Reply::Refused(ErrorCodes::FriendsNotFriends);
    const std::string id = GiftId(context.userId, context.now);
    store.PutRecord(
        nick, kInboxKind, id,
        Json{{"id", id}, {"from", context.userId}, {"type", "MESSAGE_FROM"}, {"expiration", 0}}.dump());
    return Answer(context);
}

}  // namespace server::routes
