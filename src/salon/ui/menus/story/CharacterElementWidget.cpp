/*
 * Drives one entry of the character list: it takes a record, picks sprites by its id and switches
 * between the unlocked and locked objects. Initialize stores the record, swaps the generic love
 * interest for the chosen one, then lets the base initialisation run SetUp. SetAsSelected later
 * changes colours and icon and reports an unlocked character as seen. Services have to be injected
 * before Initialize, because the substitution, the lock state and the sprites are all read through
 * them. Without the characters service the entry stays locked and shows no alert.
 */
#include "salon/ui/menus/story/CharacterElementWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/LoveInterestExtensions.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/story/CharacterSprites.h"

namespace salon::ui::menus::story {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (const auto live = object.Get()) live->SetActive(active);
}

}  // namespace

// Only the fields listed in Describe are copied. Record, services, click subscription and both
// flags start fresh, so a clone has to be injected and initialised on its own.
CharacterElementWidget::CharacterElementWidget(const CharacterElementWidget& other)
    : Cloneable(other),
      unlockedCharacter(other.unlockedCharacter),
      lockedCharacter(other.lockedCharacter),
      newCharacterAlertIcon(other.newCharacterAlertIcon),
      unlockedCharacterImage(other.unlockedCharacterImage),
      unlockedBackgroundImage(other.unlockedBackgroundImage),
      lockedCharacterImage(other.lockedCharacterImage),
      lockedBackgroundImage(other.lockedBackgroundImage),
      lockedCharacterNotFoundSprite(other.lockedCharacterNotFoundSprite),
      selectedColor(other.selectedColor),
      unlockedUnselectedColor(other.unlockedUnselectedColor),
      lockedUnselectedColor(other.lockedUnselectedColor),
      characterButton(other.characterButton) {}

void CharacterElementWidget::Inject(platform::DiContainer& container) {
    InjectServices({.characters = container.TryResolve<rules::StoryCharactersService>(),
                    .stories = container.TryResolve<rules::IStorySystem>(),
                    .assets = container.TryResolve<core::assets::IAssetProvider>()});
}

void CharacterElementWidget::Initialize(
    std::shared_ptr<const rules::StoryCharacterStaticModel> storyCharacterModel) {
    StoryCharacterModel = std::move(storyCharacterModel);
    // Has to precede the base call: SetUp reads the record's id for the icon and the lock state,
    // so a later swap would leave the generic entry's look.
    ApplyLoveInterest();
    BaseWidget::Initialize();
}

void CharacterElementWidget::ApplyLoveInterest() {
    const auto& characters = services_.characters;
    if (!StoryCharacterModel || StoryCharacterModel->id != LOVE_INTEREST_ID || !characters ||
        !characters->ProtagonistHasLoveInterest() || !services_.stories)
        return;
    const auto chosen = characters->GetLoveInterestCharacterModel(
        rules::LoveInterestExtensions::ToLoveInterest(services_.stories->LoveInterest()));
    // Without a record of the chosen candidate the generic entry stays.
    if (chosen) StoryCharacterModel = chosen;
}

void CharacterElementWidget::InitializeInternal() {
    if (const auto button = characterButton.Get()) button->Initialize();
    SetUp();
    // A pooled element is initialised again on every rebuild: the list's new hook must be its only one.
    if (wasInitialized_) {
        click_.Unsubscribe();
        if (const auto button = characterButton.Get()) button->onClick.RemoveAllListeners();
    }
    wasInitialized_ = true;
}

void CharacterElementWidget::DisposeInternal() {
    click_.Unsubscribe();
    if (const auto button = characterButton.Get()) button->Dispose();
}

// Call it after Initialize, since a repeated initialisation removes every listener of the button,
// this one included. Without a button the handler is dropped.
void CharacterElementWidget::SetClickHandler(std::function<void()> handler) {
    const auto button = characterButton.Get();
    if (!button) return;
    click_ = button->onClick.AddListener(std::move(handler));
}

std::string CharacterElementWidget::IconName() const {
    // An id of "MENTOR" gives "icon_mentor"; callers append LOCKED_SUFFIX to get
    // "icon_mentor_selected".
    return StoryCharacterModel ? ICON_PREFIX + LowerId(StoryCharacterModel->id) : std::string();
}

// A missing record or service counts as locked.
bool CharacterElementWidget::IsUnlocked() const {
    return StoryCharacterModel && services_.characters &&
           services_.characters->IsUnlocked(StoryCharacterModel->id);
}

void CharacterElementWidget::SetUp() {
    if (!StoryCharacterModel) return;
    auto* assets = services_.assets.get();
    framework::ShowSprite(assets, unlockedCharacterImage.Get(), IconName());
    // The locked picture uses the same "_selected" sprite that an unlocked character shows while
    // selected, so one asset serves both looks.
    ShowSpriteOr(assets, lockedCharacterImage.Get(), IconName() + LOCKED_SUFFIX,
                 lockedCharacterNotFoundSprite);
    const bool unlocked = IsUnlocked();
    SetActive(unlockedCharacter, unlocked);
    SetActive(lockedCharacter, !unlocked);
    RefreshAlertIcon();
}

void CharacterElementWidget::SetAsSelected(bool isSelected) {
    isSelected_ = isSelected;
    if (const auto background = unlockedBackgroundImage.Get())
        background->color = isSelected ? selectedColor : unlockedUnselectedColor;
    if (const auto background = lockedBackgroundImage.Get())
        background->color = isSelected ? selectedColor : lockedUnselectedColor;
    // The background colours need no record, but the icon, the seen mark and the badge do.
    if (!StoryCharacterModel) return;
    framework::ShowSprite(services_.assets.get(), unlockedCharacterImage.Get(),
                          isSelected ? IconName() + LOCKED_SUFFIX : IconName());
    // Marked before the badge refresh below, so that the refresh asks the service with the
    // character already seen.
    if (isSelected && IsUnlocked() && services_.characters)
        services_.characters->SetStoryCharacterAsChecked(*StoryCharacterModel, true);
    RefreshAlertIcon();
}

void CharacterElementWidget::RefreshAlertIcon() {
    SetActive(newCharacterAlertIcon,
              StoryCharacterModel && services_.characters &&
                  services_.characters->IsNewStoryCharacterAvailable(*StoryCharacterModel));
}

}  // namespace salon::ui::menus::story
