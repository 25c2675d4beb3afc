#pragma once

#include <memory>
#include <string>

#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::server {
class CoreServerSettings;
}

namespace data::save {

// "/Save/LoadData": reads the server's copy of the save. The session is the one current when the call is
// created; the reply's body is the compressed save text.
class CallLoadData : public server::CallWithReply<CallLoadData> {
  public:
    std::string body;

    void Inject(platform::DiContainer& container);
    void OnInjected();

    void SetDataName(std::string dataName);

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("body", body);
    }

    class Factory : public server::CallCreator<CallLoadData> {};

  private:
    std::shared_ptr<server::CoreServerSettings> _serverSettings;
};

}  // namespace data::save
