#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fsm/FsmNode.h"
#include "platform/objects/Cloneable.h"

namespace core::fsm {

// The plain wrapper: its children are every Fsm below its object. References are found at the first
// Initialize only; Initialize then sets every machine of the tree up (update mode, injection of every
// action through the container when there is one) and leaves the whole tree disabled.
class Fsm : public platform::Cloneable<Fsm, FsmNode> {
  public:
    void Initialize() override;
    // The plain wrapper has no use for its controller.
    void SetReferences(const std::shared_ptr<IFsmController>& controller) override { (void)controller; }

    static constexpr std::string_view kTypeName = "Fsm";

  protected:
    void SetUp() override;
    [[nodiscard]] std::vector<platform::Ref<FsmNode>> CollectChildren() const override;
    [[nodiscard]] platform::Ref<FsmNode> FindParent(const platform::GameObject& from) const override;
};

}  // namespace core::fsm
