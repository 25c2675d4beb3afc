/*
 * Gives menu animations their tween sequence, taken from the tween manager of the world they live
 * in.
 */
#include "salon/ui/framework/MenuAnimation.h"

#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"

namespace salon::ui::framework {

platform::tween::SequencePtr MenuAnimation::NewSequence() const {
    if (auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr) return tweens->CreateSequence();
    platform::Log::Error("#UI# Menu animation " + TypeName() + " is not in a scene; it cannot play");
    // An empty sequence instead of null lets callers append to the result without a check.
    return std::make_shared<platform::tween::Sequence>();
}

}  // namespace salon::ui::framework
