/*
 * Names only the implementing class, leaving the container to construct the service without a
 * factory function written here.
 */
#include "salon/rules/wiring/FinancialSummaryModuleInstaller.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/economy/summary/FinancialSummaryService.h"

namespace salon::rules {

void FinancialSummaryModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<IFinancialSummaryService>().To<FinancialSummaryService>().AsSingle();
}

}  // namespace salon::rules
