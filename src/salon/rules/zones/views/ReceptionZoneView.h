/*
 * Holds the reception's scene references and queue flags as plain data, without behaviour of its
 * own. Describe hands them to a visitor after the fields of the upgradeable zone view.
 */
#pragma once

#include <string_view>

#include "modules/queue/QueueView.h"
#include "platform/ui/ParticleEffect.h"
#include "salon/rules/zones/views/UpgradeableZoneView.h"

namespace salon::rules {

// The reception's view: its three queues' places, where clients leave, and the effects of the client
// queue opening and closing.
class ReceptionZoneView : public platform::Cloneable<ReceptionZoneView, UpgradeableZoneView> {
  public:
    // Independent of hasQueue: nothing in this class ties the two flags together, and both start
    // false.
    bool queueShouldStartOpen = false;
    bool hasQueue = false;
    platform::Ref<modules::queue::QueueView> queueView;
    platform::Ref<modules::queue::QueueView> clientPayQueueView;
    platform::Ref<modules::queue::QueueView> employeePayQueueView;
    platform::Ref<platform::GameObject> exitPoint;
    platform::Ref<platform::ui::ParticleEffect> openFx;
    platform::Ref<platform::ui::ParticleEffect> closedFx;

    static constexpr std::string_view kTypeName = "ReceptionZoneView";
    template <class V>
    void Describe(V& v) {
        // Needed for the inherited fields, the upgrade marker among them, since this Describe
        // hides the base version.
        UpgradeableZoneView::Describe(v);
        // The key is a separate string, so renaming the member leaves the key as it was.
        v("queueShouldStartOpen", queueShouldStartOpen);
        v("hasQueue", hasQueue);
        v("queueView", queueView);
        v("clientPayQueueView", clientPayQueueView);
        v("employeePayQueueView", employeePayQueueView);
        v("exitPoint", exitPoint);
        v("openFx", openFx);
        v("closedFx", closedFx);
    }
};

}  // namespace salon::rules
