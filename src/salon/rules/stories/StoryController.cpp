#include "salon/rules/stories/StoryController.h"

#include <utility>

#include "core/text/StringExtensions.h"

namespace salon::rules {

StoryType StoryStaticModel::Type() const {
    return core::util::StringExtensions::ToEnum(type, StoryType::Unknown);
}

StorySaveModel::StorySaveModel(const StoryModel& model) : id(model.id()), played(model.played) {}

StoryController::StoryController(std::shared_ptr<StoryModel> model,
                                 std::shared_ptr<ICurrencyService> currencyService,
                                 std::shared_ptr<IEmployeesSystem> employeesSystem,
                                 std::shared_ptr<Secondary::IStoryEventsListener> eventsListener)
    : _model(std::move(model)),
      _currencyService(std::move(currencyService)),
      _employeesSystem(std::move(employeesSystem)),
      _eventsListener(std::move(eventsListener)) {}

bool StoryController::CanBePlayed() const {
    const bool resourceReached = GetCurrentResource() >= StaticModel().resourceNeeded;
    const bool levelReached = GetCurrentLevel() >= StaticModel().levelNeeded;
    return resourceReached && levelReached;
}

int StoryController::GetCurrentResource() const {
    switch (StaticModel().Type()) {
        case StoryType::Side:
            return _employeesSystem ? _employeesSystem->GetEmployeeClientsAttended(StaticModel().employee)
                                    : 0;
        case StoryType::Main:
            return _currencyService ? _currencyService->ReputationAmount() : 0;
        case StoryType::Unknown:
            break;
    }
    return 0;
}

int StoryController::GetCurrentLevel() const {
    if (StaticModel().Type() != StoryType::Side || !_employeesSystem) return 0;
    return _employeesSystem->GetEmployeeLevel(StaticModel().employee);
}

void StoryController::TrySendUnlockedEnvent() {
    if (!IsPlayed() && CanBePlayed() && _eventsListener) _eventsListener->OnStoryUnlocked(*this);
}

void StoryController::Play() {
    if (_eventsListener) _eventsListener->OnStoryStartPlay(*this);
}

void StoryController::Finish() {
    _model->played = true;
    if (_eventsListener) _eventsListener->OnStoryFinishPlay(*this);
}

}  // namespace salon::rules
