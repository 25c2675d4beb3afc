/*
 * Looks up the tag text of a currency concept in the header's name table.
 */
#include "salon/rules/currency/eCurrencyConcept.h"

#include "platform/values/EnumNames.h"

namespace salon::rules {

std::string GetConceptTag(eCurrencyConcept currencyConcept) {
    // Unknown has its own table entry, so without this test its tag would be "Unknown" instead of
    // empty.
    if (currencyConcept == eCurrencyConcept::Unknown) return "";
    return std::string(platform::NameOf(JsonEnumNames(currencyConcept), currencyConcept, ""));
}

}  // namespace salon::rules
