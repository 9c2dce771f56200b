/*
 * Collects a star rating and, on confirmation, either opens the provider's rating flow or simply
 * closes. Each enabling starts from zero stars with fresh connections, a star tap sets the value,
 * and Rate acts on the last one.
 */
#include "menus/popups/rate_us_popup.h"

#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "foundation/utilities/animation/spine_skin_constructor.h"
#include "menus/kit/ui_sound.h"
#include "menus/popups/rate_star.h"

namespace Lumiro {

void RateUsPopup::SetParts(Parts p) {
    parts = std::move(p);
    skeleton = parts.skeleton;
    stars.clear();
    for (RateStar* star : parts.rateStars) stars.emplace_back(star);
}

void RateUsPopup::Initialize(std::shared_ptr<Korrin::Features::RatePopup::IRatePopupProvider> provider) {
    ratingPopupProvider = std::move(provider);
    Show();
}

void RateUsPopup::OnEnable() {
    // Connections are made anew on every enabling, so old ones go first; left in place, they would
    // handle each tap twice.
    bindings.clear();
    BindClose();
    if (parts.rateButton)
        bindings.emplace_back(parts.rateButton->OnClick.Connect(*this, [this] {
            UI::Kit::PlayUiSound(GetEngine(), "button");
            Rate();
        }));
    for (auto& star : stars) {
        if (!star) continue;
        bindings.emplace_back(star->OnClick.Connect(*this, [this](RateStar& s) { OnStarClick(s); }));
        star->SetSelected(false);
    }
    rateValue = 0;
    if (engine::SkeletonAnimation* cat = skeleton.Get(); cat && !parts.catSkinParts.empty()) {
        cat->ShowSkin(
            Utilites::SpineSkinConstructor::ConstructSkin(*cat, "Combined_Skin", parts.catSkinParts));
    }
}

void RateUsPopup::OnDisable() {
    bindings.clear();
}

// The star's place in the list gives the rating: the third star has index 2, so rateValue becomes
// 3 and indexes 0 to 2 light up. A lower star tapped later turns the higher ones off again.
void RateUsPopup::OnStarClick(RateStar& star) {
    int position = 0;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i].Get() == &star) position = static_cast<int>(i);
    rateValue = position + 1;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetSelected(static_cast<int>(i) < rateValue);
    UI::Kit::PlayUiSound(GetEngine(), "star");
}

void RateUsPopup::Rate() {
    // Above 4 means all five stars. Without a provider even that just hides the popup.
    if (rateValue > 4 && ratingPopupProvider) ratingPopupProvider->ShowRatePopup();
    Hide();
}

}  // namespace Lumiro
