#pragma once

#include <string>
#include <string_view>

#include "core/fsm/Fsm.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace salon::rules {

// The root component of a cut-scene template: the machine that runs the cut-scene. Its id is its object's
// name.
class CutSceneView : public platform::Cloneable<CutSceneView> {
  public:
    static constexpr std::string_view kTypeName = "CutSceneView";
    template <class V>
    void Describe(V& v) {
        v("fsm", fsm);
    }

    platform::Ref<core::fsm::Fsm> fsm;

    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] std::string CutSceneId() const;
    [[nodiscard]] core::fsm::IFsm* Fsm() const { return fsm.Get(); }
    // Drops the copy suffix from its name, disables itself and sets the machine up, so that its actions
    // receive their services; the machine is left disabled.
    void Initialize();
    // Object active, machine running.
    void Enable();
    // The machine stops; the object stays active.
    void Disable();
    void SendEvent(std::string_view eventName);
    void Dispose();

  private:
    platform::ContainerHandle container_;
};

}  // namespace salon::rules
