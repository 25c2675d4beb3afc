/*
 * Checks a signed form, runs the route it names against the store and renders the answer as text;
 * it also reads single stored saves. Post hands the request to Process, which rejects a wrong
 * signature, malformed JSON or an unknown route before it touches the store. After that one mutex
 * covers the transaction, the session check and the route's handler, and SaveCopy takes the same
 * mutex, so a slow handler holds up save reads too.
 */
#include "server/RequestProcessor.h"

#include <exception>
#include <utility>

#include "data/errors/ErrorCodes.h"
#include "platform/crypto/Digest.h"
#include "platform/json/JsonText.h"
#include "server/gamedata/GameDataDocument.h"
#include "server/protocol/Reply.h"
#include "server/protocol/SaveCopyAddress.h"
#include "server/routes/Accounts.h"
#include "server/routes/RouteContext.h"

namespace server {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

// Compares in time that does not depend on where the texts differ.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    // XOR leaves a nonzero bit wherever two characters differ and OR keeps it: 'a' against 'c'
    // gives 0x02, and no later match clears it.
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

// The log is held by reference and must outlive the processor. The clock must hold a function, as
// Process calls it without a check.
RequestProcessor::RequestProcessor(ServerSettings settings, gamedata::GameDataDocument document,
                                   std::unique_ptr<storage::ServerStore> store, Clock clock, ServerLog& log)
    : settings_(std::move(settings)),
      document_(std::make_unique<const gamedata::GameDataDocument>(std::move(document))),
      clock_(std::move(clock)),
      log_(log),
      store_(std::move(store)) {}

// Defined here because the header only forward-declares GameDataDocument, and destroying the
// unique_ptr needs the complete type.
RequestProcessor::~RequestProcessor() = default;

// The signature is the MD5, as hex text, of the raw data with the signing key appended, so data
// must be the received characters, not re-serialised JSON.
bool RequestProcessor::SignatureMatches(std::string_view data, std::string_view data2) const {
    std::string signedText;
    signedText.reserve(data.size() + settings_.signingKey.size());
    signedText.append(data).append(settings_.signingKey);
    return SameText(platform::Digest::Md5Hex(signedText), data2);
}

std::string RequestProcessor::Post(std::string_view route, std::string_view data, std::string_view data2) {
    const Reply reply = Process(route, data, data2);
    // Only names from the route table reach the log, never the request's own text.
    const auto* known = routes::FindRoute(route);
    log_.Write("#Server# " + std::string(known ? known->name : "(unknown route)") + " -> " +
               std::to_string(reply.result) + "/" + std::to_string(reply.errorCode));
    return reply.Text();
}

Reply RequestProcessor::Process(std::string_view route, std::string_view data, std::string_view data2) {
    if (!SignatureMatches(data, data2)) return Reply::Fatal(ErrorCodes::BadSign);
    const auto parsed = platform::JsonText::Parse(data);
    if (!parsed || !parsed->is_object()) return Reply::Fatal(ErrorCodes::BadParameters);
    const core::json::Json& parameters = *parsed;
    const routes::Route* found = routes::FindRoute(route);
    if (!found) return Reply::Fatal(ErrorCodes::NotImplemented);

    // Declared before the transaction and so released after it: the transaction has ended before
    // another thread can reach the store.
    const std::lock_guard lock(mutex_);
    try {
        storage::Transaction transaction(store_->Database());
        routes::RouteContext context{parameters, *store_, *document_, settings_, clock_(), {}};
        if (found->sessionBound) {
            const auto session = parameters.find("session");
            if (session == parameters.end() || !session->is_string()) {
                return Reply::Fatal(ErrorCodes::ResultSessionNotFound);
            }
            const std::string hash = routes::SessionHash(session->get<std::string>());
            const auto owner = store_->SessionOwner(hash);
            if (!owner) return Reply::Fatal(ErrorCodes::ResultSessionNotFound);
            const auto user = store_->FindUser(*owner);
            // An older session can still lead to its owner while the user record already holds a
            // newer hash; that case is answered as another device, not as an unknown session.
            if (!user || user->sessionHash != hash)
                return Reply::Fatal(ErrorCodes::ResultSessionAnotherDevice);
            context.userId = *owner;
        }
        Reply reply = found->handler(context);
        // A reply without success leaves the transaction uncommitted, so the handler's writes do
        // not stay.
        if (reply.Succeeded()) transaction.Commit();
        return reply;
    } catch (const routes::BadRequest&) {
        return Reply::Refused(ErrorCodes::BadParameters);
    } catch (const std::exception& e) {
        log_.Write(std::string("#Server# ") + std::string(found->name) + " failed: " + e.what());
        return Reply::Fatal(ErrorCodes::UnexpectedException);
    }
}

// A path that does not parse, a missing save and a storage failure all give nullopt; only the
// failure is logged.
std::optional<std::string> RequestProcessor::SaveCopy(std::string_view path) {
    const auto address = protocol::SaveCopyAddress::Parse(path, settings_.entryPoint);
    if (!address) return std::nullopt;
    const std::lock_guard lock(mutex_);
    try {
        storage::Transaction transaction(store_->Database());
        auto save = store_->FindSave(address->userId, address->dataName);
        transaction.Commit();
        if (!save) return std::nullopt;
        return std::move(save->body);
    } catch (const std::exception& e) {
        log_.Write(std::string("#Server# save copy read failed: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace server
