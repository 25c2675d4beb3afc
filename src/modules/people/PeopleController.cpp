/*
 * Runs one person's lifetime: it builds the sub-controllers, takes a view from the pool, binds the
 * two together and later takes them apart again. The first Initialize has to come before
 * SpawnInWorld, because binding skips sub-controllers that do not exist yet. The state machine
 * belongs to the view, so ticks and events reach it only while the person holds one.
 */
#include "modules/people/PeopleController.h"

#include <string>

#include "core/fsm/IFsm.h"
#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/PeopleTimedJobSubController.h"
#include "platform/log/Log.h"

namespace modules::people {

namespace {

// A missing factory set or an empty entry falls back to a plain T built from the person alone.
template <class T>
std::shared_ptr<T> Make(const PeopleSubControllerFactories::Factory<T>* factory, PeopleController& person) {
    if (factory && *factory) return (*factory)(person);
    return std::make_shared<T>(person);
}

}  // namespace

PeopleController::PeopleController(std::unique_ptr<PeopleModel> model, Services services)
    : model_(std::move(model)), services_(std::move(services)) {}

PeopleController::~PeopleController() = default;

core::fsm::IFsm* PeopleController::Fsm() const {
    const auto view = baseView_.Get();
    return view ? view->Fsm() : nullptr;
}

void PeopleController::Initialize() {
    // A person initialised again must not keep a turn or listeners of its old sub-controllers alive.
    const bool rebinding = navigation_ && baseView_.Get();
    if (rebinding) {
        navigation_->UnbindView(baseView_);
        animation_->UnbindView();
    }
    DisposeSubControllers();

    const auto* factories = services_.factories.get();
    navigation_ = Make(factories ? &factories->navigation : nullptr, *this);
    animation_ = Make(factories ? &factories->animation : nullptr, *this);
    timedJob_ = Make(factories ? &factories->timedJob : nullptr, *this);

    if (rebinding) {
        // Disposing the old navigation disposed the walker: initialising the view hooks it up again.
        if (const auto view = baseView_.Get()) view->Initialize(services_.walkSystem);
        BindViewToSubControllers();
    }
    InitializeInternal();
}

void PeopleController::DisposeSubControllers() {
    if (navigation_) navigation_->Dispose();
    if (animation_) animation_->Dispose();
    if (timedJob_) timedJob_->Dispose();
}

void PeopleController::BindViewToSubControllers() {
    if (navigation_) navigation_->BindView(baseView_);
    if (animation_) animation_->BindView(baseView_);
}

void PeopleController::Dispose() {
    DisposeInternal();
    // Must precede the despawn: the navigation finds the walker through baseView_, which
    // DespawnFromWorld empties.
    if (navigation_) navigation_->Dispose();
    if (timedJob_) timedJob_->Dispose();
    DespawnFromWorld();
    // Dropped only now, since DespawnFromWorld still unbinds the view from them.
    navigation_.reset();
    animation_.reset();
    timedJob_.reset();
}

// The machine may despawn the person during its tick, so TickInternal cannot count on a view.
void PeopleController::Tick(float deltaTime) {
    if (auto* fsm = Fsm()) fsm->Tick(deltaTime);
    TickInternal(deltaTime);
}

void PeopleController::SpawnInWorld() {
    if (baseView_.Get()) return;
    // A model without a template asks the pool for the empty type rather than skipping the spawn.
    const std::string type = model_->template_ ? model_->template_->type : std::string();
    baseView_ = services_.viewsPool ? services_.viewsPool->Spawn(type) : nullptr;
    auto* view = baseView_.Get();
    if (!view) {
        baseView_ = nullptr;
        platform::Log::Error("Failed to spawn people " + std::to_string(model_->id) + " of type " + type +
                             " using the pool");
        return;
    }
    InitializeViewInternal(baseView_);
    view->Initialize(services_.walkSystem);
    // Set after the view's Initialize, which in PeopleDefaultView initialises the machine, and
    // before Enable, so the machine starts with its id known.
    if (auto* fsm = Fsm()) fsm->SetInt("PeopleId", model_->id);
    BindViewToSubControllers();
    SpawnInWorldInternal();
    // Enabled last, so that whatever the machine starts at once finds the listeners bound and the
    // spawn hook done.
    if (auto* fsm = Fsm()) fsm->Enable();
}

// Both hooks run even when the person has no view; DisposeViewInternal then receives an empty
// reference.
void PeopleController::DespawnFromWorld() {
    DisposeViewInternal(baseView_);
    DespawnFromWorldInternal();
    // Fsm() resolves through baseView_, so the machine must be disabled before that reference is
    // cleared.
    if (auto* fsm = Fsm()) fsm->Disable();
    auto* view = baseView_.Get();
    if (!view) {
        baseView_ = nullptr;
        return;
    }
    // The copy serves the unbinding and the pool, while the cleared member makes a nested despawn
    // stop early instead of returning the view twice.
    const auto returned = baseView_;
    baseView_ = nullptr;
    if (navigation_) navigation_->UnbindView(returned);
    if (animation_) animation_->UnbindView();
    view->Dispose();
    if (services_.viewsPool) services_.viewsPool->Despawn(returned);
}

void PeopleController::SendEvent(std::string_view eventName) {
    if (auto* fsm = Fsm()) fsm->SendEvent(eventName);
}

}  // namespace modules::people
