/*
 * Installs the financial summary, profits multiplier and marketing modules into one container and
 * checks that their services can be resolved and used. The test first binds the clock, the
 * currency and the static data ports, then installs, finalizes and resolves, in that order. The
 * event listeners and the marketing bonus provider are left unbound, and a log capture shows that
 * their absence raises no error.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EconomyFakes.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/economy/marketing/MarketingService.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierSystem.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/wiring/FinancialSummaryModuleInstaller.h"
#include "salon/rules/wiring/MarketingModuleInstaller.h"
#include "salon/rules/wiring/ProfitsMultiplierModuleInstaller.h"
#include "salon/rules/zones/SalonZoneFakes.h"

namespace salon::rules {
namespace {

// One object plays three ports. Two of the bases declare a type called StaticModels, so the name
// has to be qualified wherever it is used here.
struct Ports : Secondary::IProfitsMultiplierStaticModelsService,
               Secondary::IMarketingStaticModelService,
               Secondary::IMarketingStylesService {
    Secondary::IProfitsMultiplierStaticModelsService::StaticModels multipliers;
    Secondary::IMarketingStaticModelService::StaticModels campaigns;
    const Secondary::IProfitsMultiplierStaticModelsService::StaticModels& ProfitsMultipliers()
        const override {
        return multipliers;
    }
    const Secondary::IMarketingStaticModelService::StaticModels& Marketing() const override {
        return campaigns;
    }
    // The marketing service reports this count as its maximum number of investments, which gives
    // the 2 expected at the end of the test.
    int UnlockedStylesCount() const override { return 2; }
};

TEST(EconomyInstallers, EachBindsItsServicesOverTheGamesPortsWithTheOptionalOnesMissing) {
    const auto ports = std::make_shared<Ports>();
    auto record = std::make_shared<ProfitsMultiplierStaticModel>();
    record->id = ProfitsMultiplierStaticModel::REPUTATION_MULTIPLIER;
    // The table is keyed by the record's own id; Find looks the multiplier up by that same id
    // later.
    ports->multipliers[record->id] = record;
    // Declared ahead of the container so that it is already listening while modules are installed
    // and services are resolved.
    platform::LogCapture log;
    platform::DiContainer container;
    container.Bind<modules::time::Primary::ITimeService>().FromInstance(
        std::static_pointer_cast<modules::time::Primary::ITimeService>(
            std::make_shared<salontest::ServerClock>()));
    container.Bind<ICurrencyService>().FromInstance(
        std::static_pointer_cast<ICurrencyService>(std::make_shared<salontest::FakeCurrency>()));
    // This and the next two bindings share the single ports object, each through a different
    // interface.
    container.Bind<Secondary::IProfitsMultiplierStaticModelsService>().FromInstance(
        std::static_pointer_cast<Secondary::IProfitsMultiplierStaticModelsService>(ports));
    container.Bind<Secondary::IMarketingStaticModelService>().FromInstance(
        std::static_pointer_cast<Secondary::IMarketingStaticModelService>(ports));
    container.Bind<Secondary::IMarketingStylesService>().FromInstance(
        std::static_pointer_cast<Secondary::IMarketingStylesService>(ports));
    FinancialSummaryModuleInstaller summary;
    ProfitsMultiplierModuleInstaller multipliers;
    MarketingModuleInstaller marketing;
    container.Install(summary);
    container.Install(multipliers);
    container.Install(marketing);
    container.Finalize();

    const auto summaryService = container.Resolve<IFinancialSummaryService>();
    ASSERT_NE(summaryService, nullptr);
    // Two resolves must give the same pointer: the summary holds the running day, and a second
    // instance would count separately.
    EXPECT_EQ(summaryService, container.Resolve<IFinancialSummaryService>());

    const auto system = container.Resolve<IProfitsMultiplierSystem>();
    ASSERT_NE(system, nullptr);
    // Initialize is called by hand after resolving, and the lookup below depends on it having
    // built the controllers from the static table.
    system->Initialize();
    EXPECT_NE(system->Find(ProfitsMultiplierStaticModel::REPUTATION_MULTIPLIER), nullptr);
    ASSERT_NE(container.Resolve<IProfitsMultiplierPersistenceService>(), nullptr);
    // The multiplier exists but has not been started, and stopped multipliers are left out of the
    // saved data, so the list is empty.
    EXPECT_TRUE(container.Resolve<IProfitsMultiplierPersistenceService>()
                    ->GeneratePersistentData()
                    .profitsMultipliers.empty());

    const auto campaign = container.Resolve<IMarketingService>();
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->MaxInvestmentsPerCampaign(), 2);
    ASSERT_NE(container.Resolve<MarketingPersistanceDataService>(), nullptr);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace salon::rules
