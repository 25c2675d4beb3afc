/*
 * Builds the purchase-verification request from parameters that its setters add one at a time,
 * then reads the reply. The live account, the dynamic data and the prizes are reply parts taken in
 * through the base's template arguments, so a single reply can carry all three; this class itself
 * adds only `tid`.
 */
#pragma once

#include <string>
#include <utility>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/records/gacha/GachaPrizesReply.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// Has the server verify a finished store purchase and grant its contents. Classes derived from it send
// what it sends to a route of their own.
class CallInApp
    : public server::CallAt<CallInApp, "Buy/InApp", server::CallSessionAtCreation, account::LivePlayer,
                            gamedata::LiveDynamicData, records::gacha::GachaPrizesReply> {
  public:
    std::string tid;

    void SetInApp(std::string value) { AddParameter("inApp", std::move(value)); }
    void SetReceipt(std::string value) { AddParameter("receipt", std::move(value)); }
    void SetIdfa(std::string value) { AddParameter("idfa", std::move(value)); }
    void SetQuantity(std::string value) { AddParameter("quantity", std::move(value)); }
    void SetQuantityStrign(std::string value) { AddParameter("quantityStrign", std::move(value)); }
    void SetCurrencyCode(std::string value) { AddParameter("currencyCode", std::move(value)); }
    void SetPackName(std::string value) { AddParameter("packName", std::move(value)); }
    void SetKey(std::string value) { AddParameter("key", std::move(value)); }
    // Added as a float, unlike the other parameters here, which are strings.
    void SetPrice(float value) { AddParameter<float>("price", value); }

    template <class V>
    void Describe(V& v) {
        // This Describe hides the inherited one, so the base's members are described only because
        // of this call.
        ReplyBase::Describe(v);
        v("tid", tid);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallInApp);
