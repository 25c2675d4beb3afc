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

VeskoPeopleView::VeskoPeopleView(const VeskoPeopleView& other)
    : Cloneable(other), type(other.type), walkModels(other.walkModels) {}

void VeskoPeopleView::Inject(platform::DiContainer& container) {
    if (auto service = container.TryResolve<Secondary::IPeopleVisualBlueprintsService>())
        _visualBlueprints = std::move(service);
}

core::fsm::IFsm* VeskoPeopleView::Fsm() const { return _fsm.Get(); }

void VeskoPeopleView::Initialize(const std::shared_ptr<modules::walk::UnitWalkSystem>& walkSystem) {
    _modifiedSpeed = false;
    auto* object = gameObject().Get();
    if (object) {
        _fsm = object->GetComponent<core::fsm::FsmNode>();
        _seeker = object->GetComponent<platform::pathfinding::Seeker>();
    }
    _walkModelMap.clear();
    for (const auto& model : walkModels) _walkModelMap.emplace(model.type, model);
    if (!_walk) {
        const platform::Ref<VeskoPeopleView> self(this);
        _walk = std::make_shared<modules::walk::UnitWalkController>(_seeker, self, self, false);
    }
    _walk->Initialize(walkSystem);
    if (auto* machine = _fsm.Get(); machine && !_fsmInitialized) {
        machine->Initialize();
        _fsmInitialized = true;
    }
    InitializeInternal();
}

void VeskoPeopleView::InitializeBlueprintLoader() {
    if (_blueprintLoader || !_visualBlueprints) return;
    _blueprintLoader = _visualBlueprints->CreateBlueprintLoader(type, gameObject());
}

void VeskoPeopleView::ShowVisual(const std::string& suffix) {
    ShowBlueprint(suffix);
    if (auto* animator = _animator.Get()) animator->Rebind();
}

void VeskoPeopleView::ShowBlueprint(const std::string& suffix) {
    if (auto* changer = _interiorMaterialChanger.Get()) changer->Dispose();
    if (!_blueprintLoader) return;
    const auto instance = _blueprintLoader->Load(suffix);
    auto* live = instance.Get();
    if (!live) {
        BindAnimator(nullptr);
        _peopleFx.Reset();
        return;
    }
    auto* object = gameObject().Get();
    _interiorMaterialChanger = object ? object->GetComponent<core::util::InteriorMaterialChanger>()
                                      : platform::Ref<core::util::InteriorMaterialChanger>();
    if (object) platform::SetLayerRecursively(*object, object->layer());
    BindAnimator(live->GetComponentInChildren<platform::animation::Animator>(true));
    if (auto* changer = _interiorMaterialChanger.Get()) {
        changer->Initialize();
        changer->ForceOverlap();
    }
    _peopleFx = live->GetComponentInChildren<VeskoPeopleFX>(true);
    live->SetActive(true);
}

void VeskoPeopleView::BindAnimator(platform::Ref<platform::animation::Animator> animator) {
    if (_animator.Get() == animator.Get() && _animationFinished.IsActive()) return;
    _animationFinished = {};
    _animator = std::move(animator);
    if (auto* live = _animator.Get()) {
        _animationFinished = live->OnAnimationFinished([this](const std::string&) { OnAnimationFinished(); });
    }
}

void VeskoPeopleView::Dispose() {
    if (_walk) _walk->Dispose();
    if (auto* seeker = _seeker.Get()) seeker->CancelCurrentPathRequest();
    if (auto* machine = _fsm.Get()) machine->Disable();
    if (auto* changer = _interiorMaterialChanger.Get()) changer->Dispose();
    _walkModelMap.clear();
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
    return instance && instance->activeInHierarchy();
}

platform::Ref<platform::GameObject> VeskoPeopleView::InstanceInScene() const {
    return _blueprintLoader ? _blueprintLoader->InstanceInScene : platform::Ref<platform::GameObject>();
}

void VeskoPeopleView::SetWalkType(PeopleWalkType walkType) {
    _currentWalkType = walkType;
    if (auto* animator = _animator.Get()) animator->SetInteger("walkType", static_cast<int>(walkType));
}

void VeskoPeopleView::SetGameplayState(bool active) {
    if (auto* fx = _peopleFx.Get()) fx->SetFxRootEnable(active);
    if (auto* object = gameObject().Get()) {
        if (auto* doors = object->GetComponent<DoorActivator>().Get()) doors->canActivateDoors = active;
    }
    if (!_walk) return;
    if (active)
        _walk->Resume();
    else
        _walk->Pause();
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

const PeopleWalkModel* VeskoPeopleView::CurrentWalkModel() const {
    const auto found = _walkModelMap.find(_currentWalkType);
    return found == _walkModelMap.end() ? nullptr : &found->second;
}

float VeskoPeopleView::Speed() const {
    if (_modifiedSpeed) return _currentModifiedSpeed;
    const auto* model = CurrentWalkModel();
    return model ? model->speed : DEFAULT_SPEED;
}

void VeskoPeopleView::SetSpeed(float speed) {
    // The configured speed is the list entry at the walk type's value; a list too short for the walk type
    // has none, so any speed set counts as a modification.
    const auto index = static_cast<std::size_t>(_currentWalkType);
    if (index < walkModels.size() && walkModels[index].speed == speed) {
        _modifiedSpeed = false;
        return;
    }
    _currentModifiedSpeed = speed;
    _modifiedSpeed = true;
}

float VeskoPeopleView::RotationSpeed() const {
    const auto* model = CurrentWalkModel();
    return model ? model->rotationSpeed : DEFAULT_ROTATION_SPEED;
}

bool VeskoPeopleView::IsMoving() const {
    const auto* animator = _animator.Get();
    return animator && animator->GetBool(IS_MOVING);
}

void VeskoPeopleView::SetIsMoving(bool moving) {
    if (auto* animator = _animator.Get()) animator->SetBool(IS_MOVING, moving);
}

platform::Transform* VeskoPeopleView::Transform() const {
    auto* object = gameObject().Get();
    return object ? &object->transform() : nullptr;
}

void VeskoPeopleView::OnNavigationCompleted() {
    if (auto* listener = _navigationListener.Get()) listener->OnNavigationCompleted();
}

void VeskoPeopleView::OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) {
    if (auto* listener = _navigationListener.Get())
        listener->OnNavigationSegmentCompleted(directionNextPoint);
}

void VeskoPeopleView::OnNavigationError(const std::string& errorMessage) {
    if (auto* listener = _navigationListener.Get()) listener->OnNavigationError(errorMessage);
}

void VeskoPeopleView::OnAnimationFinished() {
    if (const auto listener = _animationListener.lock()) listener->OnAnimationFinished();
}

}  // namespace salon::rules
