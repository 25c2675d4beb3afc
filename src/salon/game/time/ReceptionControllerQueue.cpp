#include "salon/game/time/ReceptionControllerQueue.h"

#include "salon/rules/zones/reception/ReceptionController.h"

namespace salon::game::time {

rules::eWorkAreaType ReceptionControllerQueue::WorkAreaType() const {
    if (!_reception || !_reception->veskoModel() || !_reception->veskoModel()->zoneStaticModel)
        return rules::eWorkAreaType::None;
    const std::string& name = _reception->StaticModel().workArea;
    for (const auto& [type, text] : JsonEnumNames(rules::eWorkAreaType{}))
        if (text == name) return type;
    return rules::eWorkAreaType::None;
}

bool ReceptionControllerQueue::IsBuilt() const { return _reception && _reception->IsBuilt(); }

void ReceptionControllerQueue::OpenQueue() {
    if (_reception) _reception->OpenQueue();
}

void ReceptionControllerQueue::CloseQueue() {
    if (_reception) _reception->CloseQueue();
}

}  // namespace salon::game::time
