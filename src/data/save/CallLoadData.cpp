#include "data/save/CallLoadData.h"

#include "data/server/CoreServerSettings.h"
#include "platform/di/DiContainer.h"

namespace data::save {

void CallLoadData::Inject(platform::DiContainer& container) {
    CallBase::Inject(container);
    _serverSettings = container.Resolve<server::CoreServerSettings>();
}

void CallLoadData::OnInjected() {
    set_command("/Save/LoadData");
    AddParameter("session", _serverSettings ? _serverSettings->session() : std::string());
}

void CallLoadData::SetDataName(std::string dataName) { AddParameter("data_name", std::move(dataName)); }

}  // namespace data::save
