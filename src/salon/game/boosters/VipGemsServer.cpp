/*
 * Sends the two gem requests to the server and turns each reply into a plain callback, so callers
 * don't handle call objects. Both methods create a call, report failure if there is none, and
 * otherwise hand over two handlers that own copies of the callbacks. Either callback may be empty.
 */
#include "salon/game/boosters/VipGemsServer.h"

#include <utility>

#include "data/calls/CallCalculateVipGems.h"
#include "data/calls/CallVipGemsClaim.h"
#include "data/server/CallFactory.h"
#include "platform/log/Log.h"

namespace salon::game::boosters {

void VipGemsServer::CalculateVipGems(std::function<void(int prizeGems)> onSuccess,
                                     std::function<void()> onFail) {
    const auto call = callFactory_ ? callFactory_->Create<data::calls::CallCalculateVipGems>() : nullptr;
    if (!call) {
        platform::Log::Error("#VideoBoosters# The drone gems cannot be asked for");
        // Runs before this method returns, so the caller must be ready for onFail during its own
        // request.
        if (onFail) onFail();
        return;
    }
    call->Call(
        [onSuccess = std::move(onSuccess)](data::server::CallBase& base) {
            const auto* reply = dynamic_cast<data::calls::CallCalculateVipGems*>(&base);
            // A reply of another type still counts as success, with 0 gems.
            if (onSuccess) onSuccess(reply ? reply->prizeGems : 0);
        },
        [onFail](data::server::CallBase&) {
            if (onFail) onFail();
        });
}

void VipGemsServer::ClaimVipGems(std::function<void()> onSuccess, std::function<void()> onFail) {
    const auto call = callFactory_ ? callFactory_->Create<data::calls::CallVipGemsClaim>() : nullptr;
    if (!call) {
        platform::Log::Error("#VideoBoosters# The drone gems cannot be claimed");
        if (onFail) onFail();
        return;
    }
    call->Call(
        [onSuccess = std::move(onSuccess)](data::server::CallBase&) {
            if (onSuccess) onSuccess();
        },
        [onFail](data::server::CallBase&) {
            if (onFail) onFail();
        });
}

}  // namespace salon::game::boosters
