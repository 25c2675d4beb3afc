/*
 * Keeps the list of root tweens and advances them once per Update. New tweens enter through Add,
 * and Purge drops those that were killed or nested. Loops that run callbacks walk a copy of the
 * list, because a callback may create, kill or nest tweens; each entry is therefore checked again
 * when reached.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace platform::tween {

std::shared_ptr<PathTweener> TweenManager::ToPath(PathTweener::Getter getter, PathTweener::Setter setter,
                                                  std::vector<Vector3> waypoints, float duration) {
    // defaultEase is read now; changing it later leaves this tween alone.
    auto tween = std::make_shared<PathTweener>(std::move(getter), std::move(setter), std::move(waypoints),
                                               duration, defaultEase);
    Add(tween);
    return tween;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

void TweenManager::Add(TweenPtr tween) {
    Purge();
    roots_.push_back(std::move(tween));
}

void TweenManager::Purge() {
    if (updating_) return;
    // A nested tween leaves the list but lives on through its sequence's pointer.
    std::erase_if(roots_, [this](const TweenPtr& tween) { return !IsRoot(tween); });
}

int TweenManager::Kill(const void* target, bool complete) {
    int count = 0;
    const auto snapshot = roots_;
    for (const auto& tween : snapshot) {
        if (!IsRoot(tween) || tween->target() != target) continue;
        tween->Kill(complete);
        ++count;
    }
    Purge();
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const auto snapshot = roots_;
    for (const auto& tween : snapshot) {
        if (!IsRoot(tween)) continue;
        tween->Kill(complete);
        ++count;
    }
    Purge();
    return count;
}

int TweenManager::TweensOf(const void* target) const {
    return static_cast<int>(std::count_if(
        roots_.begin(), roots_.end(),
        [this, target](const TweenPtr& tween) { return IsRoot(tween) && tween->target() == target; }));
}

std::size_t TweenManager::activeCount() const {
    // Counted one by one, as killed tweens can stay listed until the next Purge.
    return static_cast<std::size_t>(
        std::count_if(roots_.begin(), roots_.end(), [this](const TweenPtr& tween) { return IsRoot(tween); }));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    const auto snapshot = roots_;
    updating_ = true;
    for (const auto& tween : snapshot) {
        if (!IsRoot(tween)) continue;
        // Checked even for a paused tween, and before Advance so that a lost target gets no
        // further step.
        if (tween->TargetLost()) {
            tween->KillNow();
            continue;
        }
        tween->Advance(tween->updateType() == UpdateType::Unscaled ? unscaledDelta : scaledDelta);
    }
    // Cleared first, or Purge would return without doing anything.
    updating_ = false;
    Purge();
}

}  // namespace platform::tween
