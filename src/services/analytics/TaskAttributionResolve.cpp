/*
 * Decides from the stored session count whether attribution resolution has to be started, with
 * both collaborators optional.
 */
#include "services/analytics/TaskAttributionResolve.h"

#include <algorithm>

#include "data/gamedata/IGameDynamicModel.h"
#include "platform/di/DiContainer.h"
#include "services/analytics/AttributionResolveSystem.h"

namespace services::analytics {

void TaskAttributionResolve::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    attributionSystem = container.TryResolve<AttributionResolveSystem>();
    gameDynamicModel = container.TryResolve<data::gamedata::IGameDynamicModel>();
}

void TaskAttributionResolve::DoStart() {
    // Zero covers each way of having no count: no model, an unlisted id or a null statistic. A
    // missing model therefore counts as a first session.
    int sessions = 0;
    if (gameDynamicModel) {
        const auto ids = gameDynamicModel->Statistics();
        // GetStatistic is asked only for an id that the model lists.
        if (std::find(ids.begin(), ids.end(), NUM_SESSIONS) != ids.end()) {
            if (const auto statistic = gameDynamicModel->GetStatistic(NUM_SESSIONS))
                sessions = statistic->int_value;
        }
    }
    if (sessions == 0 && attributionSystem) attributionSystem->Initialize();
    Complete();
}

}  // namespace services::analytics
