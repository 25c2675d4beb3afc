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
    _statistics = container.TryResolve<statistics::Primary::IStatisticsSystem>();
}

int GoalStatisticChecker::GetActualValue(const std::string& parameter) {
    if (!_statistics) return 0;
    if (const int value = _statistics->GetInt(parameter); value != 0) return value;
    if (const int value = Truncated(_statistics->GetFloat(parameter)); value != 0) return value;
    return Truncated(_statistics->GetDouble(parameter));
}

}  // namespace modules::quests
