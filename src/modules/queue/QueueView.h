#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/queue/Secondary/IQueueView.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace modules::queue {

// The places of a queue laid out in the scene: every child but the last is a place ("01", "02", ...),
// front first; the last child is the entry ("Entry"). Initialize names the children so.
class QueueView : public platform::Cloneable<QueueView>, public Secondary::IQueueView {
  public:
    [[nodiscard]] int Capacity() const override { return static_cast<int>(points.size()); }
    void Initialize() override;
    // An index outside the places gives the nearest end place.
    [[nodiscard]] platform::Vector3 GetQueueWorldPosition(int slotIndex) const override;
    [[nodiscard]] platform::Quaternion GetQueueWorldRotation(int slotIndex) const override;
    [[nodiscard]] platform::Vector3 GetEntryWorldPoint() const override;
    [[nodiscard]] platform::Quaternion GetEntryWorldRotation() const override;
    void Dispose() override {}

    std::vector<platform::Ref<platform::GameObject>> points;
    platform::Ref<platform::GameObject> entryPoint;

    static constexpr std::string_view kTypeName = "QueueView";
    // The places are found among the children, never authored.
    template <class V>
    void Describe(V& v) {
        v.Internal(points, entryPoint);
    }

  private:
    void ScanPoints();
    [[nodiscard]] platform::GameObject* PointAt(int slotIndex) const;
};

}  // namespace modules::queue
