/*
 * Turns clan error codes into text by a linear search of one constant table, which gives both the
 * upper-case message form and the enumerator's own name.
 */
#include "framework_extras/clans/EClanOperationError.h"

#include <array>
#include <tuple>

namespace framework_extras::clans {
namespace {

using E = EClanOperationError;

// A new enumerator needs a row and a higher count. Too many rows fail to compile, while too high a
// count leaves rows with value 0 and empty texts that would match error 0.
constexpr std::array<std::tuple<E, std::string_view, std::string_view>, 13> kNames = {{
    {E::ServerUnknownError, "ServerUnknownError", "SERVER_UNKOWN_ERROR"},
    {E::ServerException, "ServerException", "SERVER_EXCEPTION"},
    {E::None, "None", "NONE"},
    {E::InvalidName, "InvalidName", "INVALID_NAME"},
    {E::NameAlreadyInUse, "NameAlreadyInUse", "NAME_ALREADY_IN_USE"},
    {E::NotEnoughLevel, "NotEnoughLevel", "NOT_ENOUGH_LEVEL"},
    {E::NotEnoughResources, "NotEnoughResources", "NOT_ENOUGH_RESOURCES"},
    {E::AlreadyInClan, "AlreadyInClan", "ALREADY_IN_CLAN"},
    {E::ExitDelayNotExpired, "ExitDelayNotExpired", "EXIT_DELAY_NOT_EXPIRED"},
    {E::NotInClan, "NotInClan", "NOT_IN_CLAN"},
    {E::NotEnoughPermissions, "NotEnoughPermissions", "NOT_ENOUGH_PERMISSIONS"},
    {E::NoClanFound, "NoClanFound", "NO_CLAN_FOUND"},
    {E::MemberLimitReached, "MemberLimitReached", "MEMBER_LIMIT_REACHED"},
}};

}  // namespace

std::string FromErrorToString(EClanOperationError error) {
    for (const auto& [value, name, text] : kNames) {
        if (value == error) return std::string(text);
    }
    return "UNKNOWN_ERROR";
}

// The view points at a string literal in the table, so it never dangles.
std::optional<std::string_view> EnumeratorName(EClanOperationError error) {
    for (const auto& [value, name, text] : kNames) {
        if (value == error) return name;
    }
    return std::nullopt;
}

}  // namespace framework_extras::clans
