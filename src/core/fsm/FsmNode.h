#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fsm/IFsm.h"
#include "platform/di/ContainerHandle.h"
#include "platform/fsm/Variable.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace platform {
class DiContainer;
namespace fsm {
class Machine;
class MachineComponent;
}  // namespace fsm
}  // namespace platform

namespace core::fsm {

// A wrapper or runtime component that the tree keeps between calls. Tick and SendEvent look at every child
// of every level they pass on each frame, so the check must not take a reference: the weak half only tells
// whether the target still lives (a load, no count change), and the plain pointer is used only then. Main
// thread only, like the scene objects themselves.
template <class T>
class TreeLink {
  public:
    TreeLink() = default;
    explicit TreeLink(const platform::Ref<T>& target) : life_(target.weak()), target_(target.Get()) {}

    // The target while it lives and is not destroyed; valid for the duration of the call.
    [[nodiscard]] T* Get() const {
        return target_ && !life_.expired() && !target_->IsDestroyed() ? target_ : nullptr;
    }

  private:
    std::weak_ptr<T> life_;
    T* target_ = nullptr;
};

// What the two wrappers (Fsm, AsyncLoadedFsm) share: a component next to one runtime machine component,
// with the wrappers below it as children and the nearest one above it as parent.
//
// - Enabled is nothing but the runtime component's enabled flag, read afresh on every call.
// - Tick: from this wrapper, while the current machine is enabled and has a runtime machine, descend to
//   the first enabled child; the last reached is stepped once. A disabled root steps nothing.
// - SendEvent: descend to the first enabled child at each level (this wrapper's own flag plays no part)
//   and deliver there.
// - The scalar setters and getters log "Fsm <object> has no variable named <name>" for a missing variable;
//   getters then answer 0, false or "". SetVector3, SetQuaternion and SetSceneObject ignore a missing one.
// - A wrapper whose object carries no runtime machine logs that once and otherwise does nothing.
// - Initialize sets every wrapper of the tree up once for each wrapper above it: each level sets up all of
//   its descendants, then hands over to its direct children (never to every descendant, which would set a
//   wrapper deep in the tree up once per path to it).
class FsmNode : public platform::Component, public IFsm {
    // A child as the per-frame walk sees it: its runtime component is read first, so a disabled child costs
    // one look at that component alone.
    struct ChildLink {
        TreeLink<platform::fsm::MachineComponent> machine;
        TreeLink<FsmNode> node;
    };

    // The same references as fsm_ and children_, for the per-frame walk: first, so that the walk reads the
    // wrapper's memory no further than these.
    TreeLink<platform::fsm::MachineComponent> machineLink_;
    std::vector<ChildLink> childLinks_;

  public:
    template <class V>
    void Describe(V& v) {
        v("isManualUpdate", isManualUpdate);
    }
    bool isManualUpdate = true;

    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] std::string FsmEnabled() const override;
    [[nodiscard]] IFsm* Parent() const override;
    [[nodiscard]] bool IsEnabled() const override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void Enable() override;
    void Disable() override;
    void SendEvent(std::string_view eventName) override;
    void SetGlobalFloat(std::string_view name, float value) override;
    void SetGlobalInt(std::string_view name, int value) override;
    void SetGlobalString(std::string_view name, std::string_view value) override;
    void SetGlobalBool(std::string_view name, bool value) override;
    void SetFloat(std::string_view name, float value) override;
    void SetInt(std::string_view name, int value) override;
    void SetString(std::string_view name, std::string_view value) override;
    void SetBool(std::string_view name, bool value) override;
    void SetVector3(std::string_view name, platform::Vector3 value) override;
    void SetQuaternion(std::string_view name, platform::Quaternion value) override;
    void SetSceneObject(std::string_view name, const platform::Ref<platform::GameObject>& value) override;
    [[nodiscard]] float GetFloat(std::string_view name) const override;
    [[nodiscard]] int GetInt(std::string_view name) const override;
    [[nodiscard]] std::string GetString(std::string_view name) const override;
    [[nodiscard]] bool GetBool(std::string_view name) const override;

    void Inject(platform::DiContainer& container) override;

    // The runtime machine behind the wrapper (its states and actions), or none.
    [[nodiscard]] platform::fsm::Machine* GetMachine() const;
    [[nodiscard]] const std::vector<platform::Ref<FsmNode>>& Children() const { return children_; }

  protected:
    FsmNode() = default;
    FsmNode(const FsmNode& other);

    // Hooks for derived wrappers: InitializeInternal runs last in Initialize, DisposeInternal first in
    // Dispose.
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}

    // Finds this wrapper's runtime component, children and parent.
    void FindReferences();
    // Adds a child found after set-up (a sub-machine entered later), at the end.
    void AppendChild(const platform::Ref<FsmNode>& child);
    // Copies the update mode into the runtime machine and has the container inject every action.
    void SetUpMachine();
    // The whole Initialize of a tree from this wrapper: SetUp here, every descendant set up, disabled and
    // told InitializeInternal, then this one disabled and told.
    void InitializeTree();
    // This wrapper's own set-up step of Initialize (its references, its machine).
    virtual void SetUp() = 0;
    // The first child whose runtime component is enabled; valid for the duration of the call.
    [[nodiscard]] FsmNode* FirstEnabledChild() const;

    // The wrappers of this node's own kind: every one below the object (inactive included, itself
    // excluded), and the nearest active one from `from` upward.
    [[nodiscard]] virtual std::vector<platform::Ref<FsmNode>> CollectChildren() const = 0;
    [[nodiscard]] virtual platform::Ref<FsmNode> FindParent(const platform::GameObject& from) const = 0;

    platform::ContainerHandle container_;
    platform::Ref<platform::fsm::MachineComponent> fsm_;
    std::vector<platform::Ref<FsmNode>> children_;
    platform::Ref<FsmNode> parent_;

  private:
    // Each descendant once, then the same from each direct child downward.
    void InitializeDescendants();
    [[nodiscard]] bool HasChild(const platform::Ref<FsmNode>& node) const;

    template <class T>
    std::shared_ptr<platform::fsm::Variable<T>> FindVariable(std::string_view name) const;
    template <class T>
    void SetScalar(std::string_view name, T value);
    template <class T>
    T GetScalar(std::string_view name) const;
    // The runtime component, logging once when the object carries none.
    platform::fsm::MachineComponent* MachineComponentOrReport() const;

    [[nodiscard]] static ChildLink LinkTo(const platform::Ref<FsmNode>& child);

    mutable bool reportedNoMachine_ = false;
};

}  // namespace core::fsm
