#pragma once

#include <string_view>

#include "core/fsm/Fsm.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

namespace devtools::demos::fsm {

// Drives a tree of state-machine wrappers by hand: ticks the deepest switched-on machine every frame and
// turns the pointer buttons released in the frame into events for it.
class FSMDemoController : public platform::Cloneable<FSMDemoController> {
  public:
    // Sent for the buttons released in one frame, in this order.
    static constexpr std::string_view kLeftClick = "LeftClick";
    static constexpr std::string_view kMiddleClick = "MiddleClick";
    static constexpr std::string_view kRightClick = "RightClick";

    platform::Ref<platform::GameObject> fsmObject;

    // Disposes the wrapper tree.
    void Dispose();
    [[nodiscard]] const platform::Ref<core::fsm::Fsm>& fsmUnit() const { return fsmUnit_; }

    static constexpr std::string_view kTypeName = "FSMDemoController";
    template <class V>
    void Describe(V& v) {
        v("_fsmObject", fsmObject);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Ref<core::fsm::Fsm> fsmUnit_;
};

}  // namespace devtools::demos::fsm
