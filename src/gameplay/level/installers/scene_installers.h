#pragma once

#include "gameplay/level/guide/guide_rooms_tracker.h"
#include "gameplay/level/installers/instance_installer.h"
#include "gameplay/level/progress/level_progress_tracker.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/states/level_stopwatch_view.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "gameplay/rooms/graph/room_info.h"

namespace Lumiro::Installers {

/// The level scene's stopwatch.
using StatisticsInstaller = InstanceInstaller<Statistics::LevelStopwatch>;
/// The level scene's race progress, also as the rivals' speed control reads it.
using ProgressInstaller = InstanceInstaller<Progress::LevelProgressTracker, Bots::IRaceProgress>;
/// The guided level's lessons, for the HUD and the tutorial.
using GuideRoomsInstaller = InstanceInstaller<GuideRoomsTracker>;
/// A room's own context: its RoomInfo.
using RoomInfoInstaller = InstanceInstaller<Room::RoomInfo>;

/// The level scene's interface: the reward panel (the menus' view, bound under the interface the level
/// calls) and the run time view.
template <class WinPanel>
class UIsInstaller final : public engine::Installer {
public:
    UIsInstaller(WinPanel* winPanelView, UI::LevelStopwatchView* levelStopwatchView)
        : winPanelView(winPanelView), levelStopwatchView(levelStopwatchView) {}
    void InstallBindings(engine::Container& container) override {
        if (winPanelView) {
            container.Bind<WinPanel>().FromInstance(*winPanelView);
            if constexpr (!std::is_same_v<WinPanel, UI::IWinPanelView>)
                container.Bind<UI::IWinPanelView>().FromInstance(*winPanelView);
        }
        if (levelStopwatchView) container.Bind<UI::LevelStopwatchView>().FromInstance(*levelStopwatchView);
    }

private:
    WinPanel* winPanelView;
    UI::LevelStopwatchView* levelStopwatchView;
};

}  // namespace Lumiro::Installers
