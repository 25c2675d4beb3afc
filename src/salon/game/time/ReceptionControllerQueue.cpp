/*
 * Adapts a weakly held reception controller to the queue port; each call locks it afresh, which
 * keeps it alive until that call is done. With the controller gone, the area reads None, built
 * reads false, and opening or closing does nothing.
 */
#include "salon/game/time/ReceptionControllerQueue.h"

#include "salon/rules/reception/ReceptionController.h"

namespace salon::game::time {

rules::eWorkAreaType ReceptionControllerQueue::WorkAreaType() const {
    const auto reception = reception_.lock();
    // The zone record is checked before StaticModel() is read below.
    if (!reception || !reception->veskoModel() || !reception->veskoModel()->zoneStaticModel)
        return rules::eWorkAreaType::None;
    const std::string& name = reception->StaticModel().workArea;
    for (const auto& [type, text] : JsonEnumNames(rules::eWorkAreaType{}))
        if (text == name) return type;
    return rules::eWorkAreaType::None;
}

bool ReceptionControllerQueue::IsBuilt() const {
    const auto reception = reception_.lock();
    return reception && reception->IsBuilt();
}

void ReceptionControllerQueue::OpenQueue() {
    if (const auto reception = reception_.lock()) reception->OpenQueue();
}

void ReceptionControllerQueue::CloseQueue() {
    if (const auto reception = reception_.lock()) reception->CloseQueue();
}

}  // namespace salon::game::time
