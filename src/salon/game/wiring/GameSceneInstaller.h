#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modules/camera/CameraBounds3d.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/game/select/SelectView.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"
#include "salon/rules/clients/ClientExpenseView.h"
#include "salon/rules/emotes/EmoteView.h"
#include "salon/rules/jobs/VeskoTimedJobView.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobView.h"

namespace salon::game::root {
class GameSystem;
}  // namespace salon::game::root

namespace salon::game::wiring {

// The scene references the feature installers are handed. Written class-wide by the game scene's installer
// before its feature installers run, so a later build of the scene overwrites them.
struct GameSceneInputs {
    platform::Ref<platform::GameObject> peoplePoolContainer;
    platform::Ref<platform::GameObject> expensesPoolContainer;
    platform::Ref<rules::ClientExpenseView> expenseViewBlueprint;
    platform::Ref<platform::GameObject> buildJobPoolContainer;
    platform::Ref<rules::VeskoZoneBuildJobView> buildJobViewBlueprint;
    platform::Ref<zones::VeskoZoneFlashOfferView> zoneFlashOfferViewBlueprint;
    platform::Ref<platform::GameObject> zoneFlashOfferViewContainer;
    platform::Ref<rules::VeskoTimedJobView> timedJobViewBlueprint;
    platform::Ref<select::SelectView> selectView;
    platform::Ref<platform::GameObject> emotesPoolContainer;
    platform::Ref<rules::EmoteView> emoteViewBlueprint;
    platform::Ref<platform::GameObject> poolsParent;
};

class GameSceneInstaller;

// One step of the game scene's wiring: a feature installer, or the blueprint-loader factory between two.
// A row without an installer is a feature that is not in this build: it is skipped.
struct SceneInstallerRow {
    std::string_view name;
    void (*install)(GameSceneInstaller& scene, platform::DiContainer& container) = nullptr;
    bool numbered = true;  // false for the factory between two installers
    [[nodiscard]] bool built() const { return install != nullptr; }
};

// The root installer of the game scene: binds the game root, the scene camera, the camera bounds and the
// walk engine, then runs the feature installers in their one fixed order.
class GameSceneInstaller : public platform::Cloneable<GameSceneInstaller>, public platform::Installer {
  public:
    platform::Ref<root::GameSystem> gameSystem_;
    platform::Ref<modules::camera::CameraBounds3d> cameraBounds3D_;
    GameSceneInputs inputs;

    void InstallBindings(platform::DiContainer& container) override;

    // The rows in their order.
    [[nodiscard]] static std::span<const SceneInstallerRow> Rows();
    // The names of the rows not in this build, as "scene installers: name".
    [[nodiscard]] static std::vector<std::string> NotBuiltEntries();
    // The inputs of the last build of the game scene.
    [[nodiscard]] static const GameSceneInputs& Inputs() { return inputs_; }
    // Called with each row's name as it runs.
    static inline std::function<void(std::string_view)> trace;
    // The seed of the scene's shared random source; none draws one from the device. Tests set it.
    static inline std::optional<std::uint32_t> randomSeed;

    static constexpr std::string_view kTypeName = "GameSceneInstaller";
    template <class V>
    void Describe(V& v) {
        v("_gameSystem", gameSystem_);
        v("_cameraBounds3D", cameraBounds3D_);
        v("_peoplePoolContainer", inputs.peoplePoolContainer);
        v("_expensesPoolContainer", inputs.expensesPoolContainer);
        v("_expenseViewBlueprint", inputs.expenseViewBlueprint);
        v("_buildJobPoolContainer", inputs.buildJobPoolContainer);
        v("_buildJobViewBlueprint", inputs.buildJobViewBlueprint);
        v("_zoneFlashOfferViewBlueprint", inputs.zoneFlashOfferViewBlueprint);
        v("_zoneFlashOfferViewContainer", inputs.zoneFlashOfferViewContainer);
        v("_timedJobViewBlueprint", inputs.timedJobViewBlueprint);
        v("_selectView", inputs.selectView);
        v("_emotesPoolContainer", inputs.emotesPoolContainer);
        v("_emoteViewBlueprint", inputs.emoteViewBlueprint);
        v("_poolsParent", inputs.poolsParent);
    }

  private:
    static inline GameSceneInputs inputs_;
};

}  // namespace salon::game::wiring
