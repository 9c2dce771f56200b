/*
 * Puts the community offer into the shared OfferWindow and links it to DiscordEvents. Build sets
 * the fixed look and texts once; the timing and the reward come from the remote record each time
 * the window is shown. A press on JOIN goes out as an event, so the manager, not this class, opens
 * the link and keeps the progress.
 */
#include "publisher/discord/discord_ui.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "publisher/cross_promo/offer_window/offer_window.h"
#include "publisher/discord/discord_manager.h"

namespace Korrin::VantorelExternals::Discord {

using CrossPromo::OfferWindow;

DiscordUI& DiscordUI::Build(engine::Object& parent, const std::filesystem::path& artFolder,
                            device::Videos& videos) {
    OfferWindow& window =
        OfferWindow::Build(parent,
                           CrossPromo::OfferWindowLook{.name = "DiscordWindow",
                                                       .panel = engine::Color::Hex(0x4f6fe0ff),
                                                       .playText = "JOIN",
                                                       .video = false,
                                                       .art = artFolder / "community.png",
                                                       .artFolder = artFolder,
                                                       .showDelay = 0.1f,
                                                       .closeDuringFadeIn = false,
                                                       .sortingOrder = 860},
                           videos);
    // This offer promotes no app, so the logo and icon are switched off. Each part is checked
    // because the window may lack it.
    if (window.logo) window.logo->GetObject().SetActive(false);
    if (window.icon) window.icon->GetObject().SetActive(false);
    if (window.titleText) window.titleText->SetText("Join our community!");
    if (window.descriptionText)
        window.descriptionText->SetText("Meet other racers, share your best times and hear the news first.");
    return window.GetObject().Add<DiscordUI>(window);
}

void DiscordUI::OnCreate() {
    // Assigned before the events check, so the button is wired even when the subscriptions are
    // skipped.
    window.onPlayNow = [] { DiscordEvents::JoinButtonClicked(); };
    DiscordEvents* events = DiscordEvents::Current();
    if (!events) return;
    events->OnShowWindowWithDelay.Connect(*this, [this] {
        // Read when the event fires, because the record may load after this component is created.
        const DiscordData* d = DiscordManager::DiscordDataInForce();
        Show(d ? d->delayBeforeShow : 0.f);
    });
    events->OnShowWindowImmediately.Connect(*this, [this] { Show(0.f); });
    events->OnHideWindow.Connect(*this, [this] { window.PlayReward(); });
}

void DiscordUI::Show(float delay) {
    const DiscordData* d = DiscordManager::DiscordDataInForce();
    // Without a record there is neither a close button time nor a reward to pass on, so the window
    // stays as it is.
    if (!d) return;
    window.Show(delay, d->showCloseButtonAfterTime, d->reward);
}

void DiscordUI::Hide() {
    window.Hide();
}

}  // namespace Korrin::VantorelExternals::Discord
