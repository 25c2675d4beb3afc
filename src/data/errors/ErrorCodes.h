/*
 * Keeps the result and error codes in one macro table, turns the rows into named int constants and
 * offers a compile-time test for the none codes. SALON_ERROR_CODES takes two row macros, so each
 * use decides what a row becomes and may treat UNNAMED rows differently. ErrorCodes builds its
 * constants from the table first, then NonErrorCodes from those constants, and IsNonErrorCode
 * searches that array. A new code needs a row in the table, and also an entry in the array if it
 * is a none value that must not be announced as a server error.
 */
#pragma once

#include <algorithm>
#include <array>

namespace data::errors {

// The one table of result and error codes. Each row is ROW(name, value) when the code has a row in
// ErrorCodesInverse, or UNNAMED(name, value) when it has none: NotImplemented is never a reply code,
// and proxy failures are reported under their own fixed name rather than by code.
// The families the shared game server returns only for other games are not carried; their six
// none values that matter for reply classification are in ErrorCodes::NonErrorCodes.
#define SALON_ERROR_CODES(ROW, UNNAMED)              \
    ROW(None, 99)                                    \
    UNNAMED(NotImplemented, -1)                      \
    ROW(ResultFatalError, 0)                         \
    ROW(ResultOK, 1)                                 \
    ROW(ResultCallError, 2)                          \
    ROW(UnexpectedException, 3)                      \
    ROW(ConnectionError, 4)                          \
    ROW(ErrorDownloadingGameData, 5)                 \
    ROW(UserBanned, 6)                               \
    UNNAMED(ProxyError, 7)                           \
    ROW(BadSign, 10)                                 \
    ROW(BadParameters, 11)                           \
    ROW(ClientVersionRequireUpdate, 12)              \
    ROW(ServerUnderMaintenance, 13)                  \
    ROW(ResultSessionNotFound, 100)                  \
    ROW(ResultSessionAnotherDevice, 101)             \
    ROW(BuildingsNone, 200)                          \
    ROW(BuildingsNoResources, 201)                   \
    ROW(BuildingsInvalidOperation, 202)              \
    ROW(BuildingsInvalidDefinition, 203)             \
    ROW(BuildingsMainBuildingMissing, 204)           \
    ROW(BuildingsInvalidMainBuildingLevel, 205)      \
    ROW(BuildingsMaxQuantityReached, 206)            \
    ROW(BuildingsMaxLevelReached, 207)               \
    ROW(BuildingsInvalidTemplateId, 211)             \
    ROW(BuildingsNoProduction, 212)                  \
    ROW(BuildingsInvalidInstanceId, 213)             \
    ROW(BuildingsInvalidId, 214)                     \
    ROW(BuildingUsedId, 215)                         \
    ROW(BuildingStateInvalid, 216)                   \
    ROW(BuildingsWorkerNotAvailable, 217)            \
    ROW(BuildingsMaxWorkersUsed, 218)                \
    ROW(BuildingsInvalidTime, 250)                   \
    ROW(ItemsNone, 300)                              \
    ROW(ItemsNotStackable, 301)                      \
    ROW(ItemsInvalidOperation, 302)                  \
    ROW(ItemsNoQuantity, 304)                        \
    ROW(ItemsUnknownError, 310)                      \
    ROW(ItemsInvalidTemplateId, 311)                 \
    ROW(ItemsInvalidInstanceId, 313)                 \
    ROW(ItemsInvalidTime, 350)                       \
    ROW(ItemsCraftingInsufficientItems, 351)         \
    ROW(ItemsSourceItemNotFound, 352)                \
    ROW(ItemsCraftingNotEnoughResources, 353)        \
    ROW(ItemsNotUpgradable, 354)                     \
    ROW(SkillsNone, 355)                             \
    ROW(SkillsNotUpgradable, 356)                    \
    ROW(SkillsSourceItemNotFound, 357)               \
    ROW(SkillResourceNoQuantity, 358)                \
    ROW(UnableToLoadUser, 400)                       \
    ROW(InventoryNone, 500)                          \
    ROW(InventoryInvalidItem, 501)                   \
    ROW(InventoryFull, 507)                          \
    ROW(InventoryInvalidTemplateId, 511)             \
    ROW(InventoryInvalidSlot, 512)                   \
    ROW(InventoryInvalidInstanceId, 513)             \
    ROW(InventoryInvalidTime, 550)                   \
    ROW(CharacterNone, 600)                          \
    ROW(CharacterNoResources, 601)                   \
    ROW(CharacterNoFragments, 602)                   \
    ROW(CharacterInvalidDefinition, 603)             \
    ROW(CharacterMaxLevelNeeded, 605)                \
    ROW(CharacterMaxRarityReached, 607)              \
    ROW(CharacterUnknownError, 610)                  \
    ROW(CharacterInvalidTemplateId, 611)             \
    ROW(CharacterInvalidInstanceId, 613)             \
    ROW(CharacterInvalidTime, 650)                   \
    ROW(GachaNotFound, 700)                          \
    ROW(GachaConfigurationNotFound, 701)             \
    ROW(SpinsConfigurationNotFound, 702)             \
    ROW(SpinNotFound, 703)                           \
    ROW(SpinNotEnoughResources, 704)                 \
    ROW(SpinNotActive, 705)                          \
    ROW(SpinInvalidDate, 706)                        \
    ROW(InAppNotFound, 800)                          \
    ROW(InGameNotFound, 801)                         \
    ROW(InGameInsufficientResources, 802)            \
    ROW(InAppInvalidReceipt, 803)                    \
    ROW(UsedOrInvalidNick, 900)                      \
    ROW(UserAlreadyHasNick, 901)                     \
    ROW(UserUnknownResource, 902)                    \
    ROW(UserResourcePremiumNotFound, 903)            \
    ROW(UserFillWarehouseInsufficientPremium, 904)   \
    ROW(UserFillAlreadyMax, 905)                     \
    ROW(ResultBIErrorCreatePlayerError, 1000)        \
    ROW(QuestsNotFound, 1100)                        \
    ROW(QuestsNotComplete, 1101)                     \
    ROW(QuestsUnableToClaimUnknown, 1102)            \
    ROW(QuestsAlreadyClaimed, 1103)                  \
    ROW(InBoxOk, 1200)                               \
    ROW(InBoxMessageNotFound, 1201)                  \
    ROW(InBoxMessageHasNoRewards, 1202)              \
    ROW(SaleTierNotFound, 1301)                      \
    ROW(SaleNotFound, 1302)                          \
    ROW(SaleIndexInvalid, 1303)                      \
    ROW(IncrementalSaleNotFound, 1401)               \
    ROW(IncrementalSaleNotEnoughtResources, 1402)    \
    ROW(IncrementalSalePurchaseLimitReached, 1403)   \
    ROW(FriendsInvalidUser, 1500)                    \
    ROW(FriendsMaxFriendsReached, 1501)              \
    ROW(FriendsUserAlreadyFriend, 1502)              \
    ROW(FriendsUserAlreadyPending, 1503)             \
    ROW(FriendsUserNotPending, 1504)                 \
    ROW(FriendsOtherMaxFriendsReached, 1505)         \
    ROW(FriendsNotFriends, 1506)                     \
    ROW(FriendsTodayMaxFriendsReached, 1507)         \
    ROW(CombatLogNone, 1600)                         \
    ROW(CombatLogInvalidRevengeId, 1601)             \
    ROW(CombatLogCombatCannotBeAvenged, 1602)        \
    ROW(CombatLogRevengeInvalidOpponent, 1603)       \
    ROW(ClanNone, 1700)                              \
    ROW(ClanCreateInvalidName, 1701)                 \
    ROW(ClanCreateNameAlreadyUsed, 1702)             \
    ROW(ClanCreateNotEnoughLevel, 1703)              \
    ROW(ClanCreateNotEnoughResources, 1704)          \
    ROW(ClanUserAlreadyBelongsToAClan, 1705)         \
    ROW(ClanUserMustWaitAfterJoinOrBeExpelled, 1706) \
    ROW(ClanNotInClan, 1707)                         \
    ROW(ClanNotEnoughtPermissions, 1708)             \
    ROW(ClanDoesNotExists, 1709)                     \
    ROW(ClanJoinMemberLimitReached, 1710)            \
    ROW(ChestsNone, 1800)                            \
    ROW(ChestsNotEnoughResources, 1801)              \
    ROW(ChestsInvalidTemplateId, 1811)               \
    ROW(ChestsInvalidInstanceId, 1813)               \
    ROW(ChestsInvalidState, 1816)                    \
    ROW(ChestsInvalidTime, 1850)                     \
    ROW(SocialNetworkLinkNone, 1900)                 \
    ROW(SocialNetworkLinkAlreadyExists, 1901)        \
    ROW(SocialNetworkLinkDoesNotExist, 1902)         \
    ROW(SkinNone, 2000)                              \
    ROW(SkinInvalidOperation, 2002)                  \
    ROW(SkinInvalidTemplateId, 2011)                 \
    ROW(SkinInvalidTime, 2050)                       \
    ROW(FlashSalesNone, 2100)                        \
    ROW(FlashSalesInvalidId, 2101)                   \
    ROW(FlashSalesInvalidStaticId, 2102)

// Integer result ("result") and error ("errorCode") codes shared by server replies, the call engine
// and local rule checks. None (99), not 0, means "no error".
struct ErrorCodes {
// Turns one row into one constant: ROW(UserBanned, 6) becomes "static constexpr int UserBanned =
// 6;". Such members are implicitly inline, so the header can be included in many sources without a
// separate definition. The codes are plain ints and not an enum, so a number from a reply can be
// compared directly, even one that has no row. The compiler rejects two rows with the same name,
// but two rows with the same value would compile unnoticed.
#define SALON_ERROR_CODE_CONSTANT(name, value) static constexpr int name = value;
    // The same macro is passed for both kinds of row, so NotImplemented (-1) and ProxyError (7)
    // get constants like the rest. The expansion has to stand above NonErrorCodes, whose
    // initializer uses these names. Only the helper macro is undefined afterwards;
    // SALON_ERROR_CODES stays defined, so other code can expand the table with row macros of its
    // own. Since 0 is ResultFatalError, a code that was merely zero-initialised reads as a fatal
    // error, not as None.
    SALON_ERROR_CODES(SALON_ERROR_CODE_CONSTANT, SALON_ERROR_CODE_CONSTANT)
#undef SALON_ERROR_CODE_CONSTANT

    // Codes of a failed reply that the call engine does not announce as server errors: the general
    // and family none values, including those of the families this table does not carry.
    static constexpr std::array<int, 14> NonErrorCodes = {
        None,     BuildingsNone, ItemsNone, SkillsNone, InventoryNone, CharacterNone, CombatLogNone,
        ClanNone, 20000,         20100,     20200,      20300,         20400,         30100};

    // Tells whether a code is in NonErrorCodes; it is no test for success, since ResultOK (1)
    // gives false. For example, 99 (None), 200 (BuildingsNone) and 20100 give true, while 201
    // (BuildingsNoResources) gives false. Only membership in the array counts, not the ending of a
    // name: ChestsNone (1800) is not listed, so it gives false. A code without a row or an entry
    // also gives false.
    [[nodiscard]] static constexpr bool IsNonErrorCode(int code) {
        // A linear search, so the order of the entries does not matter, and reaching end() means
        // the code is not listed. The array's size is written out and must follow its contents: a
        // fifteenth entry without a larger size fails to compile, but removing one without
        // lowering the 14 leaves a last element of 0. This search would then find 0, and
        // ResultFatalError would count as a non-error code. Calling std::find in a constant
        // expression needs C++20.
        return std::find(NonErrorCodes.begin(), NonErrorCodes.end(), code) != NonErrorCodes.end();
    }
};

}  // namespace data::errors
