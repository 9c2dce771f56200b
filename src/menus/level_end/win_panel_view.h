#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "gameplay/level/ui/win_panel_view.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
class RectTransform;
class UiImage;
}  // namespace engine
namespace Corvel {
class RewardService;
namespace Repository {
class UserRepository;
}
}  // namespace Corvel

namespace Lumiro::UI {

class IRewardedAds;
class LevelProgressView;
class LumiroButtonUI;
class RewardCard;
class RouletteArrow;
namespace Kit {
class Toast;
}

/// The reward panel: the finish place with its cup, the season-pass stars, one card per reward (coins,
/// gems, experience, stars), and the multiplier roulette. The multiplier button stops the arrow and
/// offers a rewarded ad; when it is watched to the end, coins and gems are multiplied by the section
/// under the arrow before they are credited. No-thanks credits the plain amounts. Either way the
/// experience screen opens.
///
/// A claim happens once per level however the taps come: the first claim (or earned ad) switches
/// both buttons off, and later taps and callbacks do nothing. The one-time first reward of the first
/// regular level (credited by the tally at the finish) is not credited again; the experience screen
/// then starts from the profile as it was before it and animates that gain.
class WinPanelView final : public engine::Component, public engine::Injectable, public IWinPanelView {
public:
    static constexpr const char* Placement = "rew_level_reward_multiplier";
    static constexpr const char* UnavailableMessage = "Reward is not available at the moment";

    struct Parts {
        engine::Handle<engine::Object> titleRect, finishPlaceRect, starsRect;
        engine::Handle<engine::Label> titleText;  ///< "YOU WIN!" for first place, else "WELL RUN!".
        std::vector<engine::Handle<engine::Object>> cupsRect;       ///< Cup of first place first.
        engine::Handle<engine::Object> cupBackground;               ///< For places beyond the cups.
        std::vector<engine::Handle<engine::Object>> rewardsCanvas;  ///< Shrunk away after the claim.
        engine::Handle<engine::Label> playerPlaceText;
        engine::Handle<engine::Label> getButtonText;
        engine::Handle<engine::Label> starsText;  ///< The season pass's stars toward its next level.
        engine::Handle<engine::UiImage> backgroundPattern;
        engine::Handle<LumiroButtonUI> multiplierButton;
        engine::Handle<engine::Button> noThxButton;
        engine::Handle<engine::CanvasGroup> canvasGroup;
        engine::Handle<engine::Object> panel;  ///< What scales in (the screen's object when empty).
        engine::Handle<RouletteArrow> rouletteArrow;
        engine::Handle<Kit::Toast> tooltipHint;
        std::vector<engine::Handle<RewardCard>> rewardCards;
    };
    struct Links {
        Corvel::RewardService* rewardService = nullptr;
        Corvel::Repository::UserRepository* userRepository = nullptr;
        LevelProgressView* levelProgressView = nullptr;
        IRewardedAds* ads = nullptr;  ///< None: the publisher kit's.
    };
    struct Settings {
        float transitionDuration = 0.5f;  ///< Seconds of the panel's scale and fade-in.
        std::string rewardSound = "reward_card";
    };

    WinPanelView(Parts parts, Links links);
    WinPanelView(Parts parts, Links links, Settings settings);
    ~WinPanelView() override;

    void Inject(engine::Resolver& resolver) override;

    void Initialize() override;
    void Show() override;
    void SetActive(bool active) override;

    /// The multiplier button: stop the arrow and offer the ad.
    void MultiplyRewards();
    /// No-thanks: credit the plain amounts.
    void Claim();
    /// The ad's result.
    void GetMultipliedReward(bool giveMultipliedReward);

    /// Remembers the profile as it is now: the level's start, before any reward of this run.
    void RememberProfile();
    [[nodiscard]] bool Claimed() const { return claimed; }
    /// What it works with (the container fills the unset services when the scene is built).
    [[nodiscard]] Links& GetLinks() { return links; }
    [[nodiscard]] const Parts& GetParts() const { return parts; }

protected:
    void OnUpdate() override;

private:
    engine::Task<> Opening();
    engine::Task<> FlipCards();
    engine::Task<> CountUpCards();
    engine::Task<> FlipCard(RewardCard& card);
    void SetButtonsInteractable(bool on);
    /// Credits the rewards and opens the experience screen from where the player stood before them.
    void PayAndOpenExperience();
    void AddRewards(bool firstRewardCreditedAtFinish);
    void OpenExperience(float gainedExperience, float previousExperience, int previousLevel);
    [[nodiscard]] IRewardedAds& Ads();
    [[nodiscard]] std::int64_t AmountOf(const RewardCard& card) const;

    Parts parts;
    Links links;
    Settings settings;
    std::unique_ptr<IRewardedAds> ownAds;
    engine::ScopedConnection multiplyClicked, claimClicked;
    engine::RoutineHandle opening;
    bool claimed = false;
    bool waitingForAd = false;
    // The profile at the level's start.
    bool startFirstRewardTaken = false;
    float startExperience = 0.f;
    int startLevel = 1;
    bool remembered = false;
};

}  // namespace Lumiro::UI
