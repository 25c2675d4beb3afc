/*
 * Turns, resets and recolours a cube and passes control between nested machine wrappers, as
 * actions that state machines run. File-local helpers look the target up afresh on each call and
 * give null when there is nothing to act on. The actions that work on entry call Finish on every
 * path, a failed lookup included, while the two turning actions work on each update and do not
 * finish themselves.
 */
#include "devtools/demos/fsm/FsmDemoActions.h"

#include <chrono>

#include "core/fsm/Fsm.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/values/Random.h"

namespace devtools::demos::fsm {

namespace {

platform::Transform* TransformOf(const platform::fsm::GameObjectParam& object) {
    const auto target = object.Value().Get();
    return target ? &target->transform() : nullptr;
}

// A missing object and an object without the component end in the same error line and a null
// result, so callers only test the pointer. `action` serves the log text alone.
core::fsm::Fsm* WrapperOn(const platform::fsm::GameObjectParam& object, std::string_view action) {
    const auto target = object.Value().Get();
    auto wrapper = target ? target->GetComponent<core::fsm::Fsm>() : platform::Ref<core::fsm::Fsm>();
    if (!wrapper)
        platform::Log::Error("#FsmDemo# " + std::string(action) + " names no object with a wrapper");
    return wrapper.Get();
}

// The turn is added to the current rotation, so it accumulates: 2 degrees a call makes 6 after
// three calls. Without a target it does nothing.
void Turn(const platform::fsm::GameObjectParam& cube, float degrees, platform::Vector3 axis) {
    if (auto* transform = TransformOf(cube)) {
        // About the cube's own axis: the turn comes after its current rotation.
        transform->SetLocalRotation(transform->localRotation() *
                                    platform::Quaternion::AngleAxis(degrees, axis));
    }
}

}  // namespace

void AnimateHorizontal::OnUpdate() { Turn(cube, speed.Value(), {0.0f, 1.0f, 0.0f}); }

void AnimateVertical::OnUpdate() { Turn(cube, speed.Value(), {1.0f, 0.0f, 0.0f}); }

void GoToChild::OnEnter() {
    if (auto* child = WrapperOn(childObject, kTypeName)) child->Enable();
    Finish();
}

void Reset::OnEnter() {
    if (auto* transform = TransformOf(cube)) transform->SetLocalRotation(platform::Quaternion{});
    Finish();
}

void ReturnToParent::OnEnter() {
    if (auto* wrapper = WrapperOn(fsmObject, kTypeName)) {
        // The parent is read before the switch-off and the event is sent after it, so the event
        // cannot land in the wrapper that is being left.
        auto* parent = wrapper->Parent();
        wrapper->Disable();
        if (parent)
            parent->SendEvent(eventToParent.Value());
        else
            platform::Log::Error("#FsmDemo# ReturnToParent: the wrapper has no parent to return to");
    }
    Finish();
}

void SetRandomMaterialColor::Inject(platform::DiContainer& container) {
    random_ = container.TryResolve<platform::Random>();
}

void SetRandomMaterialColor::OnEnter() {
    // Covers a container without a generator: one is made on the first entry, seeded with the low
    // 32 bits of the system clock's count, and kept for later entries.
    if (!random_) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        random_ = std::make_shared<platform::Random>(static_cast<std::uint32_t>(now.count()));
    }
    const auto target = cube.Value().Get();
    const auto renderer = target ? target->GetComponent<platform::rendering::MeshRenderer>()
                                 : platform::Ref<platform::rendering::MeshRenderer>();
    if (renderer) {
        const auto& material = renderer->OwnMaterial();
        if (material) {
            // Each channel has its own draw, so the colour varies in hue as well as brightness.
            material->SetFloat("_ColorR", random_->Value());
            material->SetFloat("_ColorG", random_->Value());
            material->SetFloat("_ColorB", random_->Value());
            material->SetFloat("_ColorA", 1.0f);
        }
    }
    Finish();
}

// A new action needs its own line here as well as its class.
void RegisterFsmDemoActions(platform::fsm::ActionRegistry& registry) {
    registry.Register<AnimateHorizontal>();
    registry.Register<AnimateVertical>();
    registry.Register<GoToChild>();
    registry.Register<Reset>();
    registry.Register<ReturnToParent>();
    registry.Register<SetRandomMaterialColor>();
}

}  // namespace devtools::demos::fsm
