#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace VantorelSpace {

class VantorelKit;

/// The kit's consent popup, made from the stored template "GdprPopup". The template holds four
/// windows, children named "releaseWindowWithAccept", "releaseWindowWithClose",
/// "testWindowWithAccept" and "testWindowWithClose"; its buttons call ClickAccept and OpenURL.
/// The release layout is used when the texts hold both links, the test layout otherwise.
class GdprPopup final : public engine::Component {
public:
    explicit GdprPopup(VantorelKit& kit) : kit(&kit) {}

    engine::Handle<engine::Object> releaseWindowWithAccept, releaseWindowWithClose, testWindowWithAccept,
        testWindowWithClose;
    std::vector<std::string> _urls{"gdpr_term_of_use_link", "gdpr_privacy_policy_link"};

    /// Activates the window of the layout (with a close button when consent is stored) and the popup.
    void ShowPopup();
    /// The user consents: told to the mediation SDK, stored, and the popup goes.
    void ClickAccept();
    /// Opens the key's localised address, else the built-in terms or privacy address, else the key.
    void OpenURL(std::string_view key);

    void Detach() { kit = nullptr; }

protected:
    void OnCreate() override;

private:
    void FindWindows();
    VantorelKit* kit;
};

}  // namespace VantorelSpace
