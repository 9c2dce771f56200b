#include "app/scenes/loading_bar.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace app {

void LoadingBar::OnUpdate() {
    elapsed += static_cast<float>(GetTime().unscaledDeltaTime);
    // 1 - e^(-t k) reaches 0.9 at `seconds` and never quite ends.
    float k = 2.3026f / settings.seconds;
    float progress = 1.f - std::exp(-elapsed * k);
    if (engine::RectTransform* fill = settings.fill.Get())
        fill->SetWidth(settings.minWidth + (settings.trackWidth - settings.minWidth) * progress);
}

}  // namespace app
