/*
 * Builds a timeline of items until it starts, then plays it forward under the base class's
 * stepping. The adding methods check an element, record its start time and stretch the running
 * duration to cover it. On each render, CollectTimes gathers the moments since the last shown
 * position and Render visits them in order, driving nested tweens through GoTo and callbacks
 * through Fire. An item's done flag keeps it from running twice.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform::tween {

bool Sequence::Accepts(const TweenPtr& tween) const {
    const char* problem = nullptr;
    // The null test comes first because the later branches read through the pointer.
    if (!tween)
        problem = "no tween";
    else if (tween.get() == this)
        problem = "a sequence cannot hold itself";
    else if (hasStarted() || !IsActive())
        problem = "the sequence has already started";
    else if (!tween->IsActive())
        problem = "the tween was killed";
    else if (tween->isNested())
        problem = "the tween is already in a sequence";
    else if (tween->hasStarted())
        problem = "the tween has already started";
    if (!problem) return true;
    Log::Warning(std::string("Sequence: element not added (") + problem + ")");
    return false;
}

bool Sequence::AcceptsCallback() const {
    if (!hasStarted() && IsActive()) return true;
    Log::Warning("Sequence: callback not added (the sequence has already started)");
    return false;
}

void Sequence::Place(double at, const TweenPtr& tween) {
    at = std::max(0.0, at);
    // From here the manager no longer counts the tween as a root, so only this sequence advances
    // it.
    tween->nested_ = true;
    items_.push_back({at, tween, nullptr, false});
    lastTweenAt_ = at;
    // With a duration of 2, a tween of 3 seconds placed at 1 stretches it to 4; one of 0.5 leaves
    // it at 2.
    duration_ = std::max(duration_, at + tween->duration());
}

Sequence& Sequence::Append(Tween& tween) { return Append(tween.shared_from_this()); }

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (Accepts(tween)) Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) { return Join(tween.shared_from_this()); }

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (Accepts(tween)) Place(lastTweenAt_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) { return Insert(at, tween.shared_from_this()); }

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
    if (Accepts(tween)) Place(at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval adds no item, so it moves the next Append but not the next Join.
    if (AcceptsCallback()) duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (AcceptsCallback()) PlaceCallback(duration_, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    if (AcceptsCallback()) PlaceCallback(std::max(0.0f, at), std::move(callback));
    return *this;
}

void Sequence::PlaceCallback(double at, TweenCallback callback) {
    items_.push_back({at, nullptr, std::move(callback), false});
    duration_ = std::max(duration_, at);
}

void Sequence::CollectTimes(double offset, double from, double to, std::vector<double>& out) const {
    auto add = [&](double time) {
        // The open lower bound leaves out moments already rendered; since rendered_ begins at -1,
        // elements at 0 are still caught the first time.
        if (time > from && time <= to) out.push_back(time);
    };
    for (const auto& item : items_) {
        const double start = offset + item.at;
        add(start);
        if (!item.tween) continue;
        add(start + item.tween->duration());
        if (const auto* nested = dynamic_cast<const Sequence*>(item.tween.get())) {
            // Passing start as the offset turns nested times into this timeline's: local 0.5 in a
            // sequence placed at 2 becomes 2.5.
            nested->CollectTimes(start, from, to, out);
        }
    }
}

void Sequence::Render(double position, bool withCallbacks) {
    // Step through every moment something happens between the last render and now, so that a long
    // frame keeps the order of starts, ends and callbacks.
    std::vector<double> moments;
    CollectTimes(0, rendered_, position, moments);
    // Added even when nothing starts or ends, so running tweens still move on this frame.
    moments.push_back(position);
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    for (const double moment : moments) {
        // By index: elements cannot be added while the sequence plays, and a kill only marks them.
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!IsActive()) return;
            Item& item = items_[i];
            if (item.done || item.at > moment) continue;
            if (!item.tween) {
                // Marked even when callbacks are skipped, so a skipped one cannot run later.
                item.done = true;
                if (withCallbacks) Fire(item.callback, "Sequence callback");
                continue;
            }
            // Past its end (placed as at + duration) a tween is shown at exactly its duration: the
            // difference moment - at may round just below it.
            const double length = item.tween->duration();
            item.tween->GoTo(moment >= item.at + length ? length : moment - item.at, withCallbacks);
            if (item.tween->IsComplete() || !item.tween->IsActive()) item.done = true;
        }
        rendered_ = moment;
    }
}

void Sequence::KillNested() {
    for (const auto& item : items_) {
        // KillNow is used because Kill refuses nested tweens; ones that completed earlier get
        // their OnKill here.
        if (item.tween) item.tween->KillNow();
    }
}

void Sequence::ReleaseFunctions() {
    Tween::ReleaseFunctions();
    for (auto& item : items_) item.callback = nullptr;
}

}  // namespace platform::tween
