/*
 * Picks a prop person's visual from its record, or from the story system's current love interest.
 */
#include "salon/rules/stories/PropPeopleController.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/LoveInterestExtensions.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

void PropPeopleController::Inject(platform::DiContainer& container) {
    VeskoPeopleController::Inject(container);
    // A container without a story system leaves any earlier assigned one in place.
    if (auto stories = container.TryResolve<IStorySystem>()) storySystem = std::move(stories);
}

std::string PropPeopleController::GetVisualSuffix() {
    const auto& record = veskoModel().staticModel;
    if (!record) return {};
    // A substring match: any id containing LOVE_INTEREST qualifies.
    if (record->id.find(LOVE_INTEREST_ID) != std::string::npos && storySystem) {
        const auto chosen = LoveInterestExtensions::ToLoveInterest(storySystem->LoveInterest());
        if (chosen != eLoveInterest::NONE) {
            for (const auto& [member, name] : JsonEnumNames(eLoveInterest{})) {
                // The visual is the member's name in lower case; NONE falls through to the
                // record's own.
                if (member == chosen) return StringExtensions::ToStringLower(name);
            }
        }
    }
    return record->visualName;
}

}  // namespace salon::rules
