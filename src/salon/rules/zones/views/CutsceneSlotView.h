/*
 * Adds a cut-scene slot type to the salon slot view.
 */
#pragma once

#include <string_view>

#include "salon/rules/zones/views/VeskoSlotView.h"

namespace salon::rules {

// A slot that cut-scenes find their places by.
class CutsceneSlotView : public platform::Cloneable<CutsceneSlotView, VeskoSlotView> {
  public:
    eCutsceneSlotType cutsceneSlotType = eCutsceneSlotType::Cutscene_01;

    static constexpr std::string_view kTypeName = "CutsceneSlotView";
    template <class V>
    void Describe(V& v) {
        // This Describe hides the inherited one, so the base fields are visited only through this
        // call.
        VeskoSlotView::Describe(v);
        v("cutsceneSlotType", cutsceneSlotType);
    }
};

}  // namespace salon::rules
