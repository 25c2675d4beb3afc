/*
 * Runs in-app and gems purchases through the same steps: cover the screen, look up the record,
 * start the purchase, then hide the cover and run the response that matches the result code. A
 * missing record or purchase system goes through Finish with RESULT_ERROR, so it ends like a
 * failed purchase. The callbacks hold the service weakly, so a purchase that ends after the
 * service is gone runs no response.
 */
#include "salon/game/purchases/PurchasesService.h"

#include <utility>

#include "data/calls/CallInApp.h"
#include "data/calls/CallInGame.h"
#include "platform/log/Log.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "services/purchases/IInAppSystem.h"
#include "services/purchases/IInGameSystem.h"

namespace salon::game::purchases {

namespace {

// R cannot be deduced and must be named by the caller. Using find keeps an unknown id from adding
// an entry to the table; it gives null instead.
template <class R>
std::shared_ptr<R> FindIn(const auto& table, const std::string& id) {
    const auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

void PurchasesService::PurchaseInApp(const InAppData& inAppData, Response successResponse,
                                     Response failResponse, Response cancelResponse) {
    Responses responses{std::move(successResponse), std::move(failResponse), std::move(cancelResponse)};
    // The service must be owned by a shared_ptr, otherwise weak_from_this is empty and the lambda
    // returns before buying anything. The data and responses are captured by value because the
    // lambda can outlive this call.
    ShowLoading([self = weak_from_this(), inAppData, responses] {
        const auto service = self.lock();
        if (!service) return;
        // A reference into the service, kept valid by the local shared pointer above.
        const auto& p = service->ports_;
        const auto record =
            p.gameStaticModel ? FindIn<rules::VeskoInAppStaticModel>(p.gameStaticModel->inApps, inAppData.id)
                              : nullptr;
        auto* store = p.inAppSystem ? p.inAppSystem() : nullptr;
        if (!record || !store) {
            platform::Log::Error("#Purchases# No in-app " + inAppData.id +
                                 " or no store; the purchase fails");
            // Going through Finish rather than calling the fail response directly also hides the
            // loading popup.
            service->Finish(RESULT_ERROR, responses);
            return;
        }
        store->Purchase(record, inAppData.context,
                        services::purchases::OnPurchaseEnds([self, responses](data::calls::CallInApp& call) {
                            if (const auto live = self.lock()) live->Finish(call.result, responses);
                        }));
    });
}

void PurchasesService::PurchaseInGame(const InGameData& inGameData, Response successResponse,
                                      Response failResponse, Response cancelResponse) {
    Responses responses{std::move(successResponse), std::move(failResponse), std::move(cancelResponse)};
    // Only the id is captured, as the context in inGameData plays no part in the purchase.
    ShowLoading([self = weak_from_this(), id = inGameData.id, responses] {
        const auto service = self.lock();
        if (!service) return;
        const auto record = service->GetInGame(id);
        if (!record || !service->ports_.inGameSystem) {
            platform::Log::Error("#Purchases# No in-game " + id +
                                 " or no gems purchases; the purchase fails");
            service->Finish(RESULT_ERROR, responses);
            return;
        }
        service->ports_.inGameSystem->Purchase(
            record, IN_GAME_CONTEXT,
            services::purchases::OnInGamePurchaseEnds([self, responses](data::calls::CallInGame& call) {
                if (const auto live = self.lock()) live->Finish(call.result, responses);
            }));
    });
}

// Null both without game data and for an unknown id; the result does not tell the two apart.
std::shared_ptr<data::gamedata::InGameStaticModel> PurchasesService::GetInGame(const std::string& id) const {
    return ports_.gameStaticModel
               ? FindIn<data::gamedata::InGameStaticModel>(ports_.gameStaticModel->inGames, id)
               : nullptr;
}

// The purchase itself sits inside onShown, so both branches have to lead to it.
void PurchasesService::ShowLoading(std::function<void()> onShown) const {
    // The port is tested before the call because calling an empty std::function throws.
    const auto popups = ports_.popups ? ports_.popups() : nullptr;
    if (popups)
        popups->ShowLoading(std::move(onShown));
    else
        onShown();
}

void PurchasesService::Finish(int result, const Responses& responses) const {
    // Stays empty for an unknown code: -1 picks cancel and 2 picks fail, while 0 picks nothing and
    // is logged, yet the popup is still hidden.
    Response chosen;
    if (result == RESULT_SUCCESS)
        chosen = responses.success;
    else if (result == RESULT_ERROR)
        chosen = responses.fail;
    else if (result == RESULT_CANCELLED)
        chosen = responses.cancel;
    else
        platform::Log::Warning("#Purchases# The purchase ended with result " + std::to_string(result) +
                               "; no response");
    // Holds its own copy of the response, since HideLoading may run it after this method has
    // returned. The test inside covers an unknown code as well as a response the caller left
    // empty.
    auto after = [chosen] {
        if (chosen) chosen();
    };
    const auto popups = ports_.popups ? ports_.popups() : nullptr;
    if (popups)
        popups->HideLoading(std::move(after));
    else
        after();
}

}  // namespace salon::game::purchases
