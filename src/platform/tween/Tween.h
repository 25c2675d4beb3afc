#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/objects/Object.h"

namespace platform::tween {

class Sequence;
class TweenManager;

using TweenCallback = std::function<void()>;

// Which clock drives a tween: the scaled frame time or the real (unscaled) frame time.
enum class UpdateType { Scaled, Unscaled };

// Something that plays over time: a value tween or a sequence. Created through a TweenManager, which
// plays it from its next update on (unless paused first); or nested in a Sequence, which then drives it
// and alone controls it.
//
// Life: created -> started (first update: start values taken, OnStart) -> playing -> completed (OnComplete)
// -> killed (OnKill). A root tween is killed right after it completes; Kill ends it at any point. Once
// killed it does nothing more and lets go of its callbacks. Callbacks run guarded: one that throws is
// logged and the tween carries on.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Seconds from start to end (a sequence: up to its last element). Positions and durations share
    // one precision, so a tween played to its duration is at its end.
    virtual double duration() const = 0;
    // Seconds played so far.
    double elapsed() const { return position_; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return completed_; }
    bool hasStarted() const { return started_; }
    bool isNested() const { return nested_; }

    // --- settings ---
    Tween& SetId(std::string id);
    const std::string& id() const { return id_; }
    // What the tween animates, for TweenManager::Kill(target). With a lifetime, a root tween whose
    // lifetime object is gone or destroyed is killed (OnKill runs, OnComplete does not).
    Tween& SetTarget(const void* target, std::weak_ptr<const Object> lifetime = {});
    const void* target() const { return target_; }
    // Root tweens only; nested ones follow their sequence's clock.
    Tween& SetUpdate(UpdateType type);
    UpdateType updateType() const { return updateType_; }

    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    // --- control (root tweens; refused with a warning on nested ones) ---
    void Play();
    void Pause();
    // Jumps to the end: a tween not started yet starts first; every step left runs now (with
    // `withCallbacks` false a sequence skips its own callbacks, not OnStart/OnComplete of its tweens);
    // OnComplete runs, then the tween is killed.
    void Complete(bool withCallbacks = true);
    // Ends the tween where it is, or first completes it.
    void Kill(bool complete = false);

  protected:
    Tween() = default;

    // Takes the start values (values are read when the tween starts, not when it is built).
    virtual void Startup() {}
    // Shows the tween at `position` (0..duration, never going back).
    virtual void Render(double position, bool withCallbacks) = 0;
    // Kill hook of sequences: end the nested tweens.
    virtual void KillNested() {}
    // Drops every function object, so cycles through captured handles end with the tween.
    virtual void ReleaseFunctions();

    // Root step from the manager: advances by `delta` seconds.
    void Advance(double delta);
    // Nested step from the owning sequence: shows the tween at its local `position`.
    void GoTo(double position, bool withCallbacks);
    // True when the lifetime object is gone or destroyed.
    bool TargetLost() const;
    // Kill without the nested-tween refusal (a sequence ending its tweens, a lost target).
    void KillNow();
    void Fire(const TweenCallback& callback, const char* what);

  private:
    friend class Sequence;
    friend class TweenManager;
    class BusyScope;

    bool RefuseNested(const char* operation) const;

    void Start();
    // Renders, reports the update and completes at the end. Answers false when the tween was killed.
    bool Step(double position, bool withCallbacks);

    std::string id_;
    const void* target_ = nullptr;
    std::weak_ptr<const Object> lifetime_;
    bool hasLifetime_ = false;
    UpdateType updateType_ = UpdateType::Scaled;
    TweenCallback onStart_, onUpdate_, onComplete_, onKill_;
    double position_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
    bool completeRequested_ = false;
    bool completeWithCallbacks_ = true;
    bool releasePending_ = false;
    int busy_ = 0;  // depth of the tween's own renders and callbacks running now
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform::tween
