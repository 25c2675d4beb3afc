#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/ParticleEffect.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

// The view of an employee: a salon person view with the effect its walking boost plays. Scene fields: those
// of the salon person view and "boostParticles".
class EmployeePeopleView : public platform::Cloneable<EmployeePeopleView, VeskoPeopleView> {
  public:
    static constexpr std::string_view kTypeName = "EmployeePeopleView";

    platform::Ref<platform::ui::ParticleEffect> boostParticles;

    template <class V>
    void Describe(V& v) {
        VeskoPeopleView::Describe(v);
        v("boostParticles", boostParticles);
    }

    [[nodiscard]] const platform::Ref<platform::ui::ParticleEffect>& BoostFx() const {
        return boostParticles;
    }
    void PlayBoostEffect() override {
        if (auto* particles = boostParticles.Get()) particles->Play();
    }
};

}  // namespace salon::rules
