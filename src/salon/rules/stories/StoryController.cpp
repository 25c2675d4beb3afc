/*
 * Decides when a story becomes playable and reports its unlock, start and end to the listener. The
 * story's type selects the service whose progress is compared with the record's thresholds. The
 * played flag lives in the shared model; Finish sets it, not Play, and both the unlock
 * announcement and the saved record read it.
 */
#include "salon/rules/stories/StoryController.h"

#include <utility>

#include "core/text/StringExtensions.h"

namespace salon::rules {

StoryType StoryStaticModel::Type() const { return core::StringExtensions::ToEnum(type, StoryType::Unknown); }

StorySaveModel::StorySaveModel(const StoryModel& model) : id(model.id()), played(model.played) {}

StoryController::StoryController(std::shared_ptr<StoryModel> model,
                                 std::shared_ptr<ICurrencyService> currencyService,
                                 std::shared_ptr<IEmployeesSystem> employeesSystem,
                                 std::shared_ptr<Secondary::IStoryEventsListener> eventsListener)
    : model_(std::move(model)),
      currencyService_(std::move(currencyService)),
      employeesSystem_(std::move(employeesSystem)),
      eventsListener_(std::move(eventsListener)) {}

bool StoryController::CanBePlayed() const {
    // Reaching the threshold exactly is enough: with resourceNeeded 50, a progress of 49 fails and
    // 50 passes. Without its service the progress reads as 0.
    const bool resourceReached = GetCurrentResource() >= StaticModel().resourceNeeded;
    const bool levelReached = GetCurrentLevel() >= StaticModel().levelNeeded;
    return resourceReached && levelReached;
}

int StoryController::GetCurrentResource() const {
    switch (StaticModel().Type()) {
        case StoryType::Side:
            return employeesSystem_ ? employeesSystem_->GetEmployeeClientsAttended(StaticModel().employee)
                                    : 0;
        case StoryType::Main:
            return currencyService_ ? currencyService_->ReputationAmount() : 0;
        case StoryType::Unknown:
            break;
    }
    return 0;
}

int StoryController::GetCurrentLevel() const {
    // A main story gets level 0 here, so CanBePlayed can hold for it only when its levelNeeded is
    // 0 or less.
    if (StaticModel().Type() != StoryType::Side || !employeesSystem_) return 0;
    return employeesSystem_->GetEmployeeLevel(StaticModel().employee);
}

void StoryController::TrySendUnlockedEnvent() {
    // No earlier announcement is remembered, so each call tells the listener again until the story
    // is played.
    if (!IsPlayed() && CanBePlayed() && eventsListener_) eventsListener_->OnStoryUnlocked(*this);
}

void StoryController::Play() {
    if (eventsListener_) eventsListener_->OnStoryStartPlay(*this);
}

void StoryController::Finish() {
    // The flag is set before the listener is told, so a listener that asks IsPlayed already sees
    // the story as played.
    model_->played = true;
    if (eventsListener_) eventsListener_->OnStoryFinishPlay(*this);
}

}  // namespace salon::rules
