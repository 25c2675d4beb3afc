/*
 * Drives a card's level-up display from two tween sequences built side by side, one for the text
 * labels and one for the hearts row. Refresh stores the employee and both levels, gathers the
 * bonuses, draws everything at the earlier level and then queues one swell, change and settle step
 * per level gained. The sequences share no state but use the same step length, which is what keeps
 * numbers and hearts in time. Callbacks inside them run later, so they hold references that are
 * checked again when they fire. StopSequences must run before new sequences are stored and before
 * the hearts widget is disposed.
 */
#include "salon/ui/menus/gacha/GachaCardInfoWidget.h"

#include <vector>

#include "core/audio/ISoundService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/root/VeskoSounds.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"

namespace salon::ui::menus::gacha {

namespace {

using platform::tween::Ease;

constexpr const char* kCharactersSheet = "CHARACTERS";

// A label that is unset or already gone is skipped, so callers need no check of their own.
void SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (const auto live = label.Get()) live->text = text;
}

// Gives null for a missing label; AppendScales and ResetScale both accept that null.
platform::GameObject* ObjectOf(const platform::Ref<platform::ui::Text>& label) {
    const auto live = label.Get();
    return live ? live->gameObject().Get() : nullptr;
}

// The objects scale together: the first tween is appended, the others joined to it; with none the step
// still takes its time, so the labels keep pace with the hearts.
void AppendScales(platform::tween::TweenManager& tweens, platform::tween::Sequence& sequence,
                  const std::vector<platform::GameObject*>& objects, float scale, Ease ease) {
    // Tracks whether anything has been appended yet, not the position in the list: for {null, A,
    // B}, A is appended and B joined to it.
    bool first = true;
    for (auto* object : objects) {
        if (!object) continue;
        auto tween = platform::tween::TweenScale(tweens, *object, {scale, scale, scale},
                                                 GachaCardInfoWidget::ANIM_DURATION);
        tween->SetEase(ease);
        if (first)
            sequence.Append(tween);
        else
            sequence.Join(tween);
        first = false;
    }
    if (first) sequence.AppendInterval(GachaCardInfoWidget::ANIM_DURATION);
}

void ResetScale(platform::GameObject* object) {
    if (object) object->transform().SetLocalScale({1, 1, 1});
}

}  // namespace

// A service that cannot be resolved stays null, and the methods below fall back: no sound, no
// bonuses, or the bare key as text.
void GachaCardInfoWidget::Inject(platform::DiContainer& container) {
    tweens_.Inject(container);
    InjectServices({.stories = container.TryResolve<rules::IStorySystem>(),
                    .sounds = container.TryResolve<core::audio::ISoundService>(),
                    .gameData = container.TryResolve<game::VeskoGameStaticModel>(),
                    .bonuses = container.TryResolve<rules::EmployeesBonusService>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

void GachaCardInfoWidget::InitializeInternal() {
    if (const auto hearts = heartsDisplayerWidget.Get()) hearts->Initialize();
}

// The hearts sequence calls Refresh on the hearts widget, so it is killed before that widget is
// disposed.
void GachaCardInfoWidget::DisposeInternal() {
    StopSequences();
    if (const auto hearts = heartsDisplayerWidget.Get()) hearts->Dispose();
}

// Without localization the key itself is returned, so the label shows the key instead of staying
// blank.
std::string GachaCardInfoWidget::Text(std::string_view key, std::string_view sheet) const {
    return services_.localization ? services_.localization->Get(key, sheet) : std::string(key);
}

bool GachaCardInfoWidget::IsMainCharacter() const { return employee_ && employee_->id == MAIN_CHARACTER_ID; }

// Looks for one story of this employee that is not played yet. With no story system or no employee
// the answer is false, which lets the extra bonus row show.
bool GachaCardInfoWidget::HasUnplayedStory() const {
    if (!services_.stories || !employee_) return false;
    const std::string& id = employee_->id;
    return services_.stories->FindFirst([&id](const rules::StoryController& story) {
        return story.StaticModel().employee == id && !story.IsPlayed();
    }) != nullptr;
}

void GachaCardInfoWidget::Refresh(std::shared_ptr<const rules::VeskoPeopleStaticModel> employeeStaticModel,
                                  int previousLevel, int currentLevel) {
    employee_ = std::move(employeeStaticModel);
    previousLevel_ = previousLevel;
    currentLevel_ = currentLevel;
    // Runs before the null check, so a null employee also ends the previous card's animation; the
    // labels then keep what they showed.
    StopSequences();
    if (!employee_) return;
    // Collected before the first SetStatsInfo call, which reads employeeBonuses_, and then reused
    // for each level step of this card.
    employeeBonuses_ = services_.gameData ? staff::EmployeeBonusLookup::Collect(
                                                *services_.gameData, employee_->id, IsMainCharacter())
                                          : staff::EmployeeBonusLookup::Bonuses{};

    // A card shown after one closed mid-step starts from rest.
    for (const auto& label : {levelValue, regularStatValue, extraStatValue}) ResetScale(ObjectOf(label));
    SetText(nameLabel, Text(employee_->NameKey(), kCharactersSheet));
    // Level and bonuses are drawn at the starting level first; the sequences only change them from
    // the next level on.
    SetLevelText(previousLevel_);
    SetStatsInfo(previousLevel_);
    PlayLabelsAnimation();

    if (const auto hearts = heartsDisplayerWidget.Get()) {
        ResetScale(hearts->gameObject().Get());
        // The row is brought to the starting level before IsMaxLevel is asked, so the choice below
        // depends on the level before the pack.
        hearts->Refresh(previousLevel_);
        // Chosen once for the card: a row already full stays the single max-level heart while it levels.
        const bool maxLevel = hearts->IsMaxLevel();
        hearts->gameObject()->SetActive(!maxLevel);
        if (const auto heart = maxLevelHeart.Get()) heart->SetActive(maxLevel);
    }
    PlayHeartsAnimation();
}

void GachaCardInfoWidget::PostHide() { StopSequences(); }

// Killing comes before the reset because dropping this pointer is not what ends a sequence.
// Calling it again is harmless, since empty pointers are skipped.
void GachaCardInfoWidget::StopSequences() {
    for (auto* sequence : {&labelsSequence_, &heartsSequence_}) {
        if (*sequence) (*sequence)->Kill();
        sequence->reset();
    }
}

void GachaCardInfoWidget::SetLevelText(int level) { SetText(levelValue, std::to_string(level)); }

void GachaCardInfoWidget::PlayLabelsAnimation() {
    auto* tweens = tweens_.Get(*this);
    // With no level gained no sequence is made, and the card stays at previousLevel_ as Refresh
    // drew it.
    if (!tweens || currentLevel_ <= previousLevel_) return;
    const std::vector<platform::GameObject*> values{ObjectOf(levelValue), ObjectOf(regularStatValue),
                                                    ObjectOf(extraStatValue)};
    auto sequence = tweens->CreateSequence();
    const auto self = platform::RefTo<GachaCardInfoWidget>(*this);
    // Going from 3 to 5 makes two steps, for levels 4 and 5. Each takes 0.5 s to swell and 0.5 s
    // to settle, so the text changes at 0.5 s and 1.5 s and the whole run lasts 2 s.
    for (int level = previousLevel_ + 1; level <= currentLevel_; ++level) {
        AppendScales(*tweens, *sequence, values, kLabelsScale, Ease::InBack);
        // The level is captured by value because the loop has ended by the time this runs. The
        // widget is captured as a reference and looked up again, as it may be gone by then.
        sequence->AppendCallback([self, level] {
            const auto widget = self.Get();
            if (!widget) return;
            widget->SetLevelText(level);
            if (widget->services_.sounds)
                widget->services_.sounds->PlaySound(game::root::VeskoSounds::CARD_LEVEL_UP);
            widget->SetStatsInfo(level);
        });
        // Brings the labels back to normal size, so the next step swells from 1 again.
        AppendScales(*tweens, *sequence, values, 1, Ease::OutBack);
    }
    labelsSequence_ = std::move(sequence);
}

void GachaCardInfoWidget::PlayHeartsAnimation() {
    auto* tweens = tweens_.Get(*this);
    // A copy of the reference, not a raw pointer, goes into the callbacks, so they can test
    // whether the hearts widget still exists.
    const auto hearts = heartsDisplayerWidget;
    auto* row = hearts.Get() ? hearts->gameObject().Get() : nullptr;
    if (!tweens || !row || currentLevel_ <= previousLevel_) return;
    auto sequence = tweens->CreateSequence();
    for (int level = previousLevel_ + 1; level <= currentLevel_; ++level) {
        // The row was checked above, so its scale tween is appended each time. Two halves of
        // ANIM_DURATION per level match the label steps, and the hearts change at the same moment
        // as the number.
        AppendScales(*tweens, *sequence, {row}, kHeartsScale, Ease::InBack);
        sequence->AppendCallback([hearts, level] {
            if (const auto live = hearts.Get()) live->Refresh(level);
        });
        AppendScales(*tweens, *sequence, {row}, 1, Ease::OutBack);
    }
    heartsSequence_ = std::move(sequence);
}

// Fills both bonus rows for one level. The main character gets two basic bonuses, looked up with 0
// and 1; others get basic bonus 0 and, once no story of theirs is unplayed, story bonus 0.
void GachaCardInfoWidget::SetStatsInfo(int employeeLevel) {
    if (!employee_) return;
    const bool mainCharacter = IsMainCharacter();
    SetStatValues(regularStatLabel, regularStatValue,
                  staff::EmployeeBonusLookup::Find(employeeBonuses_, employee_->basicBonuses, 0),
                  employeeLevel);
    const bool extraShown = mainCharacter || !HasUnplayedStory();
    // Label and value are switched together, and back on as well as off, because the same widget
    // shows one card after another.
    for (const auto& label : {extraStatLabel, extraStatValue})
        if (auto* object = ObjectOf(label)) object->SetActive(extraShown);
    if (!extraShown) return;
    const auto extra =
        mainCharacter ? staff::EmployeeBonusLookup::Find(employeeBonuses_, employee_->basicBonuses, 1)
                      : staff::EmployeeBonusLookup::Find(employeeBonuses_, employee_->storyMaxedBonuses, 0);
    SetStatValues(extraStatLabel, extraStatValue, extra, employeeLevel);
}

// Hands SetRow a function that works out the percentage for the level passed in, so each step can
// show a new value for the same bonus. Without the bonus service the percentage is 0.
void GachaCardInfoWidget::SetStatValues(const platform::Ref<platform::ui::Text>& label,
                                        const platform::Ref<platform::ui::Text>& value,
                                        const staff::EmployeeBonusLookup::Bonus& bonus,
                                        int employeeLevel) const {
    staff::EmployeeBonusLookup::SetRow(
        label.Get(), value.Get(), bonus,
        [this, employeeLevel](const rules::VeskoBonusStaticModel& record) {
            // The card's own level counts here, not the main character's factor.
            return services_.bonuses
                       ? services_.bonuses->CalculateBonusPercentage(record, employeeLevel, false)
                       : 0.0f;
        },
        services_.localization.get());
}

}  // namespace salon::ui::menus::gacha
