/*
 * Runs the furniture style screen for one zone at a time. SelectFurniture picks the content for
 * the current context, stores the zone, redraws, selects its owned style and moves the camera; the
 * step buttons reach it through StepTo, which first leaves the old zone. AcquiredStyleIndex holds
 * the style to go back to, while currentStyleIndex_ follows the one last selected. PreShow lists
 * the zones that can be stepped to and notes the camera zoom, and PreHide restores the style and
 * the zoom before saving.
 */
#include "salon/ui/menus/furniture/FurnitureStyleMenu.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <vector>

#include "data/save/ISaveService.h"
#include "modules/camera/CameraService.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/Component.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"
#include "salon/ui/menus/furniture/IFurnitureStyleMenuEventsListener.h"

namespace salon::ui::menus::furniture {

namespace {

constexpr const char* kZonesSheet = "ZONES";
constexpr const char* kNameSuffix = "_NAME";

// Runs the step on whichever of the two parts is live, so a layout that lacks one of them still
// works.
template <class TPart, class TStep>
void Each(const platform::Ref<TPart>& first, const platform::Ref<TPart>& second, TStep step) {
    if (const auto live = first.Get()) step(*live);
    if (const auto live = second.Get()) step(*live);
}

// Where the camera looks at a zone and how far it zooms; none for a view that is not in the scene.
struct ZoneFocus {
    platform::Vector3 point;
    float zoom = FurnitureStyleMenu::kDefaultZoneZoom;
};

// Takes the best focus the view offers: a zone view with a zoom point gives that point's position
// and zoom, one without gives its own position at the default 0.85, and another kind of component
// does the same. A null view fails both casts and gives none.
std::optional<ZoneFocus> FocusOf(const rules::VeskoZoneController& zone) {
    auto* view = zone.View().Get();
    if (auto* zoneView = dynamic_cast<rules::VeskoZoneView*>(view)) {
        if (const auto point = zoneView->zoomPoint.Get())
            return ZoneFocus{point->transform()->position(), point->zoom};
        return ZoneFocus{zoneView->transform()->position()};
    }
    if (auto* component = dynamic_cast<platform::Component*>(view))
        return ZoneFocus{component->transform()->position()};
    return std::nullopt;
}

}  // namespace

// Only the part references are copied. The services, the zone, the subscriptions and the public
// flags start from their defaults, so a clone must be injected and initialized on its own.
FurnitureStyleMenu::FurnitureStyleMenu(const FurnitureStyleMenu& other)
    : Cloneable(other),
      inGameContent(other.inGameContent),
      inGameTitle(other.inGameTitle),
      inGameStyles(other.inGameStyles),
      nextButton(other.nextButton),
      prevButton(other.prevButton),
      premiumBanner(other.premiumBanner),
      cutsceneContent(other.cutsceneContent),
      cutsceneTitle(other.cutsceneTitle),
      cutsceneStyles(other.cutsceneStyles),
      selectButton(other.selectButton) {}

void FurnitureStyleMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectServices({.listener = container.TryResolve<IFurnitureStyleMenuEventsListener>(),
                    .camera = container.TryResolveRef<modules::camera::Primary::ICameraService>(),
                    .zones = container.TryResolve<modules::zones::Primary::IZonesSystem>(),
                    .save = container.TryResolve<data::save::ISaveService>(),
                    .gameSystem = container.TryResolveRef<game::root::GameSystem>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

void FurnitureStyleMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    selectable_.clear();
    Each(inGameStyles, cutsceneStyles, [](FurnitureStylesDisplayerWidget& list) { list.Initialize(); });
    for (const auto* button : {&nextButton, &prevButton, &selectButton})
        if (const auto live = button->Get()) live->Initialize();
    if (const auto banner = premiumBanner.Get()) banner->Initialize();
    // The in-game parts are the starting choice; ApplyContext picks again on each show and each
    // change of zone.
    stylesInUse_ = inGameStyles;
    titleInUse_ = inGameTitle;
}

void FurnitureStyleMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    nextClick_.Unsubscribe();
    prevClick_.Unsubscribe();
    selectClick_.Unsubscribe();
    Each(inGameStyles, cutsceneStyles, [](FurnitureStylesDisplayerWidget& list) { list.Dispose(); });
    if (const auto banner = premiumBanner.Get()) banner->Dispose();
    // The menu shares ownership of the zone controllers, so both the shown zone and the list are
    // released here.
    zone_.reset();
    selectable_.clear();
}

void FurnitureStyleMenu::HookParts() {
    // The handlers capture the listener rather than the menu, so a click never touches menu state
    // directly; it comes back through the listener's own calls.
    const auto listener = services_.listener;
    if (const auto button = nextButton.Get())
        nextClick_ = button->onClick.AddListener([listener] {
            if (listener) listener->OnNextFurnitureButtonClicked();
        });
    if (const auto button = prevButton.Get())
        prevClick_ = button->onClick.AddListener([listener] {
            if (listener) listener->OnPrevFurnitureButtonClicked();
        });
    if (const auto button = selectButton.Get())
        selectClick_ = button->onClick.AddListener([listener] {
            if (listener) listener->OnCutsceneSelectButtonClicked();
        });
    if (const auto banner = premiumBanner.Get()) banner->SubscribeToEvents();
}

void FurnitureStyleMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    HookParts();
}

void FurnitureStyleMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    nextClick_.Unsubscribe();
    prevClick_.Unsubscribe();
    selectClick_.Unsubscribe();
    if (const auto banner = premiumBanner.Get()) banner->UnSubscribeToEvents();
}

void FurnitureStyleMenu::GainFocusInternal() {
    VeskoMenu::GainFocusInternal();
    if (IsVisible) HookParts();
}

void FurnitureStyleMenu::ApplyContext() {
    // The two contents exclude each other, and every later call on the list or the title goes
    // through the parts chosen here. Calling Refresh or SelectStyle before this would address the
    // previous context.
    if (const auto content = inGameContent.Get()) content->SetActive(!IsCutscene);
    if (const auto content = cutsceneContent.Get()) content->SetActive(IsCutscene);
    stylesInUse_ = IsCutscene ? cutsceneStyles : inGameStyles;
    titleInUse_ = IsCutscene ? cutsceneTitle : inGameTitle;
    if (IsCutscene) currentStyleIndex_ = 0;
    if (const auto list = stylesInUse_.Get()) list->IsCutscene = IsCutscene;
}

void FurnitureStyleMenu::ListSelectableZones() {
    selectable_.clear();
    if (services_.zones) {
        // Keeps built, selectable salon zones with at least two styles; with a single style there
        // would be nothing to choose. The list is taken on show only, so a zone built while the
        // menu is open joins it at the next show.
        for (const auto& zone : services_.zones->Zones()) {
            auto salonZone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zone);
            if (salonZone && salonZone->IsBuilt() && salonZone->IsSelectable() &&
                salonZone->StaticModel().styles > 1)
                selectable_.push_back(std::move(salonZone));
        }
    }
    // Ids are ordered as text by the global locale, not by number: in the plain "C" locale
    // "zone_10" comes before "zone_2". The stable sort keeps the zone system's order for ids that
    // compare equal.
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    std::ranges::stable_sort(selectable_, [&collate](const auto& a, const auto& b) {
        const std::string& left = a->model()->id;
        const std::string& right = b->model()->id;
        return collate.compare(left.data(), left.data() + left.size(), right.data(),
                               right.data() + right.size()) < 0;
    });
    const auto found = std::ranges::find(selectable_, zone_);
    // The value -1 marks a shown zone that is not in the list, for example one with a single
    // style; both step methods allow for it.
    currentZoneIndex_ = found == selectable_.end() ? -1 : static_cast<int>(found - selectable_.begin());
}

void FurnitureStyleMenu::PreShow() {
    VeskoMenu::PreShow();
    ApplyContext();
    ListSelectableZones();
    savedZoomFactor_ = CameraZoomFactor();
}

float FurnitureStyleMenu::CameraZoomFactor() const {
    // The zoom factor is read from the concrete CameraService. With another camera, or none, the
    // last saved factor stands in, which is 0.5 at the start.
    const auto* camera = dynamic_cast<const modules::camera::CameraService*>(services_.camera.Get());
    return camera ? camera->ZoomFactor() : savedZoomFactor_;
}

void FurnitureStyleMenu::SelectFurniture(std::shared_ptr<rules::VeskoZoneController> zone,
                                         bool showBannerOffer) {
    ApplyContext();
    zone_ = std::move(zone);
    Refresh(showBannerOffer);
    // The owned index is read from the new zone before SelectStyle uses it. With no style it is
    // -1: SelectStyle then shows style 0, but AcquiredStyleIndex stays -1 because nothing is
    // owned.
    const auto* style = zone_ ? zone_->Style() : nullptr;
    AcquiredStyleIndex = style ? style->StyleIndex() : -1;
    SelectStyle(AcquiredStyleIndex);
    FocusCamera();
}

std::string FurnitureStyleMenu::TitleNumber(const std::string& zoneId) {
    const auto cut = zoneId.rfind('_');
    const std::string last = cut == std::string::npos ? zoneId : zoneId.substr(cut + 1);
    int number = 0;
    // The whole tail must be a number that fits an int. "sofa_07" gives "7" and "12" gives "12",
    // while "sofa_", "sofa_3b" and a tail too large for int all give an empty string.
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
    if (last.empty() || error != std::errc() || end != last.data() + last.size()) return {};
    return std::to_string(number);
}

void FurnitureStyleMenu::SetTitle() {
    const auto title = titleInUse_.Get();
    if (!title || !zone_) return;
    const std::string key = zone_->StaticModel().localizationKey + kNameSuffix;
    // Without localization the key is used as the text. The number may be empty, and it is passed
    // to the formatting all the same.
    const std::string text = services_.localization ? services_.localization->Get(key, kZonesSheet) : key;
    const std::vector<std::string> number{TitleNumber(zone_->model()->id)};
    title->text = platform::Localization::FormatText(text, number);
}

void FurnitureStyleMenu::Refresh(bool showBannerOffer) {
    SetTitle();
    if (const auto list = stylesInUse_.Get()) list->Refresh(zone_);
    const auto banner = premiumBanner.Get();
    if (!banner) return;
    const auto* offer = zone_ ? zone_->FlashOffer() : nullptr;
    // The banner needs a live offer, the caller's consent and the in-game context; if one is
    // missing it is hidden, so a banner from the previous zone does not linger.
    if (offer && offer->IsFlashOfferAvailable() && showBannerOffer && !IsCutscene) {
        banner->SetData(zone_);
        banner->Show();
    } else {
        banner->Hide();
    }
}

void FurnitureStyleMenu::RefreshBuyButtons() {
    if (const auto list = stylesInUse_.Get()) list->RefreshBuyButtons();
    if (const auto banner = premiumBanner.Get()) banner->RefreshBuyButton();
}

void FurnitureStyleMenu::SelectStyle(int index) {
    // A zone without an owned style arrives as -1 and is shown on its first style.
    if (index == -1) index = 0;
    currentStyleIndex_ = index;
    const auto* style = zone_ ? zone_->Style() : nullptr;
    // Selecting an owned style makes it the one to return to. A style that is not owned changes
    // only the current index, so leaving the zone undoes it.
    if (style && style->HasPurchasedStyle(index)) AcquiredStyleIndex = index;
    if (const auto list = stylesInUse_.Get()) list->SelectStyle(index);
}

void FurnitureStyleMenu::LeaveZone() {
    if (const auto list = stylesInUse_.Get()) list->SelectStyle(AcquiredStyleIndex);
    // A zone that owns no style would keep the preview of the style last tapped.
    auto* style = zone_ ? zone_->Style() : nullptr;
    if (style && !style->HasPurchasedStyle(AcquiredStyleIndex)) style->HidePreviewStyle();
}

void FurnitureStyleMenu::StepTo(int index) {
    // Leaving comes first, because it needs the old zone_ and AcquiredStyleIndex, which
    // SelectFurniture overwrites. The index must lie within selectable_, and stepping never shows
    // the banner offer.
    LeaveZone();
    currentZoneIndex_ = index;
    SelectFurniture(selectable_[static_cast<std::size_t>(index)], false);
}

void FurnitureStyleMenu::SelectNextFurniture() {
    if (selectable_.empty()) return;
    const int count = static_cast<int>(selectable_.size());
    // Wraps past the end: with three zones, index 2 goes to 3 % 3 = 0. From -1 the step lands on
    // 0, the first zone.
    StepTo((currentZoneIndex_ + 1) % count);
}

void FurnitureStyleMenu::SelectPrevFurniture() {
    if (selectable_.empty()) return;
    const int count = static_cast<int>(selectable_.size());
    // From a zone outside the list the step lands on the last zone, not before the first.
    const int index = currentZoneIndex_ < 0 ? count - 1 : (currentZoneIndex_ - 1 + count) % count;
    StepTo(index);
}

void FurnitureStyleMenu::FocusCamera() {
    auto* camera = services_.camera.Get();
    if (!camera || !zone_) return;
    const auto focus = FocusOf(*zone_);
    if (!focus) return;
    // Following and zooming are separate switches. Centering passes the present zoom factor, so
    // with zooming off the camera moves without taking on the zone's own zoom.
    if (IsCameraFollowActive)
        camera->CenterOn(focus->point, CameraZoomFactor(), CAMERA_VERTICAL_OFFSET, ZOOM_DURATION);
    if (IsCameraZoomActive) camera->ZoomTo(focus->zoom, ZOOM_DURATION);
}

void FurnitureStyleMenu::PreHide() {
    VeskoMenu::PreHide();
    // The owned style is put back before the save below, so a style that was only previewed is no
    // longer selected by then.
    SelectStyle(AcquiredStyleIndex);
    LeaveZone();
    if (IsCameraZoomActive)
        if (auto* camera = services_.camera.Get()) camera->ZoomTo(savedZoomFactor_, ZOOM_BACK_DURATION);
    const auto root = services_.gameSystem.Get();
    // The save depends on the game system's running cutscene, not on this menu's IsCutscene flag.
    // Without a game system no cutscene is assumed and the game is saved.
    const bool cutscene = root && root->IsCutsceneRunning;
    if (!cutscene && services_.save) services_.save->Save({});
}

void FurnitureStyleMenu::OnAndroidBackButtonClicked() {
    // Back is ignored in the story context, so it cannot be used to get past the choice of a
    // style.
    if (IsCutscene) return;
    VeskoMenu::OnAndroidBackButtonClicked();
}

void FurnitureStyleMenu::TickInternal(float deltaTime) {
    VeskoMenu::TickInternal(deltaTime);
    // The banner gets its time from this menu, so it has to be ticked here.
    if (const auto banner = premiumBanner.Get()) banner->Tick(deltaTime);
}

}  // namespace salon::ui::menus::furniture
