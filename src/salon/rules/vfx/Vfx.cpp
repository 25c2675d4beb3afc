/*
 * Ties an effect object to its particles: initialising finds the particle effect and subscribes to
 * its stop, which is then passed to the weakly held listener with the effect's type and a
 * reference to the effect. Initialize has to come before Play, which does nothing while no
 * particle effect is known.
 */
#include "salon/rules/vfx/Vfx.h"

#include "platform/objects/GameObject.h"

namespace salon::rules {

void Vfx::Initialize(std::weak_ptr<IVfxEventsListener> eventsListener) {
    listener = std::move(eventsListener);
    particleSystem = GetComponent<platform::ui::ParticleEffect>();
    if (const auto particles = particleSystem.Get())
        stopped_ = particles->OnStopped([this] { OnParticlesStopped(); });
}

void Vfx::Play() {
    if (const auto particles = particleSystem.Get()) particles->Play();
}

platform::Vector3 Vfx::Position() const {
    const auto owner = gameObject();
    return owner ? owner->transform().position() : platform::Vector3{};
}

void Vfx::SetPosition(platform::Vector3 position) {
    if (const auto owner = gameObject()) owner->transform().SetPosition(position);
}

void Vfx::OnParticlesStopped() {
    // The listener is not kept alive from here; once it is gone, the stop goes unreported.
    if (const auto heard = listener.lock()) heard->OnVfxStopped(type, platform::Ref<Vfx>(this));
}

}  // namespace salon::rules
