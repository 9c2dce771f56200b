#include "foundation/utilities/components/frame_rate_manager.h"

#include "engine/host/engine.h"
#include "engine/storage/preferences.h"

namespace Lumiro::Utilites {

void FrameRateManager::OnCreate() {
    engine::Preferences& preferences = GetEngine().GetPreferences();
    if (!preferences.HasKey(HighFpsKey)) preferences.SetInt(HighFpsKey, 1);
    bool high = preferences.GetInt(HighFpsKey) == 1;
    int rate = high ? RefreshRate() : LowFrameRate;
    if (display.setTargetFrameRate)
        display.setTargetFrameRate(rate);
    else
        GetEngine().SetTargetFrameRate(rate);
}

int FrameRateManager::RefreshRate() const {
    if (display.refreshRate) return display.refreshRate();
    int hz = GetEngine().GetScreen().refreshRate;
    return hz > 0 ? hz : DefaultRefreshRate;
}

}  // namespace Lumiro::Utilites
