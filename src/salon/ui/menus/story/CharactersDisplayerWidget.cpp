/*
 * Rebuilds the list of character elements from a pool and keeps track of the selected one.
 * Injection has to come before initialisation, which hands the container to the pool, and Refresh
 * does nothing until that pool exists. A tap does not select directly: it goes to the listener,
 * which is expected to call back into SelectCharacter, so the rest of the menu can follow the same
 * selection.
 */
#include "salon/ui/menus/story/CharactersDisplayerWidget.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/stories/Secondary/IStoryCharactersStaticModelsService.h"
#include "salon/ui/menus/story/StoryMenuController.h"

namespace salon::ui::menus::story {

void CharactersDisplayerWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.handle(),
                   container.TryResolve<rules::Secondary::IStoryCharactersStaticModelsService>(),
                   container.TryResolve<StoryMenuController>());
}

void CharactersDisplayerWidget::InjectServices(
    platform::ContainerHandle container,
    std::shared_ptr<rules::Secondary::IStoryCharactersStaticModelsService> staticModels,
    std::weak_ptr<IStoryMenuEventsListener> listener) {
    container_ = std::move(container);
    staticModels_ = std::move(staticModels);
    listener_ = std::move(listener);
}

void CharactersDisplayerWidget::InitializeInternal() {
    pool_ = std::make_shared<core::pools::InternalPool<CharacterElementWidget>>(
        characterElementWidgetBlueprint, characterElementsParent, kPoolSize, container_);
    elements_.clear();
}

void CharactersDisplayerWidget::DisposeInternal() {
    for (const auto& element : elements_)
        if (const auto live = element.Get()) live->Dispose();
    elements_.clear();
    selected_ = {};
}

void CharactersDisplayerWidget::Refresh() {
    if (!pool_) return;
    for (const auto& element : elements_) pool_->Despawn(element);
    elements_.clear();
    // The old selection's look goes with it: its element may come back at another place.
    if (const auto selected = selected_.Get()) selected->SetAsSelected(false);
    selected_ = {};
    const auto parent = characterElementsParent.Get();
    if (staticModels_) {
        for (auto& record : staticModels_->GetStaticModels()) {
            // Skipped records take no element, so an index into the list is not an index into the
            // static models.
            if (!record || !record->isVisible) continue;
            const auto element = pool_->Spawn();
            const auto live = element.Get();
            if (!live) continue;
            live->gameObject()->SetActive(true);
            if (parent) live->gameObject()->SetParent(parent, false);
            // Initialize comes before SetClickHandler because initialising a reused element clears
            // its button's listeners.
            live->Initialize(record);
            // The weak listener and the element reference are resolved at tap time, so a tap after
            // either is gone does nothing.
            live->SetClickHandler([listener = listener_, element] {
                const auto events = listener.lock();
                if (const auto tapped = element.Get(); events && tapped) events->OnCharacterSelected(*tapped);
            });
            elements_.push_back(element);
        }
    }
    // Selecting also marks an unlocked first character as seen, on every refresh. An empty list
    // leaves no selection.
    SelectCharacter(0);
}

void CharactersDisplayerWidget::SelectCharacter(CharacterElementWidget& element) {
    // The old element is reset first, so choosing the already selected one again still ends with
    // the selected look.
    if (const auto selected = selected_.Get()) selected->SetAsSelected(false);
    selected_ = platform::RefTo<CharacterElementWidget>(element);
    element.SetAsSelected(true);
}

void CharactersDisplayerWidget::SelectCharacter(int index) {
    // With three elements, 0 to 2 are accepted while -1 and 3 leave the selection as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) return;
    if (const auto element = elements_[static_cast<std::size_t>(index)].Get()) SelectCharacter(*element);
}

}  // namespace salon::ui::menus::story
