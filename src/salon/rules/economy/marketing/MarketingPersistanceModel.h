/*
 * Plain record that carries the campaign's state between the marketing service and the save,
 * naming its fields to a visitor.
 */
#pragma once

namespace salon::rules {

class IMarketingService;

// The marketing member of the save document.
struct MarketingPersistanceModel {
    MarketingPersistanceModel() = default;
    // Defined out of line, since the service interface is only forward-declared here.
    explicit MarketingPersistanceModel(const IMarketingService& service);

    int lastactivationTimestamp = 0;
    int investmentAmount = 0;
    int adsViewed = 0;

    template <class V>
    void Describe(V& v) {
        v("lastactivationTimestamp", lastactivationTimestamp);
        v("investmentAmount", investmentAmount);
        v("adsViewed", adsViewed);
    }
};

}  // namespace salon::rules
