/*
 * Adapts a pooled scene object to what a person needs from its view. Walker, machine set-up and
 * animator subscription outlive Dispose, so a repeated Initialize only hooks the walker up again
 * and fills in what is still absent. Walker events arrive at the view and go on to listener_,
 * animation ends to animationListener_; these two change with the person, the rest stays.
 */
#include "modules/people/PeopleDefaultView.h"

#include "modules/walk/UnitWalkController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"

namespace modules::people {

void PeopleDefaultView::Initialize(const std::shared_ptr<walk::UnitWalkSystem>& walkSystem) {
    if (!walk_) {
        const platform::Ref<PeopleDefaultView> self(this);
        walk_ = std::make_shared<walk::UnitWalkController>(seeker, self, self, useCurves);
    }
    walk_->Initialize(walkSystem);
    // The flag is set only once a machine was found, so a view whose reference is still empty
    // tries again on the next Initialize.
    if (!fsmInitialized_) {
        if (auto* machine = fsm.Get()) {
            machine->Initialize();
            fsmInitialized_ = true;
        }
    }
    // A second subscription would report every finish twice.
    if (auto* live = animator.Get(); live && !animationFinished_.IsActive()) {
        animationFinished_ = live->OnAnimationFinished([this](const std::string&) {
            // The listener is looked up when the animation ends, so one subscription serves each
            // person that gets the view in turn.
            if (const auto waiting = animationListener_.lock()) waiting->OnAnimationFinished();
        });
    }
}

void PeopleDefaultView::Dispose() {
    if (walk_) walk_->Dispose();
    if (auto* live = seeker.Get()) live->CancelCurrentPathRequest();
}

void PeopleDefaultView::Show() {
    if (auto* object = gameObject().Get()) object->SetActive(true);
}

void PeopleDefaultView::Hide() {
    if (auto* object = gameObject().Get()) object->SetActive(false);
}

platform::Vector3 PeopleDefaultView::Position() const {
    auto* transform = Transform();
    return transform ? transform->position() : platform::Vector3{};
}

void PeopleDefaultView::SetPosition(platform::Vector3 position) {
    if (auto* transform = Transform()) transform->SetPosition(position);
}

platform::Quaternion PeopleDefaultView::Rotation() const {
    auto* transform = Transform();
    return transform ? transform->rotation() : platform::Quaternion::Identity();
}

void PeopleDefaultView::SetRotation(platform::Quaternion rotation) {
    if (auto* transform = Transform()) transform->SetRotation(rotation);
}

bool PeopleDefaultView::IsMoving() const {
    const auto* live = animator.Get();
    return live ? live->GetBool("isMoving") : moving_;
}

void PeopleDefaultView::SetIsMoving(bool moving) {
    if (auto* live = animator.Get())
        live->SetBool("isMoving", moving);
    else
        moving_ = moving;
}

// Null once the scene object is gone; the setters then do nothing, Position gives the zero vector
// and Rotation the identity.
platform::Transform* PeopleDefaultView::Transform() const {
    auto* object = gameObject().Get();
    return object ? &object->transform() : nullptr;
}

// Like the two relays below, drops the event when no listener is bound, as after the navigation's
// UnbindView.
void PeopleDefaultView::OnNavigationCompleted() {
    if (auto* listener = listener_.Get()) listener->OnNavigationCompleted();
}

void PeopleDefaultView::OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) {
    if (auto* listener = listener_.Get()) listener->OnNavigationSegmentCompleted(directionNextPoint);
}

void PeopleDefaultView::OnNavigationError(const std::string& errorMessage) {
    if (auto* listener = listener_.Get()) listener->OnNavigationError(errorMessage);
}

}  // namespace modules::people
