#pragma once

#include <string>
#include <vector>

#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonRecordUnit.h"
#include "data/records/sales/InAppStaticModel.h"

namespace salon::rules {

// The salon's store product: the core record and the managers its purchase hires.
class VeskoInAppStaticModel : public data::records::sales::InAppStaticModel {
  public:
    std::vector<std::string> managers;  // empty for products that hire nobody

    template <class V>
    void Describe(V& v) {
        InAppStaticModel::Describe(v);
        v("managers", managers);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::VeskoInAppStaticModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(salon::rules::VeskoInAppStaticModel);
