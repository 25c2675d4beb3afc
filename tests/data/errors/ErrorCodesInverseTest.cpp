/*
 * Checks the lookup from an error number back to its constant's name, first with picked numbers
 * and then with the whole SALON_ERROR_CODES list.
 */
#include <gtest/gtest.h>

#include "data/errors/ErrorCodes.h"
#include "data/errors/ErrorCodesInverse.h"

namespace data::errors {
namespace {

TEST(ErrorCodesInverseTest, ResolvesNamesAndFallsBackToTheDefault) {
    struct Case {
        int code;
        const char* expected;
    };
    const Case cases[] = {
        {4, "ConnectionError"},
        {101, "ResultSessionAnotherDevice"},
        {99, "None"},
        {0, "ResultFatalError"},
        {10, "BadSign"},
        {358, "SkillResourceNoQuantity"},
        {1901, "SocialNetworkLinkAlreadyExists"},
        {2102, "FlashSalesInvalidStaticId"},
        {7, "Unknown"},      // proxy errors have no row
        {-1, "Unknown"},     // nor does NotImplemented
        {20000, "Unknown"},  // families of other games are not carried
        {41015, "Unknown"},
        {12345, "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(c.code, "Unknown"), c.expected) << c.code;
    }
    // A different default shows that the caller's own text is returned, not a fixed "Unknown".
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(8, "x"), "x");
}

TEST(ErrorCodesInverseTest, EveryNamedConstantMapsBackToItsOwnName) {
    // Counts the rows the list expands to. Compared with RowCount below, it catches extra table
    // rows that the name checks alone would miss.
    int rows = 0;
#define CHECK_ROW(name, value) \
    ++rows;                    \
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(ErrorCodes::name, "?"), #name);
// The list takes two macros, one per kind of entry. Entries passed to this one expand to nothing,
// so they are neither looked up nor counted.
#define SKIP_ROW(name, value)
    SALON_ERROR_CODES(CHECK_ROW, SKIP_ROW)
#undef CHECK_ROW
#undef SKIP_ROW
    EXPECT_EQ(ErrorCodesInverse::RowCount(), static_cast<std::size_t>(rows));
}

}  // namespace
}  // namespace data::errors
