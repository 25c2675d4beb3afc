/*
 * Adds the settings' session to a call as the parameter "session", read at the moment
 * AddCurrentSession runs, so Inject has to come first.
 */
#include "data/server/CallSessionAtCreation.h"

#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"

namespace data::server {

void CallSessionAtCreation::Inject(platform::DiContainer& container) {
    CallBase::Inject(container);
    serverSettings_ = container.Resolve<CoreServerSettings>();
}

void CallSessionAtCreation::AddCurrentSession() { AddParameter("session", CurrentSession()); }

// Without settings this is an empty text, and the parameter is still added.
std::string CallSessionAtCreation::CurrentSession() const {
    return serverSettings_ ? serverSettings_->session() : std::string();
}

}  // namespace data::server
