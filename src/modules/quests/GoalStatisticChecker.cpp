#include "modules/quests/GoalStatisticChecker.h"

#include <algorithm>
#include <limits>

#include "platform/di/DiContainer.h"

namespace modules::quests {

namespace {

// Truncated toward zero and held to the int range, so an outsized counter cannot overflow the cast.
int Truncated(double value) {
    if (!(value == value)) return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void GoalStatisticChecker::Inject(platform::DiContainer& container) {
    statistics_ = container.TryResolve<statistics::Primary::IStatisticsSystem>();
}

int GoalStatisticChecker::GetActualValue(const std::string& parameter) {
    if (!statistics_) return 0;
    if (const int value = statistics_->GetInt(parameter); value != 0) return value;
    if (const int value = Truncated(statistics_->GetFloat(parameter)); value != 0) return value;
    return Truncated(statistics_->GetDouble(parameter));
}

}  // namespace modules::quests
