#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "devtools/demos/walk/WalkTestUnitController.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

namespace modules::walk {
class UnitWalkSystem;
}

namespace devtools::demos::walk {

// Spawns and removes wandering walkers with the keyboard and drives the walk engine's frame cycle itself:
// A spawns, D removes the last, the space bar pauses or resumes the latest, 1, 2 and 3 set its speed.
class WalkDemoController : public platform::Cloneable<WalkDemoController> {
  public:
    // The walker template (its root carries a WalkTestUnitController) and where copies go.
    platform::Ref<platform::GameObject> unitBlueprint;
    platform::Ref<platform::GameObject> unitsContainer;

    WalkDemoController();
    // A copy has the settings and an engine of its own.
    WalkDemoController(const WalkDemoController& other);

    void SpawnCharacter();
    void DespawnCharacter();

    [[nodiscard]] const std::shared_ptr<modules::walk::UnitWalkSystem>& walkSystem() const {
        return walkSystem_;
    }
    [[nodiscard]] const std::vector<platform::Ref<WalkTestUnitController>>& unitsInScene() const {
        return unitsInScene_;
    }
    [[nodiscard]] const platform::Ref<WalkTestUnitController>& latest() const { return latest_; }

    static constexpr std::string_view kTypeName = "WalkDemoController";
    template <class V>
    void Describe(V& v) {
        v("unitBlueprint", unitBlueprint);
        v("unitsContainer", unitsContainer);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    std::shared_ptr<modules::walk::UnitWalkSystem> walkSystem_;
    std::vector<platform::Ref<WalkTestUnitController>> unitsInScene_;
    platform::Ref<WalkTestUnitController> latest_;
};

}  // namespace devtools::demos::walk
