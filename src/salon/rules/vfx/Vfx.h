#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/values/Vector.h"
#include "salon/rules/vfx/IVfxEventsListener.h"
#include "salon/rules/vfx/eVfxType.h"

namespace salon::rules {

// On an effect template: plays the particle effect of its object and tells its listener when it stops.
class Vfx : public platform::Cloneable<Vfx> {
  public:
    Vfx() = default;
    // The copy has no listener and no particle effect until initialised.
    Vfx(const Vfx& other) : Cloneable(other), type(other.type) {}

    eVfxType type = eVfxType::StyleTransition;
    std::weak_ptr<IVfxEventsListener> listener;
    platform::Ref<platform::ui::ParticleEffect> particleSystem;

    void Initialize(std::weak_ptr<IVfxEventsListener> eventsListener);
    void Play();
    [[nodiscard]] platform::Vector3 Position() const;
    void SetPosition(platform::Vector3 position);

    static constexpr std::string_view kTypeName = "Vfx";
    template <class V>
    void Describe(V& v) {
        v("type", type);
    }

  private:
    void OnParticlesStopped();

    platform::SubscriptionSlot stopped_;
};

}  // namespace salon::rules
