#pragma once

#include <memory>
#include <string>

#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::server {
class CoreServerSettings;
}

namespace data::save {

// "/Save/SaveData": stores the compressed save text on the server. The session is the one current when
// the call is created; the reply carries only the common result.
class CallSaveData : public server::CallWithReply<CallSaveData> {
  public:
    void Inject(platform::DiContainer& container);
    void OnInjected();

    void SetDataTime(int serverTime);  // server Unix seconds, sent as decimal text
    void SetDataName(std::string dataName);
    void SetBody(std::string body);

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
    }

    class Factory : public server::CallCreator<CallSaveData> {};

  private:
    std::shared_ptr<server::CoreServerSettings> _serverSettings;
};

}  // namespace data::save
