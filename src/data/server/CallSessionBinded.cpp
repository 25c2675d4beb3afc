/*
 * Reads the session from the settings each time Call runs and adds it as a parameter before
 * handing over to CallBase.
 */
#include "data/server/CallSessionBinded.h"

#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"

namespace data::server {

void CallSessionBinded::Inject(platform::DiContainer& container) {
    CallBase::Inject(container);
    serverSettings_ = container.Resolve<CoreServerSettings>();
}

void CallSessionBinded::Call(Callback actionOnOk, Callback actionOnFail) {
    // A session set after this line is not picked up by this add.
    AddParameter("session", serverSettings_ ? serverSettings_->session() : std::string());
    CallBase::Call(std::move(actionOnOk), std::move(actionOnFail));
}

}  // namespace data::server
