/*
 * Turns a client's visit into money and reputation, then takes the client out of the salon. The
 * shampoo step draws doubled and tripled flags and leaves them on the client's requests; the style
 * job reads those flags and adds expenses to the wallet; the selling stand may add purchases; the
 * wallet step processes them and passes the totals to the statistics. The flags must therefore be
 * set before the style job runs, and the expenses added before the wallet is processed. Services
 * come from TryResolve and may be null, so they are tested before use.
 */
#include "salon/game/clients/actions/ClientPaymentActions.h"

#include <string>

#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/clients/actions/ClientActionSupport.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/Primary/IBonusService.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::game::clients::actions {

namespace {

using rules::eUpgradeResourceType;
using rules::eUpgradeSubSystemType;

// The associated zone as an upgradeable zone (a chair); none when it is not one.
std::shared_ptr<rules::UpgradeableZoneController> ChairOf(const rules::ClientController& client) {
    const auto& zone = client.ZoneAssociated();
    return zone ? std::dynamic_pointer_cast<rules::UpgradeableZoneController>(zone->AssociatedZone())
                : nullptr;
}

// The employee's record id, or its person id without a record.
std::string EmployeeName(const rules::EmployeeController& employee) {
    const auto& record = employee.model().template_;
    return record ? record->id : "employee " + std::to_string(employee.Id());
}

// Without a time service the draws are made from second 0.
int WholeSeconds(const std::shared_ptr<modules::time::Primary::ITimeService>& time) {
    return time ? time->RealTime() : 0;
}

// A generatorOf set on the action replaces the time-based generator, which lets a caller fix the
// draws.
platform::Random Draws(const SeededGeneratorOf& generatorOf, int realTime) {
    return generatorOf ? generatorOf(realTime) : platform::Random::FromWholeSeconds(realTime);
}

// Tripled wins when both flags are set, so a client is never paid at two multipliers at once.
rules::eExpenseMode ModeOf(bool tripled, bool doubled) {
    if (tripled) return rules::eExpenseMode::Tripled;
    if (doubled) return rules::eExpenseMode::Doubled;
    return rules::eExpenseMode::Plain;
}

// Plain gives 1, not 0, because the result is added to the bonus: with no bonus a plain client
// still pays the style's full total.
float MultiplierOf(rules::eExpenseMode mode) {
    switch (mode) {
        case rules::eExpenseMode::Tripled:
            return 3;
        case rules::eExpenseMode::Doubled:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

void ProcessShampooEffects::Inject(platform::DiContainer& container) {
    bonusService_ = container.TryResolve<rules::IBonusService>();
    timeService_ = container.TryResolve<modules::time::Primary::ITimeService>();
    financialSummary_ = container.TryResolve<rules::IFinancialSummaryService>();
}

void ProcessShampooEffects::OnEnter() {
    // Finish comes before the work so that the early returns below also leave the action finished.
    Finish();
    const auto client = ClientController();
    const auto& requests = client ? client->Requests() : nullptr;
    // A client that has no requests is reported with the same line as no client at all.
    if (!requests) return ReportNoClient(kTypeName);
    // Set before the bonus service is tested, so the chair counts as used even when no bonus can
    // be drawn.
    requests->HasUsedShampooChair = true;
    if (!bonusService_) return;

    auto generator = Draws(generatorOf, WholeSeconds(timeService_));
    const auto chair = ChairOf(*client);
    const auto employee = requests->EmployeeAttending();
    // Both numbers are drawn up front, the first for money and the second for reputation, so the
    // outcome for one does not shift the draw for the other.
    const double u1 = generator.NextDouble();
    const double u2 = generator.NextDouble();
    // Chair and employee are passed as null when the client has none.
    const auto chance = [&](eUpgradeSubSystemType kind, eUpgradeResourceType resource) {
        return static_cast<double>(
            bonusService_->GetShampooBonus(chair.get(), employee.get(), kind, resource));
    };
    auto* today = Today(financialSummary_);

    // One draw is tested against both chances, triple first. With a triple chance of 0.1 and a
    // double chance of 0.3, a draw of 0.05 triples, 0.2 doubles and 0.5 does neither. The double
    // chance thus includes the triple one, leaving 0.2 of the range for doubling.
    if (u1 < chance(eUpgradeSubSystemType::TripleChance, eUpgradeResourceType::Money)) {
        requests->HaveDoubledMoney = false;
        requests->HaveTripledMoney = true;
        // Money and reputation share these day counters: a client who triples both adds 2 to
        // tripleBonusWon.
        if (today) ++today->tripleBonusWon;
    } else if (u1 < chance(eUpgradeSubSystemType::DoubleChance, eUpgradeResourceType::Money)) {
        requests->HaveDoubledMoney = true;
        if (today) ++today->doubleBonusWon;
    }
    // Same scheme as for money, with the second draw, so a client can win on one, both or neither.
    if (u2 < chance(eUpgradeSubSystemType::TripleChance, eUpgradeResourceType::Reputation)) {
        requests->HaveDoubledReputation = false;
        requests->HaveTripledReputation = true;
        if (today) ++today->tripleBonusWon;
    } else if (u2 < chance(eUpgradeSubSystemType::DoubleChance, eUpgradeResourceType::Reputation)) {
        requests->HaveDoubledReputation = true;
        if (today) ++today->doubleBonusWon;
    }
}

void AddExpenseFromStyleJob::Inject(platform::DiContainer& container) {
    bonusService_ = container.TryResolve<rules::IBonusService>();
    financialSummary_ = container.TryResolve<rules::IFinancialSummaryService>();
}

void AddExpenseFromStyleJob::OnEnter() {
    Finish();
    const auto client = ClientController();
    const auto& requests = client ? client->Requests() : nullptr;
    // Tested before the request is read, since both expenses below go to the wallet.
    if (!requests || !client->Wallet()) return ReportNoClient(kTypeName);
    const auto& request = requests->CurrentRequest();
    const auto style = request ? request->Style() : nullptr;
    const auto employee = requests->EmployeeAttending();
    if (!style || !employee) {
        // When both are missing, the current request is the one named. A request that has no style
        // is also reported as a missing request.
        ReportMissing(kTypeName, *client, style ? "attending employee" : "current request");
        return;
    }

    const auto chair = ChairOf(*client);
    // Without the bonus service the bonus is 0 and the client pays by the multiplier alone.
    const auto bonus = [&](eUpgradeResourceType resource) {
        return bonusService_ ? bonusService_->GetStyleBonus(*style, chair.get(), employee.get(), resource)
                             : 0.0f;
    };
    // Money and reputation have separate modes, read from the flags left by ProcessShampooEffects;
    // a client with no flag set pays at the plain rate.
    const auto moneyMode = ModeOf(requests->HaveTripledMoney, requests->HaveDoubledMoney);
    const auto reputationMode = ModeOf(requests->HaveTripledReputation, requests->HaveDoubledReputation);
    const auto type =
        style->Type() == rules::eStyleType::Beard ? rules::eExpenseType::Beard : rules::eExpenseType::Hair;
    // The multiplier adds to the bonus: a doubled client with a 50 % bonus pays 2.5 times the style.
    client->Wallet()->AddExpense(
        type, rules::eExpenseCurrency::Money,
        style->Model()->GetTotalMoney() * (bonus(eUpgradeResourceType::Money) + MultiplierOf(moneyMode)),
        moneyMode);
    // Reputation goes in as a second expense with its own bonus and mode. A style worth 8
    // reputation with a bonus of 0.25 and the tripled mode adds 8 * (0.25 + 3) = 26.
    client->Wallet()->AddExpense(type, rules::eExpenseCurrency::Reputation,
                                 style->Model()->GetTotalReputation() *
                                     (bonus(eUpgradeResourceType::Reputation) + MultiplierOf(reputationMode)),
                                 reputationMode);
    // One job counts once, whether it was hair or beard.
    if (auto* today = Today(financialSummary_)) ++today->cutsDone;
    platform::Log::Info("#Clients# Client " + std::to_string(client->Id()) + " served " + style->ID() +
                        " by " + EmployeeName(*employee));
}

void SetSellingStandItemsPurchase::Inject(platform::DiContainer& container) {
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
    bonusService_ = container.TryResolve<rules::IBonusService>();
    timeService_ = container.TryResolve<modules::time::Primary::ITimeService>();
    citySystem_ = container.TryResolve<modules::city::Primary::ICitySystem>();
}

void SetSellingStandItemsPurchase::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client || !client->Wallet()) return ReportNoClient(kTypeName);
    const auto stand = zonesSystem_ ? zonesSystem_->Find(std::string(SELLING_STAND_ID)) : nullptr;
    // An unbuilt stand sells nothing, and that is a normal case, so no error is logged.
    if (!stand || !stand->IsBuilt() || !bonusService_) return;

    const auto bonus = [&](eUpgradeSubSystemType item, eUpgradeResourceType resource) {
        return bonusService_->GetSellingStandBonus(item, resource);
    };
    // The general chance is added to each item's own chance. With 0.1 general and 0.2 for item A,
    // a first draw below 0.3 buys item A.
    const float generalChance = bonus(eUpgradeSubSystemType::General, eUpgradeResourceType::Chance);
    auto generator = Draws(generatorOf, WholeSeconds(timeService_));
    // One draw per item, both taken before any test, so the purchases are independent and a client
    // may buy none, one or both.
    const double u1 = generator.NextDouble();
    const double u2 = generator.NextDouble();
    // The general and item price bonuses add up rather than multiply. At a price of 10, a general
    // bonus of 0.1 and an item bonus of 0.2, the client pays 10 * (1.1 + 0.2) = 13.
    const float priceFactor = 1 + bonus(eUpgradeSubSystemType::General, eUpgradeResourceType::Price);

    std::shared_ptr<const rules::VeskoCityStaticModel> city;
    if (const auto loaded = citySystem_ ? citySystem_->CurrentLoadedCity() : nullptr) {
        if (const auto model = std::dynamic_pointer_cast<city::VeskoCityModel>(loaded->Model()))
            city = model->veskoStaticModel;
    }
    // Without a loaded city, or with a city model of another kind, both prices are 0; a purchase
    // is then still entered in the wallet, with amount 0.
    const float priceA = city ? city->itemAPrice : 0;
    const float priceB = city ? city->itemBPrice : 0;

    if (u1 < generalChance + bonus(eUpgradeSubSystemType::ItemA, eUpgradeResourceType::Chance)) {
        client->Wallet()->AddExpense(
            rules::eExpenseType::PurchaseItemA, rules::eExpenseCurrency::Money,
            priceA * (priceFactor + bonus(eUpgradeSubSystemType::ItemA, eUpgradeResourceType::Price)),
            rules::eExpenseMode::Plain);
    }
    if (u2 < generalChance + bonus(eUpgradeSubSystemType::ItemB, eUpgradeResourceType::Chance)) {
        client->Wallet()->AddExpense(
            rules::eExpenseType::PurchaseItemB, rules::eExpenseCurrency::Money,
            priceB * (priceFactor + bonus(eUpgradeSubSystemType::ItemB, eUpgradeResourceType::Price)),
            rules::eExpenseMode::Plain);
    }
}

void ProcessClientWallet::Inject(platform::DiContainer& container) {
    statistics_ = container.TryResolve<statistics::VeskoStatisticsService>();
}

void ProcessClientWallet::OnEnter() {
    Finish();
    const auto client = ClientController();
    const auto& wallet = client ? client->Wallet() : nullptr;
    if (!wallet) return ReportNoClient(kTypeName);
    // Must come before the totals are read, as the log line and the statistics below report the
    // processed wallet.
    wallet->ProcessExpenses();
    platform::Log::Info("#Clients# Client " + std::to_string(client->Id()) + " paid " +
                        platform::ToText(wallet->TotalMoneyExpenses()) + " money and " +
                        platform::ToText(wallet->TotalReputationExpenses()) + " reputation");
    if (statistics_) {
        statistics_->SetClientMoneyExpenses(wallet->TotalMoneyExpenses());
        statistics_->SetClientReputationExpenses(wallet->TotalReputationExpenses());
    }
    // The visit is credited to the employee the requests name at this moment, so this action has
    // to run while the attending employee is still set.
    const auto employee = client->Requests() ? client->Requests()->EmployeeAttending() : nullptr;
    if (employee && employee->ClientsAttended()) employee->ClientsAttended()->AddClientAttended();
}

void DespawnClient::Inject(platform::DiContainer& container) {
    clientsSystem_ = container.TryResolve<rules::IClientsSystem>();
}

void DespawnClient::OnEnter() {
    Finish();
    const auto client = ClientController();
    if (!client) return ReportNoClient(kTypeName);
    // Without the clients system the client stays where it is and nothing is logged.
    if (clientsSystem_) clientsSystem_->DespawnClient(client);
}

void SetViewActive::Describe(platform::fsm::ParamVisitor& v) { v("isActive", isActive); }

void SetViewActive::OnEnter() {
    Finish();
    // Works on the person, not on a client, so it also serves machines of other people; a person
    // without a view is skipped silently.
    const auto person = PeopleController();
    auto* view = person ? person->View().Get() : nullptr;
    if (!view) return;
    if (isActive.Value())
        view->Show();
    else
        view->Hide();
}

}  // namespace salon::game::clients::actions
