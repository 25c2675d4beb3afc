#pragma once

#include <memory>

#include "data/server/CallBase.h"

namespace data::server {

class CoreServerSettings;

// A call that sends the session current when Call runs.
class CallSessionBinded : public CallBase {
  public:
    void Call(Callback actionOnOk, Callback actionOnFail) override;
    void Inject(platform::DiContainer& container);

  protected:
    std::shared_ptr<CoreServerSettings> serverSettings_;
};

}  // namespace data::server
