/*
 * Defines the expense record that the wallet queues, with its enums and a name table for each. The
 * tables are overloads picked by the argument's type, its value being ignored, so generic code
 * such as NameOf can be given the table of whichever enum it handles.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// What a client owes for.
enum class eExpenseType { Hair = 0, Beard = 1, PurchaseItemA = 2, PurchaseItemB = 3, BarWaiting = 4 };
constexpr auto JsonEnumNames(eExpenseType) {
    using E = eExpenseType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Hair, "Hair"},
                                                          {E::Beard, "Beard"},
                                                          {E::PurchaseItemA, "PurchaseItemA"},
                                                          {E::PurchaseItemB, "PurchaseItemB"},
                                                          {E::BarWaiting, "BarWaiting"}});
}

enum class eExpenseCurrency { Money = 0, Reputation = 1 };
// The wallet also uses these names as resource keys for the profits multiplier, so changing one
// changes what is looked up.
constexpr auto JsonEnumNames(eExpenseCurrency) {
    using E = eExpenseCurrency;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::Money, "Money"}, {E::Reputation, "Reputation"}});
}

enum class eExpenseMode {
    // The wallet reads this as "no special mode yet" when it merges several expenses into one
    // widget.
    Plain = 0,
    Doubled = 1,
    Tripled = 2,
    TickMultiplier1 = 3,
    TickMultiplier2 = 4,
    TickMultiplier3 = 5,
};
constexpr auto JsonEnumNames(eExpenseMode) {
    using E = eExpenseMode;
    return std::to_array<std::pair<E, std::string_view>>({{E::Plain, "Plain"},
                                                          {E::Doubled, "Doubled"},
                                                          {E::Tripled, "Tripled"},
                                                          {E::TickMultiplier1, "TickMultiplier1"},
                                                          {E::TickMultiplier2, "TickMultiplier2"},
                                                          {E::TickMultiplier3, "TickMultiplier3"}});
}

// One pending amount of a client's wallet; the wallet keeps only amounts above 0.
struct Expense {
    // The wallet fills this struct by position, as type, currency, mode and amount, so the order
    // of the fields matters.
    eExpenseType expenseType = eExpenseType::Hair;
    eExpenseCurrency currencyType = eExpenseCurrency::Money;
    eExpenseMode mode = eExpenseMode::Plain;
    float amount = 0;
};

}  // namespace salon::rules
