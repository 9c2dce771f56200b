/*
 * Runs the consent popup's windows and buttons on top of the template's object tree. OnCreate
 * looks up four named child windows; ShowPopup picks one by two questions, whether the link texts
 * exist and whether consent is already stored. Accepting passes the answer to the ads port and to
 * GdprManager, then destroys the object. Detach clears the kit pointer, after which these actions
 * return without effect.
 */
#include "publisher/core/gdpr_popup.h"

#include "device/platform.h"
#include "engine/scene/object.h"
#include "publisher/core/gdpr_manager.h"
#include "publisher/core/vantorel_ads_port.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_localization.h"

namespace VantorelSpace {
namespace {

// Depth-first search: a child's whole subtree is searched before its next sibling, so the first
// match in that order wins. The root's own name is not tested.
engine::Object* FindChild(engine::Object& root, std::string_view name) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Object& child = root.Child(i);
        if (child.Name() == name) return &child;
        if (engine::Object* found = FindChild(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void GdprPopup::OnCreate() {
    FindWindows();
}

void GdprPopup::FindWindows() {
    // One window found is enough to skip the lookup, so the repeat call from ShowPopup costs
    // little.
    if (releaseWindowWithAccept || releaseWindowWithClose || testWindowWithAccept || testWindowWithClose)
        return;
    engine::Object& root = GetObject();
    releaseWindowWithAccept = FindChild(root, "releaseWindowWithAccept");
    releaseWindowWithClose = FindChild(root, "releaseWindowWithClose");
    testWindowWithAccept = FindChild(root, "testWindowWithAccept");
    testWindowWithClose = FindChild(root, "testWindowWithClose");
}

void GdprPopup::ShowPopup() {
    if (!kit) return;
    FindWindows();
    VantorelLocalization& localization = kit->Localization();
    bool release = true;
    // One missing text is enough: with the terms link present and the privacy link absent, release
    // ends false.
    for (const std::string& key : _urls) release = release && !localization.NoLocalizationKey(key);
    bool consent = kit->Gdpr().gdprConsent();
    const engine::Handle<engine::Object>& window =
        release ? (consent ? releaseWindowWithClose : releaseWindowWithAccept)
                : (consent ? testWindowWithClose : testWindowWithAccept);
    // A template without the window fails here, at the point of use.
    window->SetActive(true);
    GetObject().SetActive(true);
}

void GdprPopup::ClickAccept() {
    if (!kit) return;
    kit->Ads().SetHasUserConsent(true);
    // Writes 1 to the preferences, so a later GdprManager::init shows no dialog.
    kit->Gdpr().gdprConsent(true);
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void GdprPopup::OpenURL(std::string_view key) {
    if (!kit) return;
    VantorelLocalization& localization = kit->Localization();
    std::string address;
    if (!localization.NoLocalizationKey(key))
        address = localization.GetLocalizedText(key);
    else if (key == "gdpr_term_of_use_link")
        address = kit->Gdpr().gdprTermOfUseLink;
    else if (key == "gdpr_privacy_policy_link")
        address = kit->Gdpr().gdprPrivacyPolicyLink;
    else
        address = key;
    kit->Devices().platform.OpenUrl(address);
}

}  // namespace VantorelSpace
