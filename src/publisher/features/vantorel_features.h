#pragma once

#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "publisher/features/rating/rate_popup_controller.h"

namespace device {
class LocalNotifications;
}

namespace Korrin::VantorelExternals::Notifications {
class INotificationsProvider;
class NotificationsController;
}  // namespace Korrin::VantorelExternals::Notifications

namespace VantorelSpace {

class VantorelKit;
class VantorelAds;
class AppOpenAds;

/// The publisher kit's remotely switched features of this build: app-open ads, the rating prompt,
/// offerwall progression events and local notifications. It holds their state, which their static
/// entry points (RatePopupController, Offerwall, NotificationsController) reach as the newest live
/// one, and runs their run-on-load hooks once the first scene has loaded.
///
/// The app makes it after the kit and the ads wrapper and ends it before them; ending it destroys the
/// features' objects ("[AppOpenAds]", "[NotificationsController]"). The notifications service must
/// outlive it.
class VantorelFeatures {
public:
    VantorelFeatures(VantorelKit& kit, VantorelAds& ads, device::LocalNotifications& notifications);
    ~VantorelFeatures();
    VantorelFeatures(const VantorelFeatures&) = delete;
    VantorelFeatures& operator=(const VantorelFeatures&) = delete;

    /// The newest live one, or null.
    [[nodiscard]] static VantorelFeatures* Current();

    /// The run-on-load hooks (app-open ads, the rating provider, notifications). Runs by itself when
    /// the world's first scene has loaded after construction; later calls do nothing.
    void OnFirstSceneLoaded();

    [[nodiscard]] VantorelKit& Kit() const { return kit; }
    [[nodiscard]] VantorelAds& Ads() const { return ads; }
    [[nodiscard]] device::LocalNotifications& Notifications() const { return notifications; }
    [[nodiscard]] Korrin::Features::RatePopup::RatePopupState& Rating() { return rating; }
    [[nodiscard]] AppOpenAds* AppOpen() const { return appOpen.Get(); }
    [[nodiscard]] engine::LifeWatch Watch() const { return life.Watch(); }

    /// The notifications' platform layer and controller, from NotificationsController::Initialize on.
    std::shared_ptr<Korrin::VantorelExternals::Notifications::INotificationsProvider> notificationsProvider;
    engine::Handle<Korrin::VantorelExternals::Notifications::NotificationsController> notificationsController;

private:
    VantorelKit& kit;
    VantorelAds& ads;
    device::LocalNotifications& notifications;
    Korrin::Features::RatePopup::RatePopupState rating;
    engine::Handle<AppOpenAds> appOpen;
    bool hooksRun = false;
    engine::LifeToken life;
    engine::ScopedConnection levelCompleted, sceneLoaded;
};

}  // namespace VantorelSpace
