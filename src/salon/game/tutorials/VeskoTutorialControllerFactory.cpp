/*
 * Turns a tutorial id into its concrete controller, ready for use. Create parses the id, builds
 * the matching class around the given view and then injects it, in that order, because the systems
 * can be filled in only once the object exists. An id that does not parse ends early with an error
 * log and null.
 */
#include "salon/game/tutorials/VeskoTutorialControllerFactory.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/game/tutorials/VeskoTutorialController.h"
#include "salon/game/tutorials/eVeskoTutorial.h"

namespace salon::game::tutorials {

namespace {

// Returns the base pointer so that each case can assign to the same variable.
template <class C>
std::shared_ptr<VeskoTutorialController> Make(
    std::shared_ptr<modules::tutorials::Secondary::ITutorialView> view) {
    return std::make_shared<C>(std::move(view));
}

}  // namespace

std::shared_ptr<modules::tutorials::TutorialController> VeskoTutorialControllerFactory::Create(
    platform::DiContainer& container, const std::string& id,
    std::shared_ptr<modules::tutorials::Secondary::ITutorialView> view) {
    const auto tutorial = ParseTutorial(id);
    if (!tutorial) {
        platform::Log::Error("#Tutorial# No tutorial controller for id " + id);
        return nullptr;
    }
    // Held as the game's base type so that the Inject call below reaches the version that also
    // resolves the game's systems.
    std::shared_ptr<VeskoTutorialController> controller;
    // Leaving out a default case lets compilers warn about an enum value that is not handled; such
    // a value would leave the controller null.
    switch (*tutorial) {
        case eVeskoTutorial::INTRO:
            controller = Make<Intro_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::STORY:
            controller = Make<Story_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::UPGRADE:
            controller = Make<Upgrade_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::GACHA:
            controller = Make<Gacha_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::ENERGY:
            controller = Make<Energy_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::STYLE:
            controller = Make<Style_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::MINIGAME:
            controller = Make<MiniGame_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::SIDE_STORY:
            controller = Make<SideStory_TutorialController>(std::move(view));
            break;
        case eVeskoTutorial::MARKETING:
            controller = Make<Marketing_TutorialController>(std::move(view));
            break;
    }
    if (controller) controller->Inject(container);
    return controller;
}

}  // namespace salon::game::tutorials
