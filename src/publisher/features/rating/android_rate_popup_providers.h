#pragma once

#include "publisher/features/rating/rate_popup_provider.h"

namespace engine {
class World;
}
namespace device {
class NativePlugin;
}

namespace Korrin::Features::RatePopup {

/// Opens the game's own rating popup: instantiates the stored template "RateUsPopup", keeps it across
/// scene changes and hands it an AndroidRatePopupProvider for the top rating. A missing template
/// throws std::invalid_argument (and the prompt does not count as shown).
class AndroidCustomRatePopupProvider final : public IRatePopupProvider {
public:
    static constexpr const char* TemplateName = "RateUsPopup";

    AndroidCustomRatePopupProvider(engine::World& world, device::NativePlugin& native)
        : world(world), native(native) {}
    void ShowRatePopup() override;

private:
    engine::World& world;
    device::NativePlugin& native;
};

/// Opens the store's native rating flow through the native plugin (the desktop's says it has none).
class AndroidRatePopupProvider final : public IRatePopupProvider {
public:
    explicit AndroidRatePopupProvider(device::NativePlugin& native) : native(native) {}
    void ShowRatePopup() override;

private:
    device::NativePlugin& native;
};

}  // namespace Korrin::Features::RatePopup
