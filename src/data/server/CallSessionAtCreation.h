#pragma once

#include <memory>
#include <string>

#include "data/server/CallBase.h"

namespace data::server {

class CoreServerSettings;

// A call that sends the session current when it is created: a call made before the login and sent after
// it carries the old session. Derived classes add it with AddCurrentSession, in their injection hook or
// right after the base's Inject.
class CallSessionAtCreation : public CallBase {
  public:
    void Inject(platform::DiContainer& container);

  protected:
    void AddCurrentSession();
    [[nodiscard]] std::string CurrentSession() const;

    std::shared_ptr<CoreServerSettings> _serverSettings;
};

}  // namespace data::server
