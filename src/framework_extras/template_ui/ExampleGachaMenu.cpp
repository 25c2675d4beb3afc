/*
 * Builds the views of a gacha result and takes them down again when the menu hides. Initialisation
 * fills a table from prize type to creation function, AssociatePrizes looks each prize up there,
 * and the matching function copies a template view, sets it up and records its object. PostHide
 * runs DestroyViews, which destroys from those records, so a view that was not recorded would not
 * be destroyed. The preview camera is switched on in PreShow and off in PostHide.
 */
#include "framework_extras/template_ui/ExampleGachaMenu.h"

#include "core/ui/UIAnimations.h"
#include "platform/objects/World.h"
#include "platform/ui/CanvasGroup.h"

namespace framework_extras::template_ui {

using core::ui::UIAnimations;
using data::records::gacha::GachaType;

void ExampleGachaMenu::InitializeInternal() {
    // This must run before AssociatePrizes, since with an empty table every prize is skipped.
    // Assigning by key makes a second run replace the entries.
    creationFunctions_[GachaType::RESOURCES] = [this](const Prize& prize) { CreateIconGachaView(prize); };
    creationFunctions_[GachaType::CHARACTERS] = [this](const Prize& prize) {
        CreateCharacterGachaView(prize);
    };
    iconsCreated_.clear();
    SetCameraActive(false);
}

void ExampleGachaMenu::AssociatePrizes(const std::vector<Prize>& prizes) {
    for (const auto& prize : prizes) {
        const auto found = creationFunctions_.find(prize.Type());
        if (found != creationFunctions_.end()) found->second(prize);
    }
}

void ExampleGachaMenu::CreateIconGachaView(const Prize& prize) {
    auto* world = GetWorld();
    const auto original = iconGachaView_.Get();
    if (!world || !original) return;
    // Without a grid the copy goes under the menu's own object.
    const auto view =
        world->Instantiate(*original, iconsGrid_ ? iconsGrid_->gameObject() : gameObject()).Get();
    if (!view) return;
    // Activated before Setup, so the copy is switched on even if the template object is kept
    // inactive.
    view->gameObject()->SetActive(true);
    view->Setup(prize);
    iconsCreated_.push_back(view->gameObject());
}

void ExampleGachaMenu::CreateCharacterGachaView(const Prize& prize) {
    auto* world = GetWorld();
    const auto original = characterGachaView_.Get();
    if (!world || !original) return;
    const auto view =
        world->Instantiate(*original, characterPlaceHolder_ ? characterPlaceHolder_ : gameObject()).Get();
    if (!view) return;
    view->gameObject()->SetActive(true);
    view->Setup(prize);
    // The last character made is the one remembered; every one made goes when the menu hides.
    createdCharacter_ = view->gameObject();
    charactersCreated_.push_back(createdCharacter_);
}

void ExampleGachaMenu::SetCameraActive(bool active) {
    if (const auto camera = previewCamera_.Get()) {
        if (const auto object = camera->gameObject().Get()) object->SetActive(active);
    }
}

void ExampleGachaMenu::PreShow() { SetCameraActive(true); }

platform::tween::SequencePtr ExampleGachaMenu::ShowInternal() {
    // Moves from -200 to 0; HideInternal runs the same path backwards.
    return UIAnimations::AppearVertical(canvasGroup_, -200, 0, 0.2f);
}

platform::tween::SequencePtr ExampleGachaMenu::HideInternal() {
    return UIAnimations::DisappearVertical(canvasGroup_, 0, -200, 0.2f);
}

void ExampleGachaMenu::PostHide() {
    SetCameraActive(false);
    DestroyViews();
}

void ExampleGachaMenu::DestroyViews() {
    auto* world = GetWorld();
    // Every child is detached from the holder, whether this menu made it or not, but only the
    // recorded characters are destroyed below.
    if (const auto holder = characterPlaceHolder_.Get()) {
        for (const auto& child : holder->children())
            child->SetParent(platform::Ref<platform::GameObject>(), false);
    }
    for (const auto& character : charactersCreated_) {
        // A reference whose object is already gone is skipped; without a world nothing is
        // destroyed, yet the list is still emptied.
        if (const auto object = character.Get(); object && world) world->Destroy(*object);
    }
    charactersCreated_.clear();
    createdCharacter_.Reset();
    if (const auto grid = iconsGrid_.Get()) {
        for (const auto& child : grid->gameObject()->children())
            child->SetParent(platform::Ref<platform::GameObject>(), false);
    }
    for (const auto& icon : iconsCreated_) {
        if (const auto object = icon.Get(); object && world) world->Destroy(*object);
    }
    iconsCreated_.clear();
}

void ExampleGachaMenu::ShowInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 1;
}

void ExampleGachaMenu::HideInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 0;
}

}  // namespace framework_extras::template_ui
