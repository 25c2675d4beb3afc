/*
 * Runs the life of one tween, from start through steps to completion and kill. Advance and GoTo
 * feed positions into Step, which renders, reports the update and completes at the end; both start
 * the tween on first use. User functions run inside a BusyScope, whose depth count postpones the
 * release of function objects and tells Complete to postpone itself. Because callbacks may kill
 * the tween, killed_ is checked again after the stages that run them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace platform::tween {

// While a tween runs its own code (a render or a callback), what it holds stays in place: a kill from
// inside only marks it, and the functions are let go once the outermost call returns.
class Tween::BusyScope {
  public:
    explicit BusyScope(Tween& tween) : tween_(tween) { ++tween_.busy_; }
    ~BusyScope() {
        // Only the outermost scope brings the count to 0: after a kill inside OnUpdate, KillNow's
        // own scope closes at depth 1, so the running callback is not destroyed under itself.
        if (--tween_.busy_ == 0 && tween_.releasePending_) {
            tween_.releasePending_ = false;
            tween_.ReleaseFunctions();
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    Tween& tween_;
};

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const void* target, std::weak_ptr<const Object> lifetime) {
    target_ = target;
    // Read before the move below. A pointer empty or expired here means no lifetime, so TargetLost
    // stays false.
    hasLifetime_ = !lifetime.expired();
    lifetime_ = std::move(lifetime);
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    updateType_ = type;
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    // A killed tween does not start again, so a function stored now would only keep its captures
    // alive.
    if (!killed_) onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (!killed_) onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (!killed_) onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (!killed_) onKill_ = std::move(callback);
    return *this;
}

bool Tween::RefuseNested(const char* operation) const {
    if (!nested_) return false;
    Log::Warning(std::string("Tween: ") + operation +
                 " ignored on a tween nested in a sequence; control the sequence");
    return true;
}

void Tween::Play() {
    if (killed_ || RefuseNested("Play")) return;
    playing_ = true;
}

void Tween::Pause() {
    if (killed_ || RefuseNested("Pause")) return;
    playing_ = false;
}

void Tween::Complete(bool withCallbacks) {
    if (killed_ || RefuseNested("Complete")) return;
    // Holds the tween while its callbacks run, since one of them may drop the last outside
    // reference.
    const auto self = shared_from_this();
    if (busy_ > 0) {
        // Called from one of its own callbacks: finish once the current step is done.
        completeRequested_ = true;
        completeWithCallbacks_ = withCallbacks;
        return;
    }
    if (!started_) {
        Start();
        if (killed_) return;
    }
    Step(duration(), withCallbacks);
}

void Tween::Kill(bool complete) {
    if (killed_ || RefuseNested("Kill")) return;
    if (complete) {
        Complete(true);
        // A completion deferred to the end of the running step kills it there.
        if (killed_ || completeRequested_) return;
    }
    KillNow();
}

void Tween::KillNow() {
    if (killed_) return;
    const auto self = shared_from_this();
    BusyScope busy(*this);
    // Set before OnKill runs, so a Kill from inside it returns at once instead of recursing.
    killed_ = true;
    playing_ = false;
    completeRequested_ = false;
    KillNested();
    Fire(onKill_, "Tween OnKill");
    // Set while the scope is still open, so that scope, or an outer one, performs the release on
    // closing, before self lets go.
    releasePending_ = true;
}

void Tween::ReleaseFunctions() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

bool Tween::TargetLost() const {
    if (!hasLifetime_) return false;
    const auto alive = lifetime_.lock();
    return !alive || alive->IsDestroyed();
}

void Tween::Fire(const TweenCallback& callback, const char* what) {
    if (!callback) return;
    BusyScope busy(*this);
    Guarded(what, callback);
}

void Tween::Start() {
    started_ = true;
    // OnStart runs before Startup reads the start values, so changes it makes to the value are
    // what the tween starts from.
    Fire(onStart_, "Tween OnStart");
    if (killed_) return;
    BusyScope busy(*this);
    Guarded("Tween start", [this] { Startup(); });
}

bool Tween::Step(double position, bool withCallbacks) {
    {
        BusyScope busy(*this);
        Guarded("Tween update", [&] { Render(position, withCallbacks); });
    }
    if (killed_) return false;
    position_ = std::max(position_, position);
    Fire(onUpdate_, "Tween OnUpdate");
    if (killed_) return false;
    if (position_ >= duration() && !completed_) {
        completed_ = true;
        Fire(onComplete_, "Tween OnComplete");
        // A nested tween stays completed but alive until its sequence is killed.
        if (!nested_) KillNow();
        return false;
    }
    return true;
}

void Tween::Advance(double delta) {
    if (killed_ || !playing_) return;
    const auto self = shared_from_this();
    if (!started_) {
        Start();
        if (killed_) return;
    }
    // At position 0.9 of 1, a delta of 0.2 steps to 1, not 1.1.
    Step(std::min(position_ + delta, duration()), true);
    if (completeRequested_ && !killed_) {
        completeRequested_ = false;
        Step(duration(), completeWithCallbacks_);
    }
}

void Tween::GoTo(double position, bool withCallbacks) {
    // playing_ is not consulted, as the sequence alone sets the pace.
    if (killed_ || completed_) return;
    if (!started_) {
        Start();
        if (killed_) return;
    }
    Step(std::min(position, duration()), withCallbacks);
}

}  // namespace platform::tween
