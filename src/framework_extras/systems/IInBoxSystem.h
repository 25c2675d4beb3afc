#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/calls/templates/CallInBoxClaim.h"
#include "data/calls/templates/CallInBoxDelete.h"
#include "data/calls/templates/CallInBoxRefresh.h"
#include "data/records/inbox/Message.h"

namespace framework_extras::systems {

// The player's server inbox: three calls whose replies update the player state in place, and reads of
// the inbox those replies leave there. Every callback receives the finished call and may be empty.
class IInBoxSystem {
  public:
    template <class C>
    using OnCall = std::function<void(C&)>;
    using CallRefresh = data::calls::templates::CallInBoxRefresh;
    using CallDelete = data::calls::templates::CallInBoxDelete;
    using CallClaim = data::calls::templates::CallInBoxClaim;

    virtual ~IInBoxSystem() = default;
    virtual void Refresh(OnCall<CallRefresh> onOk, OnCall<CallRefresh> onFail) = 0;
    virtual void Delete(const std::string& messageId, OnCall<CallDelete> onOk, OnCall<CallDelete> onFail) = 0;
    // The reply's prizes stay on the call for the caller.
    virtual void Claim(const std::string& messageId, OnCall<CallClaim> onOk, OnCall<CallClaim> onFail) = 0;
    virtual void SubscribeToMessageCount(std::function<void(int)> subscription) = 0;
    [[nodiscard]] virtual std::vector<std::string> GetMessagesIds() const = 0;
    [[nodiscard]] virtual int GetMessageCount() const = 0;
    [[nodiscard]] virtual std::shared_ptr<data::records::inbox::Message> GetMessage(
        const std::string& messageId) const = 0;
};

}  // namespace framework_extras::systems
