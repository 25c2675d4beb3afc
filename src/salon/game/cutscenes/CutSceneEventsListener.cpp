#include "salon/game/cutscenes/CutSceneEventsListener.h"

#include "core/debug/Debug.h"
#include "data/save/ISaveService.h"
#include "modules/camera/CameraService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/camera/SceneCamera.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/cutscenes/IActorsDespawner.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/input/IInputService.h"
#include "salon/rules/stories/IStorySystem.h"

namespace salon::game::cutscenes {

city::VeskoCityView* CutSceneEventsListener::CityView() const { return cityView_.Get(); }

void CutSceneEventsListener::OnCutSceneStartedPlaying(const std::string& cutSceneId) {
    SetUp();
    cutscenePlaying_ = cutSceneId;
}

void CutSceneEventsListener::SetUp() {
    if (!cityView_ && ports_.city) {
        if (const auto current = ports_.city->CurrentLoadedCity())
            cityView_ =
                platform::Ref<city::VeskoCityView>(dynamic_cast<city::VeskoCityView*>(current->View().Get()));
    }
    if (const auto game = ports_.gameSystem.Lock()) {
        game->PauseGameplay();
        game->ResumeCutscene();
    }
    if (ports_.camera) ports_.camera->Lock();
    if (ports_.input) ports_.input->LockInput(DIALOG_BACKGROUND_BUTTON);
    if (ports_.time) gameplayTime_ = ports_.time->GameTime();
    gameplayZoomFactor_.reset();
    if (const auto* service = dynamic_cast<modules::camera::CameraService*>(ports_.camera.get()))
        gameplayZoomFactor_ = service->ZoomFactor();
    if (auto* view = CityView()) {
        const auto* mask = view->shopClosedMask.Get();
        maskState_ = mask && mask->activeSelf();
        view->SetCityMasksStatus(false);
    }
    if (auto* screens = ports_.screens ? ports_.screens() : nullptr) {
        screens->HideAllMenus();
        screens->HideMainMenu();
        screens->HideHeader();
    }
    SetLayer(CUTSCENE_LAYER, true);
    SetLayer(GAMEPLAY_LAYER, false);
}

void CutSceneEventsListener::OnCutSceneFinished(const std::string& cutSceneId) {
    const auto stories = ports_.stories ? ports_.stories() : nullptr;
    const auto playing = cutscenePlaying_.value_or(std::string());
    const auto story = stories ? stories->FindFirst([&playing](const rules::StoryController& candidate) {
        return candidate.StaticModel().cutsceneId == playing;
    })
                               : nullptr;
    if (story) {
        story->Finish();
        TearDown();
        cutscenePlaying_.reset();
        const auto game = ports_.gameSystem.Lock();
        const bool cutsceneAgain = game && game->IsCutsceneRunning;
        if (!cutsceneAgain && ports_.saveService) ports_.saveService->Save({});
    } else {
        core::Debug::Log("#CUTSCENES# Cutscene " + cutSceneId + " has no story associated.");
        TearDown();
        cutscenePlaying_.reset();
    }
    // The chapter is recognised by the cut-scene's id or by its story's, should game data name them apart.
    const bool reviewChapter = cutSceneId == CUTSCENE_REVIEW_TRIGGER ||
                               (story && story->StaticModel().id == CUTSCENE_REVIEW_TRIGGER);
    if (reviewChapter) {
        if (auto* screens = ports_.screens ? ports_.screens() : nullptr) screens->AskForReview();
    }
}

void CutSceneEventsListener::TearDown() {
    if (const auto game = ports_.gameSystem.Lock()) {
        game->ResumeGameplay();
        game->PauseCutscene();
    }
    if (ports_.camera) ports_.camera->Unlock();
    if (ports_.input) ports_.input->UnlockInput();
    if (ports_.time) ports_.time->SetGameTime(gameplayTime_);
    if (auto* service = dynamic_cast<modules::camera::CameraService*>(ports_.camera.get());
        service && gameplayZoomFactor_)
        service->SetZoomFactor(*gameplayZoomFactor_);
    if (auto* view = CityView()) view->SetCityMasksStatus(maskState_);
    if (auto* screens = ports_.screens ? ports_.screens() : nullptr) {
        screens->ShowMainMenu();
        screens->ShowHeader();
    }
    SetLayer(CUTSCENE_LAYER, false);
    SetLayer(GAMEPLAY_LAYER, true);
    if (auto* actors = ports_.actors ? ports_.actors() : nullptr) actors->DespawnAll();
}

void CutSceneEventsListener::SetLayer(const char* layerName, bool shown) const {
    auto* camera = ports_.sceneCamera.Get();
    if (!camera || !ports_.physics) return;
    const int layer = ports_.physics->layers().NameToLayer(layerName);
    if (shown)
        camera->ShowLayer(layer);
    else
        camera->HideLayer(layer);
}

}  // namespace salon::game::cutscenes
