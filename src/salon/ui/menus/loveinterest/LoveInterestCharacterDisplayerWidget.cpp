/*
 * Turns the character records into a row of pooled candidate elements and keeps track of the
 * outlined one. Injection has to come before initialization, because the pool is built with the
 * injected container, and Refresh() does nothing until that pool exists. Each rebuild returns the
 * old elements, spawns one for every record that passes the candidate test, and then redraws them.
 * Selection is separate: SelectCharacter() only moves the outline, and a rebuild does not touch
 * it.
 */
#include "salon/ui/menus/loveinterest/LoveInterestCharacterDisplayerWidget.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/stories/Secondary/IStoryCharactersStaticModelsService.h"
#include "salon/rules/stories/StoryCharactersService.h"

namespace salon::ui::menus::loveinterest {

void LoveInterestCharacterDisplayerWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.handle(),
                   container.TryResolve<rules::Secondary::IStoryCharactersStaticModelsService>(),
                   container.TryResolve<rules::StoryCharactersService>());
}

void LoveInterestCharacterDisplayerWidget::InjectServices(
    platform::ContainerHandle container,
    std::shared_ptr<rules::Secondary::IStoryCharactersStaticModelsService> staticModels,
    std::shared_ptr<rules::StoryCharactersService> characters) {
    container_ = std::move(container);
    staticModels_ = std::move(staticModels);
    characters_ = std::move(characters);
}

void LoveInterestCharacterDisplayerWidget::InitializeInternal() {
    pool_ = std::make_shared<core::pools::InternalPool<LoveInterestCharacterWidget>>(
        loveInterestCharacterWidgetBlueprint, loveInterestCharactersParent, kPoolSize, container_);
    elements_.clear();
}

void LoveInterestCharacterDisplayerWidget::DisposeInternal() {
    for (const auto& element : elements_)
        if (const auto live = element.Get()) live->Dispose();
    elements_.clear();
    // With the selection cleared, SelectedCharacter() returns null after disposal instead of an
    // element of the old pool.
    selected_ = {};
    if (pool_) pool_->Dispose();
    pool_.reset();
}

void LoveInterestCharacterDisplayerWidget::Refresh() {
    if (!pool_) return;
    // The pool hands out its first free element, so the same elements come back in the same order and the
    // selection stays where it was.
    for (const auto& element : elements_) pool_->Despawn(element);
    elements_.clear();
    const auto parent = loveInterestCharactersParent.Get();
    // If either service is missing the list ends up empty, but the scroll state and the layout
    // below are still updated.
    if (staticModels_ && characters_) {
        for (auto& record : staticModels_->GetStaticModels()) {
            if (!record || !characters_->IsLoveInterestCharacterCandidate(record->id)) continue;
            const auto element = pool_->Spawn();
            const auto live = element.Get();
            if (!live) continue;
            live->gameObject()->SetActive(true);
            if (parent) live->gameObject()->SetParent(parent, false);
            // The record must be in place before the Refresh() loop below, since the element
            // builds its icon name from the record's id.
            live->StoryCharacterModel = record;
            live->Initialize();
            elements_.push_back(element);
        }
    }
    for (const auto& element : elements_)
        if (const auto live = element.Get()) live->Refresh();
    // Four candidates give 4 > 4, so scrolling is off; a fifth turns it on.
    if (const auto scroll = charactersScrollRect.Get())
        scroll->SetEnabled(elements_.size() > kVisibleCandidates);
    // Switched off and on again so that the layout is rebuilt around the new elements.
    if (const auto object = gameObject()) {
        object->SetActive(false);
        object->SetActive(true);
    }
}

void LoveInterestCharacterDisplayerWidget::SelectCharacter(LoveInterestCharacterWidget& element) {
    // The old outline goes off before the new one comes on, so choosing the selected element again
    // leaves it outlined.
    if (const auto selected = selected_.Get()) selected->SetOutline(false);
    selected_ = platform::RefTo<LoveInterestCharacterWidget>(element);
    element.SetOutline(true);
}

}  // namespace salon::ui::menus::loveinterest
