/*
 * Sets up the podium, the reward panel and the experience screen over one profile, for tests that
 * end a race and tap their way through. Control runs from podium to panel to experience screen, so
 * the screens are built in the reverse order, each receiving a pointer to the next. Finish fills
 * the tally, OpenPanel plays the panel's opening, and Tap and TextOf reach parts by their scene
 * path. An ad stays open until the test calls FakeAds::Finish with its outcome.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_test_support.h"
#include "foundation/template/repository/user.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/rewards/reward_service.h"
#include "menus/level_end/level_end_layouts.h"
#include "menus/level_end/level_progress_view.h"
#include "menus/level_end/rewarded_ads.h"
#include "menus/level_end/run_result_view.h"
#include "menus/level_end/win_panel_view.h"

namespace Lumiro::UI::testing {

/// An ad that is there or not, and is watched to the end or not, when the test says.
struct FakeAds final : IRewardedAds {
    bool available = true;
    int shown = 0;
    // Callback of the ad now open; empty when none is. Showing another ad replaces it.
    std::function<void(bool)> pending;
    bool RewardedAvailable(std::string_view) override { return available; }
    void ShowRewarded(std::string_view, std::function<void(bool)> done) override {
        ++shown;
        pending = std::move(done);
    }
    void Finish(bool earned) {
        // The callback is taken out and the member cleared before the call, so a callback that
        // opens another ad can store a new one. A second Finish finds nothing and does nothing.
        auto done = std::move(pending);
        pending = {};
        if (done) done(earned);
    }
};

/// A level's table with one row for every place.
struct TableLevel final : Corvel::IRewardedLevel, Corvel::ICurrentLevelIndex {
    // Four numbers for each place, first to fourth: coins, gems, stars, experience. Second place
    // gets 30, 1, 5 and 60.
    Lumiro::LevelManagement::FinishRewards table = Lumiro::LevelManagement::FinishRewards::FromTable(
        {40, 2, 10, 100, 30, 1, 5, 60, 20, 0, 3, 40, 10, 0, 1, 20});
    bool guide = false;
    // Not the first regular level, which is index 0 and pays a reward of its own.
    int index = 3;
    [[nodiscard]] Lumiro::LevelManagement::FinishRewards GetFinishRewards() const override { return table; }
    [[nodiscard]] bool IsGuideLevel() const override { return guide; }
    [[nodiscard]] std::int32_t CurrentLevelIndex() const override { return index; }
};

/// The three level-end screens on a 1920 x 1080 screen, over a fresh profile and tally.
struct LevelEndScreens : ::testing::Test, engine::uitest::HeadlessUi {
    // Members are initialised in the order they are declared: the repository must precede the
    // rewards, and the ads must precede the panel that keeps their address.
    std::shared_ptr<Corvel::Repository::UserRepository> repository = MakeRepository();
    Corvel::RewardService rewards{"RewardService", {repository}};
    FakeAds ads;
    TableLevel level;
    engine::UiBuilder ui{GetScene()};
    engine::UiElement& canvas = ui.Canvas("LevelEndCanvas");
    engine::UiElement& podiumRoot = canvas.Empty("RunResultView");
    engine::UiElement& panelRoot = canvas.Empty("WinPanelView");
    engine::UiElement& experienceRoot = canvas.Empty("LevelProgressView");
    LevelProgressView& experience = BuildExperienceScreen(experienceRoot, {});
    WinPanelView& panel = BuildRewardPanel(panelRoot, &experience, &ads);
    RunResultView& podium = BuildPodium(podiumRoot, &panel);
    std::vector<std::string> errors;

    static std::shared_ptr<Corvel::Repository::UserRepository> MakeRepository() {
        auto r = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{});
        r->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        r->Profile().SetName("Mia");
        return r;
    }

    LevelEndScreens() {
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception)
                errors.push_back(engine::Log::StripTags(message));
        });
        // The experience screen is built before the panel exists, so its link back to the panel
        // can only be set here.
        experience.SetWinPanel(&panel);
        experience.GetLinks().userRepository = repository.get();
        panel.GetLinks().rewardService = &rewards;
        panel.GetLinks().userRepository = repository.get();
        podium.GetLinks().userRepository = repository.get();
        fingers.Frame();
    }

    /// The race ends at `place`: the tally is filled from the table as the level does.
    void Finish(int place, int coins = 0) {
        // Must come before the rewards are calculated, since a first reward is credited at the
        // finish. The experience screen needs the level from before that to show the gain.
        panel.RememberProfile();
        // Picked-up coins join the tally before the place's own: 7 picked up and fourth place's 10
        // make 17.
        if (coins) rewards.CollectCoin(coins, {0.f, 0.f, 0.f});
        rewards.PlayerFinishPlace = place;
        // The level is passed twice because it serves as both the reward table and the index of
        // the current level.
        rewards.CalculateFinishRewards(level, level);
    }
    void OpenPanel() {
        panel.Initialize();
        panel.Show();
        Run(12.0);  // the whole opening: the no-thanks button comes last
    }
    void Run(double seconds) {
        // Steps at 60 frames a second. Adding 0.5 rounds to the nearest frame, so 0.6 seconds is
        // 36 frames and a product just below a whole number loses none.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) fingers.Frame();
    }
    void Tap(std::string_view path) { fingers.Tap(CenterOf(Find(path))); }
    std::string TextOf(std::string_view path) { return Get<engine::Label>(path).Text(); }
    template <class T>
    static T& Must(T* t) {
        // Throwing makes a missing part fail the test with a message, where dereferencing null
        // could end the whole run.
        if (!t) throw std::runtime_error("a part is missing");
        return *t;
    }
    std::int64_t Coins() const {
        return repository->Currency().Get(Corvel::Repository::Currency::Category::Soft);
    }
    std::int64_t Gems() const {
        return repository->Currency().Get(Corvel::Repository::Currency::Category::Hard);
    }
};

}  // namespace Lumiro::UI::testing
