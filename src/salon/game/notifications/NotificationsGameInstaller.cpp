/*
 * Tells the container how to build the notifications helper: a factory method gathers six services
 * into one Ports bundle and the helper keeps it.
 */
#include "salon/game/notifications/NotificationsGameInstaller.h"

#include <memory>

#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/notifications/VeskoNotificationsHelper.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::notifications {

void NotificationsGameInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<INotificationsHelper>()
        .FromMethod([](platform::DiContainer& c) {
            // Any port may be null, and the helper checks for that at each use. Without the
            // currency service it takes the reputation as 0, without the schedule an open time of
            // 0, and without the financial summary it gives no estimate.
            return std::make_shared<VeskoNotificationsHelper>(VeskoNotificationsHelper::Ports{
                .financialSummaryService = c.TryResolve<rules::IFinancialSummaryService>(),
                .currencyService = c.TryResolve<rules::ICurrencyService>(),
                .storySystem = c.TryResolve<rules::IStorySystem>(),
                .stylesSystem = c.TryResolve<rules::IStylesSystem>(),
                .timeService = c.TryResolve<modules::time::Primary::ITimeService>(),
                .scheduleService = c.TryResolve<modules::schedule::Primary::IScheduleService>()});
        })
        .AsSingle();
}

}  // namespace salon::game::notifications
