#include "data/save/CallSaveData.h"

#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"

namespace data::save {

void CallSaveData::Inject(platform::DiContainer& container) {
    CallBase::Inject(container);
    _serverSettings = container.Resolve<server::CoreServerSettings>();
}

void CallSaveData::OnInjected() {
    set_command("/Save/SaveData");
    AddParameter("session", _serverSettings ? _serverSettings->session() : std::string());
}

void CallSaveData::SetDataTime(int serverTime) { AddParameter("data_time", std::to_string(serverTime)); }
void CallSaveData::SetDataName(std::string dataName) { AddParameter("data_name", std::move(dataName)); }
void CallSaveData::SetBody(std::string body) { AddParameter("body", std::move(body)); }

}  // namespace data::save
