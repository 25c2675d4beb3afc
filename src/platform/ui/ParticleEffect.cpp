/*
 * Counts time while a non-looping effect plays and ends it through Stop, so timed and manual ends
 * raise the same signal.
 */
#include "platform/ui/ParticleEffect.h"

#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace platform::ui {

void ParticleEffect::Play() {
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    ++playCount_;
}

void ParticleEffect::Stop() {
    if (!playing_) return;
    // Cleared before the signal, so a handler may call Play to start again.
    playing_ = false;
    stopped_.Raise();
}

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::Update() {
    if (!playing_ || loop) return;
    if (const World* world = GetWorld()) elapsed_ += world->clock().deltaTime();
    if (elapsed_ >= duration) Stop();
}

}  // namespace platform::ui
