/*
 * Holds two installers, one for stories and one for their characters. Most of the work is the
 * story listener, whose ports come in two kinds: services fetched once while it is made, and
 * callbacks that search the container each time they are used. The second kind lets the listener
 * be made before the cut scenes, screens and tutorials are bound, and keeps its construction from
 * looping back to itself. The other bindings pass one or two found services to a constructor.
 */
#include "salon/game/wiring/StoryGameInstaller.h"

#include <memory>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/save/ISaveService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/stories/StoryEventsListener.h"
#include "salon/game/stories/StoryStaticModelsService.h"
#include "salon/game/stories/VeskoStoryAnalyticsService.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/people/IPropPeopleSystem.h"

namespace salon::game {

namespace {
namespace rs = rules::Secondary;
using platform::DiContainer;

// A service bound by a later installer, or one that reaches this listener back: looked up at each call.
template <class T>
std::function<std::shared_ptr<T>()> Later(DiContainer& c) {
    // The lambda owns a copy of the handle and no service, so the listener does not keep the
    // target alive through it. The result is null when the container or the binding is absent, and
    // has to be tested on each call.
    return [handle = c.handle()]() -> std::shared_ptr<T> {
        const auto owner = handle.Get();
        return owner ? owner->TryResolve<T>() : nullptr;
    };
}
}  // namespace

void StoryGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<rs::IStoryStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StoryStaticModelsService>(c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    // One binding serves two types: the listener below asks for the concrete class, while other
    // code can ask for ILoveInterestAnalytics and reach the same instance.
    container.Bind<VeskoStoryAnalyticsService, stories::ILoveInterestAnalytics>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<VeskoStoryAnalyticsService>(
                c.TryResolve<core::analytics_events::IAnalyticsProvider>());
        })
        .AsSingle();
    container.Bind<rs::IStoryEventsListener>()
        .FromMethod([](DiContainer& c) {
            StoryEventsListener::Ports ports;
            ports.statistics = c.TryResolve<statistics::VeskoStatisticsService>();
            ports.saveService = c.TryResolve<data::save::ISaveService>();
            ports.gameSystem = c.TryResolve<root::GameSystem>();
            // Found through the binding made at the top of this method, so the listener reads the
            // same records as other users of the interface.
            ports.staticModels = c.TryResolve<rs::IStoryStaticModelsService>();
            ports.analytics = c.TryResolve<VeskoStoryAnalyticsService>();
            ports.localization = c.TryResolve<platform::Localization>();
            ports.cutScenes = Later<rules::ICutSceneSystem>(c);
            ports.gameplayEvents = Later<rules::IGameplayEventsListener>(c);
            ports.propPeople = Later<rules::IPropPeopleSystem>(c);
            // Later is not used here because the screens are reached through a reference and
            // handed out as a plain pointer. That pointer keeps nothing alive, so it should be
            // fetched again for each use and not stored.
            ports.screens = [handle = c.handle()]() -> cutscenes::ICutSceneScreens* {
                const auto owner = handle.Get();
                return owner ? owner->TryResolveRef<cutscenes::ICutSceneScreens>().Get() : nullptr;
            };
            // The gate is bound by the tutorial installer, after this one.
            const auto gate = Later<tutorials::VeskoTutorialsHelper>(c);
            // False has two meanings for the caller: no helper is bound yet, or the helper was
            // asked and started nothing.
            ports.tryStartAnyTutorial = [gate] {
                const auto helper = gate();
                return helper && helper->TryStartAnyTutorial();
            };
            // Shares the gate with the callback above but asks for one given tutorial, SIDE_STORY,
            // where the other lets the helper choose.
            ports.tryStartSideStoryTutorial = [gate] {
                const auto helper = gate();
                return helper && helper->TryStartTutorial(tutorials::eVeskoTutorial::SIDE_STORY);
            };
            return std::make_shared<StoryEventsListener>(std::move(ports));
        })
        .AsSingle();
}

void StoryCharacterGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<rs::IStoryCharactersStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StoryCharacterStaticModelsService>(c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    // Takes the statistics service rather than the static model, so it relies on the statistics
    // bindings being present when it is first resolved.
    container.Bind<rs::IStoryNewCharacterDiscoveredService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StoryNewCharacterDiscoveredService>(
                c.TryResolve<statistics::VeskoStatisticsService>());
        })
        .AsSingle();
}

}  // namespace salon::game
