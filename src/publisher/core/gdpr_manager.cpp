/*
 * Keeps the player's data-processing answer in the engine's preferences and decides which consent
 * dialog appears. A show request goes to the ads port first; if that shows nothing or throws, the
 * kit's own popup is built from its template, kept across scenes and reused until destroyed. The
 * popup holds a pointer back to the kit, so the destructor detaches it before destroying its
 * object.
 */
#include "publisher/core/gdpr_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "publisher/core/gdpr_popup.h"
#include "publisher/core/vantorel_ads_port.h"
#include "publisher/core/vantorel_kit.h"

namespace VantorelSpace {

GdprManager::GdprManager(VantorelKit& k)
    : gdprTermOfUseLink(k.Settings().termsOfUseUrl),
      gdprPrivacyPolicyLink(k.Settings().privacyPolicyUrl),
      kit(k) {}

GdprManager::~GdprManager() {
    if (GdprPopup* popup = instance.Get()) {
        popup->Detach();
        popup->GetObject().Destroy();
    }
}

bool GdprManager::gdprConsent() const {
    return kit.GetEngine().GetPreferences().GetInt(ConsentKey) == 1;
}

void GdprManager::gdprConsent(bool consent) {
    engine::Preferences& prefs = kit.GetEngine().GetPreferences();
    // Storing 0 reads back the same as no answer, since the getter accepts 1 alone; init then asks
    // again.
    prefs.SetInt(ConsentKey, consent ? 1 : 0);
    (void)prefs.Save();
}

GdprPopup* GdprManager::Popup() const {
    return instance.Get();
}

GdprPopup* GdprManager::GetOrCreatePopup() {
    // The handle can still resolve after Destroy was called on the object, so both are tested
    // before reuse.
    if (GdprPopup* popup = instance.Get(); popup && !popup->GetObject().IsDestroyed()) return popup;
    engine::World& world = kit.GetEngine().GetWorld();
    if (!world.HasTemplate(PopupTemplate)) {
        engine::Log::Warning("[Vantorel] the consent popup's template \"{}\" is not registered",
                             PopupTemplate);
        return nullptr;
    }
    GdprPopup* popup = nullptr;
    {
        engine::World::BuildScope scope(world);
        engine::Object& o = world.Instantiate(PopupTemplate);
        o.SetName("[GdprPopup]");
        o.SetActive(false);  // until ShowPopup
        popup = &o.Add<GdprPopup>(kit);
    }
    world.KeepAcrossScenes(popup->GetObject());
    instance = popup;
    return popup;
}

void GdprManager::init() {
    GetOrCreatePopup();
    if (!gdprConsent()) ShowPopup();
}

void GdprManager::ShowPopup() {
    // Stays false when the SDK call throws, so a failing SDK still leads to the kit's popup.
    bool shownBySdk = false;
    try {
        shownBySdk = kit.Ads().ShowConsentFlowIfInRegion();
    } catch (const std::exception& e) {
        engine::Log::Warning("[Vantorel] the mediation consent flow: {}", e.what());
    }
    if (shownBySdk) return;
    if (GdprPopup* popup = GetOrCreatePopup()) popup->ShowPopup();
}

}  // namespace VantorelSpace
