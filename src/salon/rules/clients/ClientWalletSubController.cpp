/*
 * Pending expenses collect in a list until a payment or a tavern tick settles their currency: the
 * entries leave the list, are summed, multiplied, rounded and credited, and a widget for the
 * result joins a second list. Only the front widget shows; when it reports that it has hidden, it
 * goes back to the pool and the next one starts. Services are optional, so a missing one means a
 * neutral multiplier, no bonus or no credit instead of a failure. Unless the constructor received
 * them, Inject has to run before the first settlement.
 */
#include "salon/rules/clients/ClientWalletSubController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "modules/zones/SlotController.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/values/EnumNames.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {

namespace {

// Amounts far beyond any balance must not wrap into negatives.
int SaturatedInt(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // NaN has to be caught first: clamp would pass it through, and converting it to int is
    // undefined. Beyond the range, 3e9 becomes 2147483647.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, low, high));
}

// The sum is formed in double, which holds the sum of two 32-bit values exactly, so 2147483647 + 1
// stays at 2147483647 instead of overflowing.
int SaturatedSum(int a, int b) { return SaturatedInt(static_cast<double>(a) + static_cast<double>(b)); }

// Rounds half to even (nearbyint under the default rounding mode).
float RoundHalfToEven(float value) { return std::nearbyint(value); }

platform::Ref<platform::GameObject> ViewObjectOf(const VeskoPeopleController* person) {
    if (!person) return {};
    // The view reference can outlive its object, so it is resolved here and a dead view gives an
    // empty reference, just like a null person.
    const auto view = person->View();
    const auto live = view.Get();
    return live ? live->gameObject() : platform::Ref<platform::GameObject>{};
}

}  // namespace

ClientWalletSubController::ClientWalletSubController(std::weak_ptr<ClientController> client,
                                                     Services services)
    : client_(std::move(client)), services_(std::move(services)) {}

// shared_from_this needs a client that a shared_ptr already owns, so this cannot run inside the
// client's own constructor. The services stay empty until Inject.
ClientWalletSubController::ClientWalletSubController(ClientController& client)
    : ClientWalletSubController(std::static_pointer_cast<ClientController>(client.shared_from_this()), {}) {}

// A service that the container cannot resolve leaves the present one in place, so those passed to
// the constructor survive.
void ClientWalletSubController::Inject(platform::DiContainer& container) {
    auto& s = services_;
    if (auto found = container.TryResolve<ICurrencyService>()) s.currencyService = std::move(found);
    if (auto found = container.TryResolve<IExpenseViewPool>()) s.expenseViewPool = std::move(found);
    if (auto found = container.TryResolve<IFinancialSummaryService>()) s.financialSummary = std::move(found);
    if (auto found = container.TryResolve<IVeskoManagerMultipliersService>())
        s.managerMultipliers = std::move(found);
    if (auto found = container.TryResolve<IProfitsMultiplierSystem>())
        s.profitsMultipliers = std::move(found);
    if (auto found = container.TryResolve<IBonusService>()) s.bonusService = std::move(found);
    if (auto found = container.TryResolve<Secondary::IVeskoCityPropertiesService>())
        s.cityProperties = std::move(found);
    if (auto found = container.TryResolve<platform::Random>()) s.random = std::move(found);
}

void ClientWalletSubController::Initialize() {
    expenseHistory_.clear();
    totalMoneyExpenses_ = 0;
    totalReputationExpenses_ = 0;
}

void ClientWalletSubController::Dispose() {
    expenseHistory_.clear();
    if (services_.expenseViewPool) {
        for (const auto& view : viewsSpawned_) services_.expenseViewPool->Despawn(view);
    }
    viewsSpawned_.clear();
    currentView_.Reset();
}

// The amount must already contain the effect of the mode: settlement passes the mode on to the
// widget but does not multiply by it.
void ClientWalletSubController::AddExpense(eExpenseType type, eExpenseCurrency currency, float amount,
                                           eExpenseMode mode) {
    // Written as a negated comparison so that NaN is dropped too.
    if (!(amount > 0)) return;
    expenseHistory_.push_back({type, currency, mode, amount});
}

void ClientWalletSubController::ProcessExpenses() {
    ProcessCurrency(eExpenseCurrency::Money);
    ProcessCurrency(eExpenseCurrency::Reputation);
}

float ClientWalletSubController::ManagerMultiplier(eExpenseCurrency currency) const {
    if (!services_.managerMultipliers) return 1.0f;
    return currency == eExpenseCurrency::Money ? services_.managerMultipliers->GetTotalProfitsMultiplier()
                                               : services_.managerMultipliers->GetTotalReputationMultiplier();
}

float ClientWalletSubController::ProfitsMultiplier(eExpenseCurrency currency) const {
    if (!services_.profitsMultipliers) return 1.0f;
    // The multiplier is looked up by the currency's name, "Money" or "Reputation", taken from its
    // name table.
    return services_.profitsMultipliers->GetTotalMultiplierForResource(
        std::string(platform::NameOf(JsonEnumNames(currency), currency, "")));
}

void ClientWalletSubController::ProcessCurrency(eExpenseCurrency currency) {
    float sum = 0;
    auto mode = eExpenseMode::Plain;
    auto type = eExpenseType::Hair;
    // Plain and Hair double as "nothing found yet", so the first other mode and the first other
    // type win, independently of each other. Amounts 10 Plain, 20 Doubled and 5 Tripled give a sum
    // of 35 shown as Doubled.
    for (const Expense& expense : expenseHistory_) {
        if (expense.currencyType != currency) continue;
        sum += expense.amount;
        if (mode == eExpenseMode::Plain) mode = expense.mode;
        if (type == eExpenseType::Hair) type = expense.expenseType;
    }
    // The entries go before anything is credited, so a later or nested call cannot credit them a
    // second time.
    std::erase_if(expenseHistory_,
                  [currency](const Expense& expense) { return expense.currencyType == currency; });

    const float total = sum * ManagerMultiplier(currency) * ProfitsMultiplier(currency);
    // The sum is rounded once, after both multipliers: 10 * 1.5 * 1.5 = 22.5 becomes 22, the even
    // neighbour.
    const float rounded = RoundHalfToEven(total);
    if (currency == eExpenseCurrency::Money) {
        if (services_.currencyService)
            services_.currencyService->AddMoney(rounded, std::string(CURRENCY_ITEM_TYPE),
                                                eCurrencyConcept::Client);
        if (services_.financialSummary && services_.financialSummary->Current())
            services_.financialSummary->Current()->moneyWon += rounded;
        totalMoneyExpenses_ += rounded;
    } else {
        // Reputation is counted in whole numbers, so it is saturated here and again in each
        // running total; money stays a float.
        const int amount = SaturatedInt(rounded);
        if (services_.currencyService)
            services_.currencyService->AddReputation(amount, std::string(CURRENCY_ITEM_TYPE),
                                                     eCurrencyConcept::Client);
        if (services_.financialSummary && services_.financialSummary->Current()) {
            auto& won = services_.financialSummary->Current()->reputationWon;
            won = SaturatedSum(won, amount);
        }
        totalReputationExpenses_ = SaturatedSum(totalReputationExpenses_, amount);
    }
    SpawnViewWidget(SaturatedInt(rounded), currency, mode, type);
}

// Every early return here only skips the widget; the amount has been credited by then.
void ClientWalletSubController::SpawnViewWidget(int amount, eExpenseCurrency currency, eExpenseMode mode,
                                                eExpenseType type) {
    const auto client = client_.lock();
    if (!client || !services_.expenseViewPool) return;
    platform::Ref<platform::GameObject> followed;
    // Tavern money floats over the client, since it is earned while waiting; other types need an
    // attending employee whose view is alive.
    if (type == eExpenseType::BarWaiting) {
        followed = ViewObjectOf(client.get());
    } else {
        const auto requests = client->Requests();
        const auto employee = requests ? requests->EmployeeAttending() : nullptr;
        if (!employee) return;
        followed = ViewObjectOf(employee.get());
    }
    // Tested before Spawn, so that no widget is taken from the pool without someone to follow.
    if (!followed) return;
    const auto view = services_.expenseViewPool->Spawn();
    const auto widget = view.Get();
    if (!widget) return;
    // The wallet is handed over weakly, so a widget does not keep it alive. The wallet must itself
    // be owned by a shared_ptr, or this pointer is empty.
    widget->Initialize(weak_from_this(), currency, mode, amount, followed);
    viewsSpawned_.push_back(view);
    // While another widget is showing, the new one waits in the list until OnViewHide reaches it.
    if (!currentView_) ShowFirstView();
}

void ClientWalletSubController::ShowFirstView() {
    if (viewsSpawned_.empty()) return;
    // The shown widget stays at the front of the list until it hides, so Dispose finds it there as
    // well.
    currentView_ = viewsSpawned_.front();
    if (const auto widget = currentView_.Get()) widget->Show();
}

void ClientWalletSubController::OnViewHide(IExpenseView& view) {
    const auto it = std::find_if(viewsSpawned_.begin(), viewsSpawned_.end(),
                                 [&view](const auto& spawned) { return spawned.Get() == &view; });
    if (it != viewsSpawned_.end()) {
        // Copied because the erase destroys the list's own reference, which Despawn still needs.
        const auto hidden = *it;
        viewsSpawned_.erase(it);
        if (services_.expenseViewPool) services_.expenseViewPool->Despawn(hidden);
    }
    // ShowFirstView leaves the current view alone when the list is empty, so without this reset
    // SpawnViewWidget would take the hidden widget for a showing one.
    currentView_.Reset();
    ShowFirstView();
}

// The bonus is the fraction taken off the base time: a base of 10 with a bonus of 0.25 gives 7.5.
// Without city properties the result is 0.
float ClientWalletSubController::GetTickTime() const {
    const float base = services_.cityProperties ? services_.cityProperties->BarTickBaseTime() : 0.0f;
    const auto client = client_.lock();
    const float bonus =
        services_.bonusService ? services_.bonusService->GetTavernTimeBonus(client.get()) : 0.0f;
    return base - base * bonus;
}

// Doubled and Tripled are fixed factors, while the tick modes read theirs from the city properties
// and fall back to 1.
float ClientWalletSubController::GetWaitingMultipler(eExpenseMode mode) const {
    const auto& city = services_.cityProperties;
    switch (mode) {
        case eExpenseMode::Doubled:
            return 2.0f;
        case eExpenseMode::Tripled:
            return 3.0f;
        case eExpenseMode::TickMultiplier1:
            return city ? city->BarTickMultiplier1Value() : 1.0f;
        case eExpenseMode::TickMultiplier2:
            return city ? city->BarTickMultiplier2Value() : 1.0f;
        case eExpenseMode::TickMultiplier3:
            return city ? city->BarTickMultiplier3Value() : 1.0f;
        default:
            return 1.0f;
    }
}

eExpenseMode ClientWalletSubController::ToExpenseMode(eUpgradeSubSystemType subSystemType) {
    switch (subSystemType) {
        case eUpgradeSubSystemType::DoubleChance:
            return eExpenseMode::Doubled;
        case eUpgradeSubSystemType::TripleChance:
            return eExpenseMode::Tripled;
        case eUpgradeSubSystemType::TickMultiplier1:
            return eExpenseMode::TickMultiplier1;
        case eUpgradeSubSystemType::TickMultiplier2:
            return eExpenseMode::TickMultiplier2;
        case eUpgradeSubSystemType::TickMultiplier3:
            return eExpenseMode::TickMultiplier3;
        default:
            return eExpenseMode::Plain;
    }
}

void ClientWalletSubController::GenerateBarWaitingMoney() {
    const auto client = client_.lock();
    const int baseMoney = services_.cityProperties ? services_.cityProperties->BarTickBaseMoney() : 0;
    std::shared_ptr<UpgradeableZoneController> chair;
    if (client && client->Slot() && client->Slot()->CurrentLockedSlot()) {
        // The chair stays null when the owner zone is not upgradeable or the client holds no
        // locked slot; the bonus service is then asked with a null chair.
        chair = std::dynamic_pointer_cast<UpgradeableZoneController>(
            client->Slot()->CurrentLockedSlot()->OwnerZone());
    }
    const float moneyBonus = services_.bonusService
                                 ? services_.bonusService->GetTavernMoneyBonus(chair.get(), client.get())
                                 : 0.0f;
    // Without the engine's shared generator every client would repeat one fixed-seed sequence. Made when
    // first needed: most clients get the shared one injected before they draw.
    if (!services_.random) services_.random = std::make_shared<platform::Random>(std::random_device{}());
    // One draw is compared with every chance, so the chances are not rolled separately. With 0.05,
    // 0.1 and 0.3 for the third, second and first multiplier, a draw of 0.08 misses the third and
    // takes the second.
    const float draw = services_.random->Value();
    float multiplier = 1.0f;
    auto mode = eExpenseMode::Plain;
    // The rarest, biggest multiplier is tried first.
    for (const auto subSystem :
         {eUpgradeSubSystemType::TickMultiplier3, eUpgradeSubSystemType::TickMultiplier2,
          eUpgradeSubSystemType::TickMultiplier1}) {
        const float chance =
            services_.bonusService ? services_.bonusService->GetTavernTickBonus(subSystem) : 0.0f;
        if (draw < chance) {
            mode = ToExpenseMode(subSystem);
            multiplier = GetWaitingMultipler(mode);
            break;
        }
    }
    // The bonus is a fraction on top of the base: base 10, bonus 0.25 and multiplier 3 give 37.5,
    // rounded to 38.
    const float amount = RoundHalfToEven((moneyBonus + 1.0f) * static_cast<float>(baseMoney) * multiplier);
    AddExpense(eExpenseType::BarWaiting, eExpenseCurrency::Money, amount, mode);
    // This settles all pending money, so any other money expense still in the list is credited
    // along with the tick.
    ProcessCurrency(eExpenseCurrency::Money);
}

}  // namespace salon::rules
