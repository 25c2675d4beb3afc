#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/game/tutorials/TutorialSettings.h"
#include "salon/game/tutorials/pointers/ScreenPointer.h"

namespace salon::game::wiring {

// Binds the salon's tutorials, all single instances: the tutorial module, the two pointer services over
// the scene's pointers, the scene's settings component (each its own field, or the first in the scene), the
// analytics, the listener, the progress service, the gate and the controller factory; and joins the gate to
// the game root (its initialise and dispose steps, the TIME_FLOW lock on the clock).
class TutorialGameInstaller : public platform::Cloneable<TutorialGameInstaller>, public platform::Installer {
  public:
    platform::Ref<tutorials::ScreenPointer> screenPointer;
    platform::Ref<tutorials::WorldPointer> worldPointer;
    platform::Ref<tutorials::TutorialSettings> tutorialSettings;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "TutorialGameInstaller";
    template <class V>
    void Describe(V& v) {
        v("screenPointer", screenPointer);
        v("worldPointer", worldPointer);
        v("tutorialSettings", tutorialSettings);
    }
};

}  // namespace salon::game::wiring
