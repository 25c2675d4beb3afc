#pragma once

#include <memory>
#include <string>

#include "data/server/CallBase.h"

namespace data::server {

class CoreServerSettings;

// A call that sends the session current when it is created: a call made before the login and sent after
// it carries the old session. CallWithReply adds it with AddCurrentSession once the call is injected; a
// class that sends it among its own first parameters inserts it there, and that add keeps its place.
class CallSessionAtCreation : public CallBase {
  public:
    void Inject(platform::DiContainer& container);

  protected:
    void AddCurrentSession();
    [[nodiscard]] std::string CurrentSession() const;

    std::shared_ptr<CoreServerSettings> serverSettings_;
};

}  // namespace data::server
