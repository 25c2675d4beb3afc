/*
 * Reads and writes the marker's place through its object's transform; without a game object,
 * reading gives zero and writing does nothing.
 */
#include "modules/timedjobs/TimedJobDefaultView.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace modules::timedjobs {

platform::Vector3 TimedJobDefaultView::Position() const {
    return gameObject() ? transform()->position() : platform::Vector3::Zero();
}

void TimedJobDefaultView::SetPosition(platform::Vector3 position) {
    if (gameObject()) transform()->SetPosition(position);
}

}  // namespace modules::timedjobs
