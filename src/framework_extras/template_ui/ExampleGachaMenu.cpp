#include "framework_extras/template_ui/ExampleGachaMenu.h"

#include "core/ui/UIAnimations.h"
#include "platform/objects/World.h"
#include "platform/ui/CanvasGroup.h"

namespace framework_extras::template_ui {

using core::ui::UIAnimations;
using data::records::gacha::GachaType;

void ExampleGachaMenu::InitializeInternal() {
    _creationFunctions[GachaType::RESOURCES] = [this](const Prize& prize) { CreateIconGachaView(prize); };
    _creationFunctions[GachaType::CHARACTERS] = [this](const Prize& prize) {
        CreateCharacterGachaView(prize);
    };
    _iconsCreated.clear();
    SetCameraActive(false);
}

void ExampleGachaMenu::AssociatePrizes(const std::vector<Prize>& prizes) {
    for (const auto& prize : prizes) {
        const auto found = _creationFunctions.find(prize.Type());
        if (found != _creationFunctions.end()) found->second(prize);
    }
}

void ExampleGachaMenu::CreateIconGachaView(const Prize& prize) {
    auto* world = GetWorld();
    const auto original = _iconGachaView.Get();
    if (!world || !original) return;
    const auto view =
        world->Instantiate(*original, _iconsGrid ? _iconsGrid->gameObject() : gameObject()).Get();
    if (!view) return;
    view->gameObject()->SetActive(true);
    view->Setup(prize);
    _iconsCreated.push_back(view->gameObject());
}

void ExampleGachaMenu::CreateCharacterGachaView(const Prize& prize) {
    auto* world = GetWorld();
    const auto original = _characterGachaView.Get();
    if (!world || !original) return;
    const auto view =
        world->Instantiate(*original, _characterPlaceHolder ? _characterPlaceHolder : gameObject()).Get();
    if (!view) return;
    view->gameObject()->SetActive(true);
    view->Setup(prize);
    // The last character made is the one remembered; every one made goes when the menu hides.
    _createdCharacter = view->gameObject();
    _charactersCreated.push_back(_createdCharacter);
}

void ExampleGachaMenu::SetCameraActive(bool active) {
    if (const auto camera = _previewCamera.Get()) {
        if (const auto object = camera->gameObject().Get()) object->SetActive(active);
    }
}

void ExampleGachaMenu::PreShow() { SetCameraActive(true); }

platform::tween::SequencePtr ExampleGachaMenu::ShowInternal() {
    return UIAnimations::AppearVertical(_canvasGroup, -200, 0, 0.2f);
}

platform::tween::SequencePtr ExampleGachaMenu::HideInternal() {
    return UIAnimations::DisappearVertical(_canvasGroup, 0, -200, 0.2f);
}

void ExampleGachaMenu::PostHide() {
    SetCameraActive(false);
    DestroyViews();
}

void ExampleGachaMenu::DestroyViews() {
    auto* world = GetWorld();
    if (const auto holder = _characterPlaceHolder.Get()) {
        for (const auto& child : holder->children())
            child->SetParent(platform::Ref<platform::GameObject>(), false);
    }
    for (const auto& character : _charactersCreated) {
        if (const auto object = character.Get(); object && world) world->Destroy(*object);
    }
    _charactersCreated.clear();
    _createdCharacter.Reset();
    if (const auto grid = _iconsGrid.Get()) {
        for (const auto& child : grid->gameObject()->children())
            child->SetParent(platform::Ref<platform::GameObject>(), false);
    }
    for (const auto& icon : _iconsCreated) {
        if (const auto object = icon.Get(); object && world) world->Destroy(*object);
    }
    _iconsCreated.clear();
}

void ExampleGachaMenu::ShowInstantlyInternal() {
    if (const auto group = _canvasGroup.Get()) group->alpha = 1;
}

void ExampleGachaMenu::HideInstantlyInternal() {
    if (const auto group = _canvasGroup.Get()) group->alpha = 0;
}

}  // namespace framework_extras::template_ui
