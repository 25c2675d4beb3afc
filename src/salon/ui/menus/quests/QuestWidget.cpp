/*
 * Shows one quest as icon, description, progress or claim button, and reward, and reports claim
 * clicks to the menu's listener. SetData does the filling: it keeps the quest's controller for the
 * later click and gets its texts from ProgressText and DescriptionText, the latter using ZoneName.
 * InitializeInternal and DisposeInternal bracket the click subscription and are run for each spawn
 * and despawn by the menu. Services may be null: texts then fall back to keys and plain numbers.
 */
#include "salon/ui/menus/quests/QuestWidget.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/assets/IAssetProvider.h"
#include "core/formatting/DoubleExtensions.h"
#include "modules/quests/QuestController.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/values/HtmlColor.h"
#include "salon/game/quests/VeskoQuestStaticModel.h"
#include "salon/rules/utilities/MoneyUtils.h"
#include "salon/rules/utilities/StringExtensions.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/quests/IQuestMenuEventsListener.h"

namespace salon::ui::menus::quests {

namespace {

constexpr const char* kQuestsSheet = "QUESTS";
constexpr const char* kZonesSheet = "ZONES";

std::string Text(const platform::Localization* localization, const std::string& key, const char* sheet) {
    return localization ? localization->Get(key, sheet) : key;
}

std::string Format(const platform::Localization* localization, const std::string& key, const char* sheet,
                   std::span<const std::string> args) {
    if (localization) return localization->Format(key, sheet, args);
    // The key itself serves as the format text here, so the arguments still go through the same
    // substitution.
    return platform::Localization::FormatText(key, args);
}

std::string Number(const platform::Localization* localization, double value) {
    if (localization) return core::DoubleExtensions::ToDotSeparated(*localization, value, "N0");
    // Rounds to the nearest whole number, halves away from zero, with no separators: 1234.5
    // becomes "1235".
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// A decimal number, or none when the text is not one.
std::optional<double> ReadNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end must be the end of the text:
    // "12" gives 12, while "12a" and "abc" give none. Leading spaces are accepted, trailing ones
    // are not.
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return value;
}

}  // namespace

// Takes over the scene references only. The services, the quest and the claim subscription are not
// copied, so a clone must be injected and initialised before use.
QuestWidget::QuestWidget(const QuestWidget& other)
    : Cloneable(other),
      progressIcon(other.progressIcon),
      description(other.description),
      rewardIcon(other.rewardIcon),
      rewardAmount(other.rewardAmount),
      counter(other.counter),
      counterLabel(other.counterLabel),
      claimButton(other.claimButton) {}

void QuestWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<core::assets::IAssetProvider>(),
                       container.TryResolve<IQuestMenuEventsListener>(),
                       container.TryResolve<platform::Localization>());
}

void QuestWidget::InjectDependencies(std::shared_ptr<core::assets::IAssetProvider> assets,
                                     std::shared_ptr<IQuestMenuEventsListener> listener,
                                     std::shared_ptr<const platform::Localization> localization) {
    assets_ = std::move(assets);
    listener_ = std::move(listener);
    localization_ = std::move(localization);
}

void QuestWidget::InitializeInternal() {
    if (const auto button = claimButton.Get()) {
        button->Initialize();
        // The callback captures a bare this, so it must not outlive the widget; DisposeInternal
        // ends the subscription.
        claimClick_ = button->onClick.AddListener([this] { OnClaimButtonClicked(); });
    }
}

void QuestWidget::DisposeInternal() {
    claimClick_.Unsubscribe();
    if (const auto button = claimButton.Get()) button->Dispose();
}

void QuestWidget::OnClaimButtonClicked() {
    // A click before SetData, or after it was given no controller, is ignored.
    if (!questController_) return;
    if (listener_) listener_->OnClaimQuestButtonClicked(questController_);
}

// Either argument may be null. A pooled widget still carries the previous quest's look, so the
// texts, icons and visibility are set again even when there is no data for them.
void QuestWidget::SetData(std::shared_ptr<const game::VeskoQuestStaticModel> definition,
                          std::shared_ptr<modules::quests::QuestController> controller) {
    questController_ = std::move(controller);
    const auto* localization = localization_.get();

    // A missing controller counts as completed for the icon only; the claim button below needs a
    // model as well.
    const bool completed = !questController_ || questController_->IsCompleted();
    framework::ShowSprite(assets_.get(), progressIcon.Get(),
                          completed ? COMPLETE_QUEST_ICON : UNCOMPLETE_QUEST_ICON);

    const auto model = questController_ ? questController_->GetDynamicModel() : nullptr;
    // Decides between two exclusive views: the claim button when the model says completed,
    // otherwise the counter.
    const bool claimable = model && model->is_completed.Value();
    if (!claimable) {
        const auto& progress = model ? model->visual_progress : std::nullopt;
        // The label is written only while the counter is to be shown; in the claimable case its
        // old text stays hidden with the counter.
        if (const auto label = counterLabel.Get())
            label->text = progress && !progress->empty() ? ProgressText(localization, progress->front()) : "";
    }
    if (const auto object = counter.Get()) object->SetActive(!claimable);
    if (const auto button = claimButton.Get()) button->gameObject()->SetActive(claimable);

    if (const auto label = description.Get())
        label->text = definition ? DescriptionText(localization, *definition) : "";

    const bool hasReward = definition && definition->reward_amount && !definition->reward_amount->empty();
    // Only the first resource is compared. Anything else, including a missing definition or an
    // empty list, gets the money icon and colour.
    const bool gems = definition && definition->reward_resource && !definition->reward_resource->empty() &&
                      definition->reward_resource->front() == GEMS_RESOURCE_ID;
    if (const auto label = rewardAmount.Get()) {
        const double amount = hasReward ? definition->reward_amount->front() : 0;
        // Without localization the fraction is cut off, not rounded: 99.9 shows as "+99". A quest
        // without a reward amount shows 0 in either form.
        label->text = localization ? rules::MoneyUtils::ToReadableMoneyDelta(*localization, amount)
                                   : "+" + std::to_string(static_cast<long long>(amount));
        // The label's present colour is the fallback passed along with the chosen colour text.
        label->color = platform::HtmlColorOr(gems ? GEMS_COLOR : MONEY_COLOR, label->color);
    }
    framework::ShowSprite(assets_.get(), rewardIcon.Get(), gems ? GEMS_ICON : MONEY_ICON);
}

std::string QuestWidget::ProgressText(const platform::Localization* localization,
                                      const std::string& visualProgress) {
    const auto slash = visualProgress.find('/');
    // With no slash this reads the whole text, and target below is none. For "3/10" done is 3 and
    // target is 10.
    const auto done = ReadNumber(visualProgress.substr(0, slash));
    const auto target =
        slash == std::string::npos ? std::nullopt : ReadNumber(visualProgress.substr(slash + 1));
    // Text of any other form is shown as it came: "3/" has no target, and "3/10/2" fails because
    // "10/2" is not a number.
    if (!done || !target) {
        platform::Log::Warning("#UI# Quest progress \"" + visualProgress + "\" is not done/target");
        return visualProgress;
    }
    // Only the done part is wrapped in the colour marks; the slash and the target keep the label's
    // own colour.
    return PROGRESS_COLOR_OPEN + Number(localization, *done) + PROGRESS_COLOR_CLOSE + "/" +
           Number(localization, *target);
}

std::string QuestWidget::ZoneName(const platform::Localization* localization, const std::string& id) {
    const auto underscore = id.rfind('_');
    const int number = rules::StringExtensions::LastWordToNumber(id, '_');
    // An id without an underscore, or with a negative result for its last word, is looked up
    // whole. Otherwise the part before the last underscore is the key and the number its argument:
    // "zone_12" read as 12 gives key "zone" with "12".
    if (underscore == std::string::npos || number < 0) return Text(localization, id, kZonesSheet);
    const std::array<std::string, 1> args{std::to_string(number)};
    return Format(localization, id.substr(0, underscore), kZonesSheet, args);
}

std::string QuestWidget::DescriptionText(const platform::Localization* localization,
                                         const game::VeskoQuestStaticModel& definition) {
    // The goal is the first argument of the text, so without one the description stays empty.
    if (!definition.goal_value || definition.goal_value->empty()) return {};
    const std::string key = definition.description.value_or("");
    std::vector<std::string> args{std::to_string(definition.goal_value->front())};
    const auto& fields = definition.format_fields;
    const std::size_t count = fields ? fields->size() : 0;
    // One field gives the arguments goal and zone; two give goal, zone and the second field's
    // text. With no fields, or three and more, only the goal is passed. The order matters, because
    // the text refers to its arguments by position.
    if (count == 1 || count == 2) args.push_back(ZoneName(localization, (*fields)[0]));
    if (count == 2) args.push_back(Text(localization, (*fields)[1], kZonesSheet));
    return Format(localization, key, kQuestsSheet, args);
}

}  // namespace salon::ui::menus::quests
