#pragma once

#include "platform/di/Installer.h"

namespace salon::rules {

// Binds IFinancialSummaryService to one FinancialSummaryService.
class FinancialSummaryModuleInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::rules
