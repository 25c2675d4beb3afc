/*
 * Runs the scene side of one person: it finds the machine and seeker on its own object, hands
 * itself to a walker, and loads the visual whose animator and effects it then drives. A visual can
 * be shown only after InitializeBlueprintLoader has made a loader, which needs the injected
 * service and the type. Dispose stops and hides the person but keeps walker and loader for the
 * next Initialize. Navigation and animation events are passed to the listener set at that moment,
 * or dropped when there is none.
 */
#include "salon/rules/people/VeskoPeopleView.h"

#include "core/fsm/FsmNode.h"
#include "modules/walk/UnitWalkController.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Layers.h"
#include "platform/objects/Transform.h"
#include "salon/rules/doors/DoorActivator.h"
#include "salon/rules/people/Secondary/IPeopleVisualBlueprintsService.h"

namespace salon::rules {

// The injected service is not copied either, so a copy needs its own Inject before it can make a
// loader.
VeskoPeopleView::VeskoPeopleView(const VeskoPeopleView& other)
    : Cloneable(other), type(other.type), walkModels(other.walkModels) {}

void VeskoPeopleView::Inject(platform::DiContainer& container) {
    // When the container has no such service, one injected earlier stays in place.
    if (auto service = container.TryResolve<Secondary::IPeopleVisualBlueprintsService>())
        visualBlueprints_ = std::move(service);
}

core::fsm::IFsm* VeskoPeopleView::Fsm() const { return fsm_.Get(); }

void VeskoPeopleView::Initialize(const std::shared_ptr<modules::walk::UnitWalkSystem>& walkSystem) {
    // A reused view may still carry a speed set for its last person; clearing the flag makes
    // Speed() read the walk settings again.
    modifiedSpeed_ = false;
    auto* object = gameObject().Get();
    if (object) {
        fsm_ = object->GetComponent<core::fsm::FsmNode>();
        seeker_ = object->GetComponent<platform::pathfinding::Seeker>();
    }
    walkModelMap_.clear();
    // If two entries share a walk type, emplace keeps the first.
    for (const auto& model : walkModels) walkModelMap_.emplace(model.type, model);
    // The walker is made once, with the seeker found above, so the component lookup has to come
    // first. Later calls only initialize it again with the given walk system.
    if (!walk_) {
        const platform::Ref<VeskoPeopleView> self(this);
        walk_ = std::make_shared<modules::walk::UnitWalkController>(seeker_, self, self, false);
    }
    walk_->Initialize(walkSystem);
    // The flag outlives Dispose, which merely disables the machine, so a reused view does not
    // initialize its machine twice.
    if (auto* machine = fsm_.Get(); machine && !fsmInitialized_) {
        machine->Initialize();
        fsmInitialized_ = true;
    }
    InitializeInternal();
}

void VeskoPeopleView::InitializeBlueprintLoader() {
    // The loader is bound to the type it was made with, so the type must be set before the first
    // call; changing it later has no effect on the loader.
    if (blueprintLoader_ || !visualBlueprints_) return;
    blueprintLoader_ = visualBlueprints_->CreateBlueprintLoader(type, gameObject());
}

void VeskoPeopleView::ShowVisual(const std::string& suffix) {
    ShowBlueprint(suffix);
    // The animator is read only now because ShowBlueprint may have replaced or cleared it.
    if (auto* animator = animator_.Get()) animator->Rebind();
}

void VeskoPeopleView::ShowBlueprint(const std::string& suffix) {
    // The changer is disposed before the load, while the visual it was initialized for is still
    // the current one.
    if (auto* changer = interiorMaterialChanger_.Get()) changer->Dispose();
    if (!blueprintLoader_) return;
    const auto instance = blueprintLoader_->Load(suffix);
    auto* live = instance.Get();
    if (!live) {
        // After a failed load the old animator and effects are let go, so later animation and
        // effect calls do nothing instead of reaching the previous visual.
        BindAnimator(nullptr);
        peopleFx_.Reset();
        return;
    }
    auto* object = gameObject().Get();
    // The changer sits on the person's own object, whereas the animator and effects are searched
    // for in the loaded instance.
    interiorMaterialChanger_ = object ? object->GetComponent<core::InteriorMaterialChanger>()
                                      : platform::Ref<core::InteriorMaterialChanger>();
    // Gives the whole tree, with the newly loaded visual under it, the layer of the person's
    // object.
    if (object) platform::SetLayerRecursively(*object, object->layer());
    BindAnimator(live->GetComponentInChildren<platform::animation::Animator>(true));
    if (auto* changer = interiorMaterialChanger_.Get()) {
        changer->Initialize();
        changer->ForceOverlap();
    }
    peopleFx_ = live->GetComponentInChildren<VeskoPeopleFX>(true);
    // Activation comes last, so the visual appears with its layer, animator, materials and effects
    // already in place.
    live->SetActive(true);
}

void VeskoPeopleView::BindAnimator(platform::Ref<platform::animation::Animator> animator) {
    // The same animator with a live subscription is left alone, so showing the same instance again
    // does not subscribe twice.
    if (animator_.Get() == animator.Get() && animationFinished_.IsActive()) return;
    animationFinished_ = {};
    animator_ = std::move(animator);
    if (auto* live = animator_.Get()) {
        // The callback captures this view, which is why the subscription is held as a member. The
        // animation's name is dropped, as listeners learn only that one finished.
        animationFinished_ = live->OnAnimationFinished([this](const std::string&) { OnAnimationFinished(); });
    }
}

void VeskoPeopleView::Dispose() {
    // Walking and the pending path request are stopped before the machine is disabled and the
    // visual hidden.
    if (walk_) walk_->Dispose();
    if (auto* seeker = seeker_.Get()) seeker->CancelCurrentPathRequest();
    if (auto* machine = fsm_.Get()) machine->Disable();
    if (auto* changer = interiorMaterialChanger_.Get()) changer->Dispose();
    walkModelMap_.clear();
    Hide();
}

void VeskoPeopleView::Show() {
    if (auto* instance = InstanceInScene().Get()) instance->SetActive(true);
}

void VeskoPeopleView::Hide() {
    if (auto* instance = InstanceInScene().Get()) instance->SetActive(false);
}

bool VeskoPeopleView::IsShowing() const {
    const auto* instance = InstanceInScene().Get();
    // Also false when the instance itself is active but a parent is not.
    return instance && instance->activeInHierarchy();
}

platform::Ref<platform::GameObject> VeskoPeopleView::InstanceInScene() const {
    return blueprintLoader_ ? blueprintLoader_->InstanceInScene : platform::Ref<platform::GameObject>();
}

void VeskoPeopleView::SetWalkType(PeopleWalkType walkType) {
    // Speed() and RotationSpeed() follow the new type from the next call, but a speed override
    // stays in force.
    currentWalkType_ = walkType;
    if (auto* animator = animator_.Get()) animator->SetInteger("walkType", static_cast<int>(walkType));
}

// Each part is optional: a person without effects, door activator or walker simply skips that
// step.
void VeskoPeopleView::SetGameplayState(bool active) {
    if (auto* fx = peopleFx_.Get()) fx->SetFxRootEnable(active);
    if (auto* object = gameObject().Get()) {
        if (auto* doors = object->GetComponent<DoorActivator>().Get()) doors->canActivateDoors = active;
    }
    if (!walk_) return;
    if (active)
        walk_->Resume();
    else
        walk_->Pause();
}

platform::Vector3 VeskoPeopleView::Position() const {
    auto* transform = Transform();
    return transform ? transform->position() : platform::Vector3{};
}

void VeskoPeopleView::SetPosition(platform::Vector3 position) {
    if (auto* transform = Transform()) transform->SetPosition(position);
}

platform::Quaternion VeskoPeopleView::Rotation() const {
    auto* transform = Transform();
    return transform ? transform->rotation() : platform::Quaternion::Identity();
}

void VeskoPeopleView::SetRotation(platform::Quaternion rotation) {
    if (auto* transform = Transform()) transform->SetRotation(rotation);
}

// The pointer leads into the map, so it must not be kept across Initialize or Dispose, which clear
// it.
const PeopleWalkModel* VeskoPeopleView::CurrentWalkModel() const {
    const auto found = walkModelMap_.find(currentWalkType_);
    return found == walkModelMap_.end() ? nullptr : &found->second;
}

float VeskoPeopleView::Speed() const {
    if (modifiedSpeed_) return currentModifiedSpeed_;
    const auto* model = CurrentWalkModel();
    return model ? model->speed : DEFAULT_SPEED;
}

void VeskoPeopleView::SetSpeed(float speed) {
    // The configured speed is the list entry at the walk type's value; a list too short for the walk type
    // has none, so any speed set counts as a modification.
    const auto index = static_cast<std::size_t>(currentWalkType_);
    // With an entry speed of 2, SetSpeed(3) makes Speed() return 3, and a later SetSpeed(2) drops
    // the override. The comparison is exact, so 2.001 counts as modified.
    if (index < walkModels.size() && walkModels[index].speed == speed) {
        modifiedSpeed_ = false;
        return;
    }
    currentModifiedSpeed_ = speed;
    modifiedSpeed_ = true;
}

// A speed override does not touch turning, which depends on the walk type alone.
float VeskoPeopleView::RotationSpeed() const {
    const auto* model = CurrentWalkModel();
    return model ? model->rotationSpeed : DEFAULT_ROTATION_SPEED;
}

bool VeskoPeopleView::IsMoving() const {
    const auto* animator = animator_.Get();
    return animator && animator->GetBool(IS_MOVING);
}

void VeskoPeopleView::SetIsMoving(bool moving) {
    if (auto* animator = animator_.Get()) animator->SetBool(IS_MOVING, moving);
}

platform::Transform* VeskoPeopleView::Transform() const {
    auto* object = gameObject().Get();
    return object ? &object->transform() : nullptr;
}

void VeskoPeopleView::OnNavigationCompleted() {
    if (auto* listener = navigationListener_.Get()) listener->OnNavigationCompleted();
}

void VeskoPeopleView::OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) {
    if (auto* listener = navigationListener_.Get())
        listener->OnNavigationSegmentCompleted(directionNextPoint);
}

void VeskoPeopleView::OnNavigationError(const std::string& errorMessage) {
    if (auto* listener = navigationListener_.Get()) listener->OnNavigationError(errorMessage);
}

void VeskoPeopleView::OnAnimationFinished() {
    // Locking keeps the listener alive for the length of the call, and one already destroyed is
    // skipped.
    if (const auto listener = animationListener_.lock()) listener->OnAnimationFinished();
}

}  // namespace salon::rules
