#pragma once

#include <string>
#include <string_view>

#include "engine/scene/handle.h"

namespace VantorelSpace {

class VantorelKit;
class GdprPopup;

/// The kit's data-processing consent: the stored answer ("GDPRConsent" 1 when accepted) and the popup.
class GdprManager {
public:
    static constexpr const char* ConsentKey = "GDPRConsent";
    static constexpr const char* PopupTemplate = "GdprPopup";

    explicit GdprManager(VantorelKit& kit);
    ~GdprManager();
    GdprManager(const GdprManager&) = delete;
    GdprManager& operator=(const GdprManager&) = delete;

    std::string gdprTermOfUseLink;  ///< From the settings; used when the texts have no link.
    std::string gdprPrivacyPolicyLink;

    [[nodiscard]] bool gdprConsent() const;
    void gdprConsent(bool consent);

    /// Makes the popup and shows it unless consent is stored (nothing in the kit calls it).
    void init();
    /// The consent dialog: the mediation SDK's in its consent region, else the kit's popup.
    void ShowPopup();

    /// The popup now shown, or null.
    [[nodiscard]] GdprPopup* Popup() const;

private:
    friend class GdprPopup;
    GdprPopup* GetOrCreatePopup();
    VantorelKit& kit;
    engine::Handle<GdprPopup> instance;
};

}  // namespace VantorelSpace
