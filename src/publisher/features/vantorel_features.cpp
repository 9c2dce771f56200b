/*
 * Holds the process-wide list of live feature sets and ties one set's lifetime to its signals and
 * feature objects. The constructor lists the set and connects it to level completions and scene
 * loads, the first loaded scene runs the hooks, and the destructor takes down what they made.
 */
#include "publisher/features/vantorel_features.h"

#include <algorithm>
#include <vector>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "publisher/core/app_open_ads.h"
#include "publisher/core/vantorel_ads.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/features/notifications/notifications_controller.h"
#include "publisher/features/notifications/notifications_provider.h"
#include "publisher/features/offerwall/offerwall.h"

namespace VantorelSpace {
namespace {

/// Live feature sets, oldest first: the static entry points reach the newest.
std::vector<VantorelFeatures*>& LiveFeatures() {
    // Built on first use, so it does not depend on the order in which other statics are
    // initialised.
    static std::vector<VantorelFeatures*> live;
    return live;
}

/// Stops a feature's component and destroys its object.
template <class T>
void End(engine::Handle<T>& handle) {
    if (T* component = handle.Get()) {
        component->StopRoutines();
        component->GetObject().Destroy();
    }
}

}  // namespace

VantorelFeatures::VantorelFeatures(VantorelKit& k, VantorelAds& a, device::LocalNotifications& n)
    : kit(k), ads(a), notifications(n) {
    LiveFeatures().push_back(this);
    levelCompleted = kit.LevelCompleted.Connect(life, [](int level) {
        Korrin::VantorelExternals::Offerwall::Offerwall::SendProgressionAttributionEvent(level);
    });
    sceneLoaded = kit.GetEngine().GetWorld().SceneLoaded.Connect(
        life, [this](engine::Scene&) { OnFirstSceneLoaded(); });
}

VantorelFeatures::~VantorelFeatures() {
    // Removal is by value, so sets may end in any order, and Current then falls back to the newest
    // one left.
    std::erase(LiveFeatures(), this);
    // The handles are empty if the hooks never ran, which Get and End allow for. The provider is
    // released last, after its controller.
    if (auto* controller = notificationsController.Get()) controller->Detach();
    End(notificationsController);
    End(appOpen);
    notificationsProvider.reset();
}

VantorelFeatures* VantorelFeatures::Current() {
    auto& live = LiveFeatures();
    return live.empty() ? nullptr : live.back();
}

void VantorelFeatures::OnFirstSceneLoaded() {
    if (hooksRun) return;
    // Set before the hooks run, so a nested call returns at once.
    hooksRun = true;
    sceneLoaded.Disconnect();
    appOpen = &AppOpenAds::Initialize(ads);
    Korrin::Features::RatePopup::RatePopupController::Initialize();
    Korrin::VantorelExternals::Notifications::NotificationsController::Initialize();
}

}  // namespace VantorelSpace
