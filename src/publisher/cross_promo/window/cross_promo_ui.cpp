/*
 * Presents the currently promoted app in two places, a full offer window and a small menu tile.
 * Both ask CrossPromoManager for the app whenever they need it and build file paths from its
 * creativeName, so neither keeps a copy that could go stale. Control travels through
 * CrossPromoEvents: a request makes the resource setter check the pictures and report ready, the
 * ready report refreshes an enabled tile, and a tap on the tile asks for the window. The
 * components that subscribe in OnCreate look for the events object only then, so it has to exist
 * before them.
 */
#include "publisher/cross_promo/window/cross_promo_ui.h"

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builder.h"
#include "publisher/core/vantorel.h"
#include "publisher/cross_promo/ads/cross_promo_ads_extensions.h"
#include "publisher/cross_promo/offer_window/offer_window.h"
#include "publisher/cross_promo/window/cross_promo_events.h"
#include "publisher/cross_promo/window/cross_promo_manager.h"

namespace Korrin::VantorelExternals::CrossPromo {

// `fileName` has to be relative, because the path operator discards everything on its left when
// the right side is absolute. With the creativeName "racer" the icon becomes
// assetFolder/CrossPromo/racer_icon.png.
std::filesystem::path CrossPromoFileManager::GetStreamingAssetsAssetPath(
    const std::filesystem::path& assetFolder, const std::string& fileName) {
    return assetFolder / "CrossPromo" / fileName;
}

// --- creatives
// -------------------------------------------------------------------------------------------------

void CrossPromoResourcesSetter::OnCreate() {
    if (CrossPromoEvents* events = CrossPromoEvents::Current())
        events->OnRequested.Connect(*this, [this] { StartRoutine(Load(), "cross-promotion creatives"); });
}

// The item pointer is used only before the wait, so a change of the current app during that frame
// cannot leave it stale. Readiness is reported even without an app or with a picture missing; a
// bad creative costs a warning, not the report.
engine::Task<> CrossPromoResourcesSetter::Load() {
    const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem();
    if (item) {
        // The two pictures; a missing video shows only when the window plays it.
        for (const char* suffix : {"_icon.png", "_logo.png"}) {
            auto path =
                CrossPromoFileManager::GetStreamingAssetsAssetPath(assetFolder, item->creativeName + suffix);
            // With an error_code the check returns false instead of throwing, so a path that
            // cannot be queried is logged like a missing file.
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error))
                engine::Log::Warning("Failed to load image: {} is missing", path.string());
        }
    }
    // The wait puts the report in a later frame, outside the OnRequested raise that started this
    // routine.
    auto frame = engine::NextFrame();
    co_await frame;
    CrossPromoEvents::ReadyToShow();
}

// --- the window
// ------------------------------------------------------------------------------------------------

CrossPromoUI& CrossPromoUI::Build(engine::Object& parent, const std::filesystem::path& assetFolder,
                                  const std::filesystem::path& artFolder, device::Videos& videos) {
    OfferWindow& window = OfferWindow::Build(parent,
                                             OfferWindowLook{.name = "CrossPromoWindow",
                                                             .panel = engine::Color::Hex(0x6c4fd6ff),
                                                             .playText = "PLAY NOW",
                                                             .artFolder = artFolder,
                                                             .showDelay = 0.5f,
                                                             .closeDuringFadeIn = true,
                                                             .sortingOrder = 850},
                                             videos);
    // The component sits on the window's own object and keeps a reference to the window, so the
    // two belong together. `assetFolder` leads to the promoted app's creatives, while `artFolder`
    // above serves the window's own look.
    return window.GetObject().Add<CrossPromoUI>(window, assetFolder);
}

void CrossPromoUI::OnCreate() {
    // Set before the check for events, so the button has its handler even when the subscriptions
    // below are skipped.
    window.onPlayNow = [] { CrossPromoEvents::DownloadButtonClicked(); };
    CrossPromoEvents* events = CrossPromoEvents::Current();
    if (!events) return;
    events->OnShowWindowWithDelay.Connect(*this, [this] {
        // The delay is looked up when the event fires, not at creation, so a record that arrives
        // later still counts. Without a record the 0 has no effect, since Show returns early.
        const CrossPromoData* d = CrossPromoManager::CrossPromoDataInForce();
        Show(d ? d->delayBeforeShow : 0.f);
    });
    events->OnShowWindowImmediately.Connect(*this, [this] { Show(0.f); });
    events->OnHideWindow.Connect(*this, [this] { StartRoutine(HideNextFrame(), "cross-promotion hide"); });
    // The amount is ignored here because the window was already given the reward in Show.
    events->OnReceiveReward.Connect(*this, [this](int) { window.PlayReward(); });
}

void CrossPromoUI::Show(float delay) {
    const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem();
    const CrossPromoData* d = CrossPromoManager::CrossPromoDataInForce();
    // Both are required: the item supplies texts and creatives, the record the close button time
    // and the reward. If either is absent, the window keeps its previous state.
    if (!item || !d) return;
    if (window.titleText) window.titleText->SetText(item->title);
    if (window.descriptionText) window.descriptionText->SetText(item->description);
    auto path = [&](const char* suffix) {
        return CrossPromoFileManager::GetStreamingAssetsAssetPath(assetFolder, item->creativeName + suffix);
    };
    if (window.logo) OfferWindow::SetPicture(*window.logo, path("_logo.png"));
    if (window.icon) OfferWindow::SetPicture(*window.icon, path("_icon.png"));
    if (window.videoPlayer) window.videoPlayer->Play(path("_video.mp4"));
    // Comes last, so that the window opens with the content of the current app already set.
    window.Show(delay, d->showCloseButtonAfterTime, d->reward);
}

void CrossPromoUI::Hide() {
    window.Hide();
}

engine::Task<> CrossPromoUI::HideNextFrame() {
    // Hide is called from this routine after a real-time wait of zero, not directly by the
    // OnHideWindow handler.
    auto wait = engine::RealSeconds(0.f);
    co_await wait;
    Hide();
}

// --- the tile
// --------------------------------------------------------------------------------------------------

CrossPromoWindowed& CrossPromoWindowed::Build(engine::UiElement& parent,
                                              const std::filesystem::path& assetFolder,
                                              device::Videos& videos) {
    constexpr engine::Color Outline = engine::Color::Hex(0x2b1d3aff);
    // The component lives on the outer tile, and only the inner "Content" panel is switched on and
    // off. Hiding the content therefore leaves the component enabled, still able to hear the event
    // that brings it back.
    auto& tile = parent.Empty("CrossPromoTile").Size(420, 300);
    auto& component = tile.GetObject().Add<CrossPromoWindowed>(assetFolder);
    auto& content = tile.Panel("Content")
                        .Anchor(engine::Anchor::Center)
                        .Size(420, 300)
                        .Color(engine::Color::Hex(0x6c4fd6ff));
    component.content = content.GetObject().GetHandle();
    // Centred in 420 units, a width of 392 leaves 14 at each side, matching the offset of 14 from
    // the top.
    auto& frame = content.Panel("VideoFrame")
                      .Anchor(engine::Anchor::Top)
                      .Size(392, 224)
                      .Position(0, -14)
                      .Color(Outline);
    // Smaller than its frame, so the frame's colour shows as a border: 6 units left and right (392
    // - 380 = 12), 5 above and below (224 - 214 = 10).
    auto& picture = frame.Empty("Video").Anchor(engine::Anchor::Center).Size(380, 214);
    auto& image = picture.GetObject().Add<engine::RawImage>();
    image.SetAlpha(0.f);
    component.videoPlayer = &picture.GetObject().Add<VideoSurface>(videos);
    // The whole video is a button too.
    frame.Button("VideoButton")
        .Anchor(engine::Anchor::Center)
        .Size(392, 224)
        .Color(engine::Color::White.WithAlpha(0.01f))
        .OnClick([&component] { component.OnPlayNowButtonClicked(); });
    auto& title = content.Label("", "Title")
                      .Anchor(engine::Anchor::Bottom)
                      .Size(400, 56)
                      .Position(0, 32)
                      .FontSize(32)
                      .Outline(Outline, 4.f);
    component.videoTitle = &title.Get<engine::Label>();
    frame.Button("PlayButton", "PLAY")
        .Anchor(engine::Anchor::BottomRight)
        .Size(130, 56)
        .Position(-80, 40)
        .FontSize(30)
        .OnClick([&component] { component.OnPlayNowButtonClicked(); });
    // Hidden until a Refresh finds an app to promote.
    content.GetObject().SetActive(false);
    return component;
}

void CrossPromoWindowed::OnEnable() {
    // A fresh token drops the connections held by the old one, so enabling the tile again does not
    // make each event run its handler twice.
    subscriptions = {};
    if (CrossPromoEvents* events = CrossPromoEvents::Current()) {
        events->OnNotAvailable.Connect(subscriptions, [this] { HideContent(); });
        events->OnReadyToShow.Connect(subscriptions, [this] { Refresh(); });
    }
    // Covers a manager that became ready before this tile was enabled, when no further event may
    // come.
    StartRoutine(WaitAndRefresh(), "cross-promotion tile");
}

void CrossPromoWindowed::OnDisable() {
    subscriptions = {};
    StopRoutines();
}

engine::Task<> CrossPromoWindowed::WaitAndRefresh() {
    auto ready = engine::WaitUntil([] { return CrossPromoManager::Initialized(); });
    co_await ready;
    const CrossPromoData* d = CrossPromoManager::CrossPromoDataInForce();
    const int level = GetEngine().GetPreferences().GetInt("vantorel_level", 0);
    // The threshold is inclusive: with showWindowedAfterLevel at 5, level 4 does nothing and level
    // 5 refreshes. A level that was never stored reads as 0.
    if (d && d->windowedEnabled && level >= d->showWindowedAfterLevel) Refresh();
}

// Title and video are set before the content appears, so the tile does not show up with the
// previous app's title. Without a current app it hides instead.
void CrossPromoWindowed::Refresh() {
    if (!CrossPromoManager::CurrentCrossPromoItem()) {
        HideContent();
        return;
    }
    SetTitle();
    SetVideo();
    ShowContent();
}

void CrossPromoWindowed::SetTitle() {
    const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem();
    if (item && videoTitle)
        videoTitle->SetText(CrossPromoAds::CrossPromoAdsExtensions::GetShortTitle(item->title));
}

void CrossPromoWindowed::SetVideo() {
    const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem();
    if (item && videoPlayer)
        videoPlayer->Play(CrossPromoFileManager::GetStreamingAssetsAssetPath(
            assetFolder, item->creativeName + "_video.mp4"));
}

void CrossPromoWindowed::ShowContent() {
    // The handle is resolved on each call and may yield null, for instance before Build has filled
    // it in.
    if (engine::Object* o = content.Get()) o->SetActive(true);
}

void CrossPromoWindowed::HideContent() {
    if (engine::Object* o = content.Get()) o->SetActive(false);
}

// Shared by the video button and the PLAY button. The app is looked up again at the tap, and
// without one neither the analytics event nor the window request is sent.
void CrossPromoWindowed::OnPlayNowButtonClicked() {
    const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem();
    if (!item) return;
    Vantorel::SendEvent("crosspromo_windowed_clicked", item->packageName);
    CrossPromoEvents::ShowWindowImmediately();
}

}  // namespace Korrin::VantorelExternals::CrossPromo
