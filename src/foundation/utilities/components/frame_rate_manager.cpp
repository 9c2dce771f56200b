/*
 * Chooses a target frame rate once, at creation, from a stored preference.
 */
#include "foundation/utilities/components/frame_rate_manager.h"

#include "engine/host/engine.h"
#include "engine/storage/preferences.h"

namespace Lumiro::Utilites {

void FrameRateManager::OnCreate() {
    engine::Preferences& preferences = GetEngine().GetPreferences();
    if (!preferences.HasKey(HighFpsKey)) preferences.SetInt(HighFpsKey, 1);
    bool high = preferences.GetInt(HighFpsKey) == 1;
    // Without a refreshRate function even the high setting gives 30, as does a stored value other
    // than 1.
    int rate = high && display.refreshRate ? display.refreshRate() : LowFrameRate;
    if (display.setTargetFrameRate) display.setTargetFrameRate(rate);
}

}  // namespace Lumiro::Utilites
