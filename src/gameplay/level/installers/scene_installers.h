#pragma once

#include "gameplay/graffiti/graffiti_view.h"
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
/// calls), the run time view and the graffiti button (also as the cat's IGraffitiButton). Each that is
/// given is bound.
template <class WinPanel>
class UIsInstaller final : public engine::Installer {
public:
    UIsInstaller(WinPanel* winPanelView, UI::LevelStopwatchView* levelStopwatchView,
                 UI::GraffitiView* graffitiView = nullptr)
        : winPanelView(winPanelView), levelStopwatchView(levelStopwatchView), graffitiView(graffitiView) {}
    void InstallBindings(engine::Container& container) override {
        if (winPanelView) {
            container.Bind<WinPanel>().FromInstance(*winPanelView);
            if constexpr (!std::is_same_v<WinPanel, UI::IWinPanelView>)
                container.Bind<UI::IWinPanelView>().FromInstance(*winPanelView);
        }
        if (levelStopwatchView) container.Bind<UI::LevelStopwatchView>().FromInstance(*levelStopwatchView);
        if (graffitiView) {
            container.Bind<UI::GraffitiView>().FromInstance(*graffitiView);
            container.Bind<Character::FSM::IGraffitiButton>().FromInstance(*graffitiView);
        }
    }

private:
    WinPanel* winPanelView;
    UI::LevelStopwatchView* levelStopwatchView;
    UI::GraffitiView* graffitiView;
};

}  // namespace Lumiro::Installers
