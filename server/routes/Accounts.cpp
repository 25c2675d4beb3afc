/*
 * Assembles the player record from stored rows, creates user ids and session tokens, and adjusts
 * resource amounts within bounds. Ids and tokens both draw on FillRandom, which throws instead of
 * letting unfilled bytes through. BuildPlayer reads the store on each call, so a handler must
 * write its changes before asking for the record.
 */
#include "server/routes/Accounts.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "server/protocol/Names.h"
#include "server/protocol/RecordJson.h"

namespace server::routes {

namespace {

constexpr std::string_view kIdAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

void FillRandom(std::span<std::uint8_t> buffer) {
    if (!platform::SecureRandom::Fill(buffer)) throw std::runtime_error("the secure random generator failed");
}

std::string RandomId() {
    std::string id;
    std::array<std::uint8_t, 32> bytes{};
    // One draw of 32 bytes normally yields the 12 characters; the loop draws again if too many
    // bytes were skipped.
    while (id.size() < protocol::UserIdLength) {
        FillRandom(bytes);
        for (const std::uint8_t b : bytes) {
            // 252 is the largest multiple of 36 below 256: the rest would favour the first letters.
            if (b >= 252) continue;
            // Below 252 each character has exactly 7 byte values; byte 40, for example, gives 40 %
            // 36 = 4, the letter 'e'.
            id.push_back(kIdAlphabet[b % kIdAlphabet.size()]);
            if (id.size() == protocol::UserIdLength) break;
        }
    }
    return id;
}

}  // namespace

protocol::PlayerRecord BuildPlayer(RouteContext& context, const std::string& userId) {
    protocol::PlayerRecord player;
    const auto user = context.store.FindUser(userId);
    if (!user) throw std::runtime_error("the session's user is missing");
    player.id_user = user->id;
    player.device = user->device;
    player.data_save_time = user->dataSaveTime;
    // Left unset when empty, so the member is missing from the JSON instead of being an empty
    // string.
    if (!user->attributionId.empty()) player.appsflyer_id = user->attributionId;
    for (const auto& [resource, amount] : context.store.Resources(userId)) {
        player.resources[resource] = static_cast<int>(amount);
    }
    for (const auto& link : context.store.Links(userId)) {
        // Keyed by network name, so a second row for the same network would replace the first in
        // the reply.
        player.social_network_data[link.socialNetwork] = protocol::SocialNetworkRecord{
            link.platformId, link.socialNetwork, link.realName, link.email, link.extra};
    }
    return player;
}

core::json::Json PlayerJson(RouteContext& context, const std::string& userId) {
    return protocol::ToJson(BuildPlayer(context, userId));
}

std::string NewUserId(storage::ServerStore& store) {
    // 36^12 ids: a collision is astronomically rare, but a taken id must never be handed out twice.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Only checks that the id is free; it becomes taken when the caller creates the user.
        std::string id = RandomId();
        if (!store.UserExists(id)) return id;
    }
    throw std::runtime_error("no free user id");
}

std::string RandomHex(std::size_t bytes) {
    std::vector<std::uint8_t> buffer(bytes);
    FillRandom(buffer);
    return platform::Digest::ToLowerHex(buffer);
}

// The same token gives the same hash every time, so a presented token can be matched without
// storing it.
std::string SessionHash(std::string_view token) {
    return platform::Digest::ToLowerHex(platform::Digest::Sha256(platform::AsBytes(token)));
}

std::string IssueSession(RouteContext& context, const std::string& userId) {
    // 32 random bytes become a token of 64 hexadecimal characters.
    std::string token = RandomHex(32);
    context.store.StartSession(userId, SessionHash(token), context.now);
    return token;
}

void AddResource(RouteContext& context, const std::string& userId, const std::string& resource,
                 std::int64_t delta) {
    if (resource.empty() || resource == "-") return;
    const std::int64_t current = context.store.Resource(userId, resource);
    // The sum is made in 64 bits before clamping: 30 with a delta of -50 becomes 0, and 2147483000
    // plus 1000 becomes 2147483647. A shortfall is not reported, so a caller that needs the full
    // amount must check the balance first.
    const std::int64_t next = std::clamp<std::int64_t>(current + delta, 0, std::numeric_limits<int>::max());
    context.store.SetResource(userId, resource, next);
}

}  // namespace server::routes
