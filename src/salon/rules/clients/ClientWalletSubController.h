#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/values/Random.h"
#include "salon/rules/clients/Expense.h"
#include "salon/rules/clients/IExpenseView.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/managers/IVeskoManagerMultipliersService.h"
#include "salon/rules/zones/Primary/IBonusService.h"
#include "salon/rules/zones/Secondary/IVeskoCityPropertiesService.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"

namespace platform {
class DiContainer;
}

namespace salon::rules {

class ClientController;

// What a client owes: one expense per fulfilled request, stand purchase or tavern tick. At payment each
// currency's expenses are summed, multiplied by the managers' and the profits multipliers, rounded half to
// even and credited as "ClientAttended" with the concept Client; the amounts float over the employee who
// served the client (over the client for tavern money), one widget after the other.
class ClientWalletSubController : public IExpenseViewListener,
                                  public std::enable_shared_from_this<ClientWalletSubController> {
  public:
    static constexpr std::string_view CURRENCY_ITEM_TYPE = "ClientAttended";

    struct Services {
        std::shared_ptr<ICurrencyService> currencyService;
        std::shared_ptr<IExpenseViewPool> expenseViewPool;  // none shows no widget
        std::shared_ptr<IFinancialSummaryService> financialSummary;
        std::shared_ptr<IVeskoManagerMultipliersService> managerMultipliers;
        std::shared_ptr<IProfitsMultiplierSystem> profitsMultipliers;
        std::shared_ptr<IBonusService> bonusService;  // none adds no bonus
        std::shared_ptr<Secondary::IVeskoCityPropertiesService> cityProperties;
        std::shared_ptr<platform::Random> random;  // the engine's shared generator
    };
    using Factory = std::function<std::shared_ptr<ClientWalletSubController>(ClientController&)>;

    explicit ClientWalletSubController(ClientController& client);
    ClientWalletSubController(std::weak_ptr<ClientController> client, Services services);
    // Every service that is bound; the expense widgets' pool among them.
    void Inject(platform::DiContainer& container);

    void Initialize();
    // Every widget, waiting or showing, goes back to the pool.
    void Dispose();

    // Amounts of 0 or less are dropped.
    void AddExpense(eExpenseType type, eExpenseCurrency currency, float amount, eExpenseMode mode);
    // Money, then reputation.
    void ProcessExpenses();
    // Credits every pending expense of the currency, also when there is none (an amount of 0).
    void ProcessCurrency(eExpenseCurrency currency);

    // Seconds between two tavern ticks.
    [[nodiscard]] float GetTickTime() const;
    // One tavern tick: the money is added and credited at once.
    void GenerateBarWaitingMoney();
    [[nodiscard]] float GetWaitingMultipler(eExpenseMode mode) const;
    [[nodiscard]] static eExpenseMode ToExpenseMode(eUpgradeSubSystemType subSystemType);

    void OnViewHide(IExpenseView& view) override;

    [[nodiscard]] const std::vector<Expense>& ExpenseHistory() const { return expenseHistory_; }
    [[nodiscard]] float TotalMoneyExpenses() const { return totalMoneyExpenses_; }
    [[nodiscard]] int TotalReputationExpenses() const { return totalReputationExpenses_; }
    [[nodiscard]] const std::vector<platform::Ref<IExpenseView>>& ViewsSpawned() const {
        return viewsSpawned_;
    }
    [[nodiscard]] const platform::Ref<IExpenseView>& CurrentView() const { return currentView_; }

  private:
    [[nodiscard]] float ManagerMultiplier(eExpenseCurrency currency) const;
    [[nodiscard]] float ProfitsMultiplier(eExpenseCurrency currency) const;
    void Credit(eExpenseCurrency currency, int amount);
    void SpawnViewWidget(int amount, eExpenseCurrency currency, eExpenseMode mode, eExpenseType type);
    void ShowFirstView();

    std::weak_ptr<ClientController> client_;
    Services services_;
    std::vector<Expense> expenseHistory_;
    std::vector<platform::Ref<IExpenseView>> viewsSpawned_;
    platform::Ref<IExpenseView> currentView_;
    float totalMoneyExpenses_ = 0;
    int totalReputationExpenses_ = 0;
};

}  // namespace salon::rules
