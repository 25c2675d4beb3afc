// The inbox: a user's stored messages, and the friend requests addressed to them, which are stored once
// with the friendship they ask for.
#include <string>
#include <utility>
#include <vector>

#include "data/errors/ErrorCodes.h"
#include "server/routes/Accounts.h"
#include "server/routes/Inbox.h"
#include "server/routes/Prizes.h"
#include "server/routes/Routes.h"
#include "server/routes/StoredRecords.h"

namespace server::routes {

namespace {

using core::json::Json;
using data::errors::ErrorCodes;
using protocol::Reply;

struct MessageRequest {
    std::optional<std::string> message_id;

    template <class V>
    void Describe(V& v) {
        v("message_id", message_id);
    }
};

// What a stored message gives when claimed.
struct StoredMessage {
    std::optional<std::vector<gamedata::SpinPrizeDefinition>> prizes;

    template <class V>
    void Describe(V& v) {
        v("prizes", prizes);
    }
};

Json InboxMembers(RouteContext& context) {
    Json members = Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] = Json{{"inbox", InboxState(context, context.userId)}};
    return members;
}

}  // namespace

Json InboxState(RouteContext& context, const std::string& userId) {
    Json messages = RecordsJson(context, userId, kInboxKind);
    for (const auto& invite : context.store.Templates().InvitesTo(userId)) {
        messages[invite.messageId] = Json{{"id", invite.messageId},
                                          {"from", invite.fromUser},
                                          {"type", "FRIEND_REQUEST"},
                                          {"expiration", 0}};
    }
    const int count = static_cast<int>(messages.size());
    return Json{{"last_refresh", context.now}, {"messages", std::move(messages)}, {"message_count", count}};
}

Reply InBoxRefresh(RouteContext& context) { return Reply::Ok(InboxMembers(context)); }

// Deletes a stored message, or turns down the friend request a request message carries.
Reply InBoxDelete(RouteContext& context) {
    const auto request = context.Read<MessageRequest>();
    const std::string& id = Required(request.message_id, "message_id");
    auto& store = context.store.Templates();
    if (store.FindRecord(context.userId, kInboxKind, id)) {
        store.DeleteRecord(context.userId, kInboxKind, id);
    } else if (const auto invite = store.FindInvite(id); invite && invite->toUser == context.userId) {
        store.DeleteInvite(id);
    } else {
        return Reply::Refused(ErrorCodes::InBoxMessageNotFound);
    }
    return Reply::Ok(InboxMembers(context));
}

// Gives a stored message's prizes and removes the message; one without prizes stays.
Reply InBoxClaim(RouteContext& context) {
    const auto request = context.Read<MessageRequest>();
    const std::string& id = Required(request.message_id, "message_id");
    const auto message = LoadRecord<StoredMessage>(context, kInboxKind, id);
    if (!message) {
        const auto invite = context.store.Templates().FindInvite(id);
        return Reply::Refused(invite && invite->toUser == context.userId
                                  ? ErrorCodes::InBoxMessageHasNoRewards
                                  : ErrorCodes::InBoxMessageNotFound);
    }
    if (!message->prizes || message->prizes->empty())
        return Reply::Refused(ErrorCodes::InBoxMessageHasNoRewards);
    context.store.Templates().DeleteRecord(context.userId, kInboxKind, id);
    Json prizes = GrantPrizes(context, *message->prizes);
    auto members = InboxMembers(context);
    members["prizes"] = std::move(prizes);
    return Reply::Ok(std::move(members));
}

}  // namespace server::routes
