/*
 * Sends the inbox calls and reads the messages from the player state. Refresh, Delete and Claim go
 * through one helper that creates the call, fills it, sends it and hands the finished call to the
 * matching callback. They leave the local inbox alone here, and the read methods fetch it again
 * through model() each time, treating a missing inbox as empty.
 */
#include "framework_extras/systems/CoreInBoxSystem.h"

#include <algorithm>
#include <utility>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace framework_extras::systems {
namespace {

// Makes the call through the registry and sends it; a call the registry cannot make is dropped (the
// registry logs why) and nobody is called back, since there is no call to hand over.
template <class C, class Set>
void Send(const std::shared_ptr<data::server::CallFactory>& factory, Set set, IInBoxSystem::OnCall<C> onOk,
          IInBoxSystem::OnCall<C> onFail) {
    // A missing factory takes the same path as a call that could not be created.
    const auto call = factory ? factory->Create<C>() : nullptr;
    if (!call) return;
    set(*call);
    // The parameters are already set at this point, so the call goes out complete.
    call->Call(
        [onOk = std::move(onOk)](data::server::CallBase& done) {
            // The cast relies on the handler receiving the same call that was created above as a
            // C. An empty callback is allowed and skipped.
            if (onOk) onOk(static_cast<C&>(done));
        },
        [onFail = std::move(onFail)](data::server::CallBase& done) {
            if (onFail) onFail(static_cast<C&>(done));
        });
}

}  // namespace

CoreInBoxSystem::CoreInBoxSystem(std::shared_ptr<data::gamedata::IGameDynamicModel> gameDynamicModel,
                                 std::shared_ptr<data::server::CallFactory> callFactory)
    : gameDynamicModel_(std::move(gameDynamicModel)), callFactory_(std::move(callFactory)) {}

void CoreInBoxSystem::Inject(platform::DiContainer& container) {
    gameDynamicModel_ = container.Resolve<data::gamedata::IGameDynamicModel>();
    callFactory_ = container.Resolve<data::server::CallFactory>();
}

// Gives null both before a player state is set and while that state has no inbox, so each reader
// checks the result once for both cases.
std::shared_ptr<data::records::inbox::InBoxModel> CoreInBoxSystem::model() const {
    return gameDynamicModel_ ? gameDynamicModel_->GetInbox() : nullptr;
}

void CoreInBoxSystem::Refresh(OnCall<CallRefresh> onOk, OnCall<CallRefresh> onFail) {
    Send<CallRefresh>(
        callFactory_, [](CallRefresh&) {}, std::move(onOk), std::move(onFail));
}

void CoreInBoxSystem::Delete(const std::string& messageId, OnCall<CallDelete> onOk,
                             OnCall<CallDelete> onFail) {
    // The lambda may capture messageId by reference because Send runs it before returning; it is
    // not kept for the reply. Claim relies on the same order.
    Send<CallDelete>(
        callFactory_, [&](CallDelete& call) { call.SetMessageId(messageId); }, std::move(onOk),
        std::move(onFail));
}

void CoreInBoxSystem::Claim(const std::string& messageId, OnCall<CallClaim> onOk, OnCall<CallClaim> onFail) {
    Send<CallClaim>(
        callFactory_, [&](CallClaim& call) { call.SetMessageId(messageId); }, std::move(onOk),
        std::move(onFail));
}

void CoreInBoxSystem::SubscribeToMessageCount(std::function<void(int)>) {}

std::vector<std::string> CoreInBoxSystem::GetMessagesIds() const {
    std::vector<std::string> ids;
    if (const auto inbox = model()) {
        for (const auto& [id, message] : inbox->messages) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> CoreInBoxSystem::GetSortedMessagesIds() const {
    const auto inbox = model();
    if (!inbox) return {};
    std::vector<std::pair<int, std::string>> byExpiration;
    // A null message is kept and sorted with expiration 0, ahead of any message with a positive
    // one.
    for (const auto& [id, message] : inbox->messages)
        byExpiration.emplace_back(message ? message->expiration : 0, id);
    // The stable sort keeps the inbox's order among equal expirations: a=30, b=10, c=10 in that
    // order gives b, c, a.
    std::stable_sort(byExpiration.begin(), byExpiration.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ids;
    ids.reserve(byExpiration.size());
    // Moving the ids out is fine because the pairs are dropped right afterwards.
    for (auto& [expiration, id] : byExpiration) ids.push_back(std::move(id));
    return ids;
}

int CoreInBoxSystem::GetMessageCount() const {
    const auto inbox = model();
    return inbox ? inbox->message_count.Value() : 0;
}

// A missing inbox returns null without logging, while an unknown id is logged as an error. The
// stored pointer is passed on as it is, so a null message in the inbox also reaches the caller as
// null.
std::shared_ptr<data::records::inbox::Message> CoreInBoxSystem::GetMessage(
    const std::string& messageId) const {
    const auto inbox = model();
    if (!inbox) return nullptr;
    const auto it = inbox->messages.find(messageId);
    if (it == inbox->messages.end()) {
        platform::Log::Error("#InBox# The InBoxModel does not contains a message with key: " + messageId);
        return nullptr;
    }
    return it->second;
}

}  // namespace framework_extras::systems
