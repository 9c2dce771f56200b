/*
 * Keeps an element's bottom edge or anchored position clear of the banner by recomputing the inset
 * on enable and on each update, and writing it only when it changes.
 */
#include "menus/widgets/banner_clearance.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "publisher/cross_promo/ads/cross_promo_ads_manager.h"
#include "publisher/cross_promo/cross_promo_features.h"

namespace Lumiro::UI {

// At 1280 pixels, scale 0.375 and fraction 0.14, the top is floor(1100.8) = 1100, the banner 180 /
// 0.375 = 480 units, and the result with a gap of 16 is 496. A zero height or scale gives the
// minimum, which also avoids dividing by zero.
float BannerClearance::Clearance(float screenHeight, float scale, float fraction, const Settings& settings) {
    if (screenHeight <= 0.f || scale <= 0.f) return settings.minimum;
    // The banner's view starts at a whole pixel, (1 - fraction) of the height down: it covers the rest.
    float top = std::floor((1.f - std::clamp(fraction, 0.f, 1.f)) * screenHeight);
    float banner = (screenHeight - top) / scale;
    return std::max(settings.minimum, std::ceil(banner + settings.gap));
}

float BannerClearance::BannerFraction() const {
    if (auto* features = VantorelSpace::CrossPromoFeatures::Current())
        if (auto* ads = features->AdsManager()) return ads->BannerSize();
    return settings.screenFraction;
}

void BannerClearance::Apply() {
    auto* rect = GetObject().Get<engine::RectTransform>();
    if (!rect) return;
    engine::Canvas* canvas = rect->GetCanvas();
    if (!canvas) return;
    float screenHeight = GetEngine().GetUi().ScreenSize().y;
    float inset = Clearance(screenHeight, canvas->ScaleFactor(), BannerFraction(), settings);
    if (inset == applied) return;
    applied = inset;
    // Equal y anchors mean no vertical stretch, so the element is moved; otherwise only its bottom
    // offset changes.
    if (rect->AnchorMin().y == rect->AnchorMax().y) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, inset + settings.above});
        return;
    }
    engine::Vec2 min = rect->OffsetMin(), max = rect->OffsetMax();
    rect->SetOffsets({min.x, inset}, max);
}

}  // namespace Lumiro::UI
