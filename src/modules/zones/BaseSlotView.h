#pragma once

#include <string>
#include <string_view>

#include "modules/zones/Secondary/ISlotView.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace modules::zones {

// A slot's marker: a scene object whose world transform is the slot's. A remote slot is served from its
// remote point instead. The dependency is read as set, whatever the editor flag says.
class BaseSlotView : public platform::Cloneable<BaseSlotView>, public Secondary::ISlotView {
  public:
    bool hasAnimationAssociated = false;
    std::string animationName = "defaultAnimation";
    bool isRemote = false;
    platform::Ref<platform::GameObject> remotePoint;
    bool dependsOnAnotherSlot = false;
    platform::Ref<BaseSlotView> slotDependency;

    [[nodiscard]] int Type() const override { return 0; }
    [[nodiscard]] platform::Vector3 Position() const override;
    [[nodiscard]] platform::Quaternion Rotation() const override;
    [[nodiscard]] platform::Ref<Secondary::ISlotView> SlotDependency() const override {
        return slotDependency;
    }

    static constexpr std::string_view kTypeName = "BaseSlotView";
    template <class V>
    void Describe(V& v) {
        v("hasAnimationAssociated", hasAnimationAssociated);
        v("animationName", animationName);
        v("isRemote", isRemote);
        v("remotePoint", remotePoint);
        v("dependsOnAnotherSlot", dependsOnAnotherSlot);
        v("slotDependency", slotDependency);
    }
};

}  // namespace modules::zones
