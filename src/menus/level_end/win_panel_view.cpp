/*
 * Plays the reward panel at the end of a run and turns the run's tally into credited rewards.
 * Initialize fills texts, cards and cups and arms both buttons; Show then starts Opening, a timed
 * routine that brings the parts in one after another. Claim pays at once, while MultiplyRewards
 * goes through the ad callback, multiplies the tally and counts the cards up first. Both paths
 * meet in PayAndOpenExperience, which credits, resets the tally and hands over to the experience
 * screen. The flags claimed and waitingForAd are shared by the two paths and keep them from paying
 * twice.
 */
#include "menus/level_end/win_panel_view.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/template/battle_pass/battle_pass_progress_accessor.h"
#include "foundation/template/repository/currency_accessor.h"
#include "foundation/template/repository/profile_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/rewards/reward_service.h"
#include "foundation/utilities/text_extensions.h"
#include "menus/controls/lumiro_button_ui.h"
#include "menus/kit/toast.h"
#include "menus/kit/ui_sound.h"
#include "menus/level_end/level_progress_view.h"
#include "menus/level_end/reward_card.h"
#include "menus/level_end/rewarded_ads.h"
#include "menus/level_end/roulette_arrow.h"

namespace Lumiro::UI {

using engine::Ease;
using engine::Vec2;
using Category = Corvel::Repository::Currency::Category;

// A default argument could not do this job: the member initialisers of the nested Settings are not
// usable until the enclosing class is complete.
WinPanelView::WinPanelView(Parts parts, Links links) : WinPanelView(std::move(parts), links, Settings{}) {}

WinPanelView::WinPanelView(Parts parts, Links links, Settings settings)
    : parts(std::move(parts)), links(links), settings(std::move(settings)) {}

// Defined here, where rewarded_ads.h makes IRewardedAds a complete type. The header only
// forward-declares it, and destroying the unique_ptr ownAds needs the full type.
WinPanelView::~WinPanelView() = default;

// Links given to the constructor win; the container fills just the empty ones. levelProgressView
// is not looked up here, so it has to come in through Links.
void WinPanelView::Inject(engine::Resolver& resolver) {
    if (!links.rewardService) links.rewardService = resolver.TryGet<Corvel::RewardService>();
    if (!links.userRepository) links.userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
    if (!links.ads) links.ads = resolver.TryGet<IRewardedAds>();
    RememberProfile();
}

// An ads object from Links wins over the panel's own, which is made on the first request and then
// kept, so later calls return the same object.
IRewardedAds& WinPanelView::Ads() {
    if (links.ads) return *links.ads;
    if (!ownAds) ownAds = std::make_unique<VantorelRewardedAds>();
    return *ownAds;
}

// Without a repository, remembered stays false, so the default startFirstRewardTaken of false is
// not mistaken for a first reward earned in this run. Another call moves the snapshot; after the
// finish it would hide the first reward from PayAndOpenExperience.
void WinPanelView::RememberProfile() {
    if (!links.userRepository) return;
    auto& profile = links.userRepository->Profile();
    startFirstRewardTaken = profile.FirstRewardTaken();
    startExperience = profile.Experience();
    startLevel = profile.Level();
    remembered = true;
}

void WinPanelView::SetActive(bool active) {
    GetObject().SetActive(active);
}

// Reads the tally live and keeps no copy, so the result follows a multiplied tally; CountUpCards
// relies on this. Without a tally the amount is 0.
std::int64_t WinPanelView::AmountOf(const RewardCard& card) const {
    if (!links.rewardService) return 0;
    const Corvel::RewardService& tally = *links.rewardService;
    switch (card.Type()) {
        case RewardType::Money:
            return tally.CollectedMoney();
        case RewardType::Diamonds:
            return tally.DiamondsReceived();
        case RewardType::Stars:
            return tally.StarsReceived();
        case RewardType::Experience:
            return static_cast<std::int64_t>(tally.ExperienceReceived());
    }
    return 0;
}

// Can run again for another claim: connections, flags, texts, cards and cups are set anew. The
// tally needs its final numbers before this call, because the card labels are written here and
// stay as they are until a count-up.
void WinPanelView::Initialize() {
    multiplyClicked.Disconnect();
    claimClicked.Disconnect();
    if (parts.multiplierButton)
        if (engine::Button* b = parts.multiplierButton->Button())
            multiplyClicked = b->OnClick.Connect(*this, [this] { MultiplyRewards(); });
    if (parts.noThxButton) claimClicked = parts.noThxButton->OnClick.Connect(*this, [this] { Claim(); });
    claimed = false;
    waitingForAd = false;

    // The arrow stands still while the panel is hidden; Opening starts it after its grow-in.
    if (parts.rouletteArrow) parts.rouletteArrow->StopArrow();
    SetButtonsInteractable(true);

    int place = links.rewardService ? links.rewardService->PlayerFinishPlace : 0;
    if (parts.playerPlaceText) parts.playerPlaceText->SetText(fmt::format("{}", place));
    if (parts.titleText) parts.titleText->SetText(place == 1 ? "YOU WIN!" : "WELL RUN!");
    for (auto& card : parts.rewardCards) {
        if (!card) continue;
        std::int64_t amount = AmountOf(*card);
        // Experience is fractional, so it is shown rounded to the nearest whole number: 12.6 reads
        // +13. A gain under 0.5 rounds to 0 and hides the card.
        if (card->Type() == RewardType::Experience && links.rewardService)
            amount = std::llround(links.rewardService->ExperienceReceived());
        if (engine::Label* value = card->ValueText()) value->SetText(fmt::format("+{}", amount));
        // A hidden card is also passed over by FlipCards and CountUpCards, so an empty reward
        // costs no animation time.
        card->GetObject().SetActive(amount != 0);
    }
    if (parts.cupBackground) parts.cupBackground->SetActive(false);
    for (auto& cup : parts.cupsRect)
        if (cup) cup->SetActive(false);
    // Places count from 1 and cups from 0. With three cups, place 2 lights index 1, while place 4
    // gives index 3, past the end, and shows the background. Place 0, used without a tally, also
    // gets the background; the max keeps it from becoming a huge unsigned index.
    size_t cupIndex = static_cast<size_t>(std::max(place - 1, 0));
    if (place >= 1 && cupIndex < parts.cupsRect.size() && parts.cupsRect[cupIndex])
        parts.cupsRect[cupIndex]->SetActive(true);
    else if (parts.cupBackground)
        parts.cupBackground->SetActive(true);
    // The cast drops the fraction, so 7.8 stars toward 10 read 7/10.
    if (parts.starsText && links.userRepository) {
        auto& pass = links.userRepository->BattlePassProgress();
        parts.starsText->SetText(
            fmt::format("{}/{}", static_cast<int>(pass.Stars()), pass.GetNextLevelStarsValue()));
    }
}

// On the multiplier button, IsInteractable(on) is the setter, despite reading like a query.
void WinPanelView::SetButtonsInteractable(bool on) {
    if (parts.multiplierButton) parts.multiplierButton->IsInteractable(on);
    if (parts.noThxButton) parts.noThxButton->SetInteractable(on);
}

void WinPanelView::Show() {
    // A repeated Show ends the running routine first; two openings at once would drive the same
    // scales against each other.
    opening.Stop();
    GetObject().SetActive(true);
    opening = StartRoutine(Opening(), "reward panel opening");
}

// The early steps run on fixed waits. Title and badge set off at 0.7 s, the stars at 1.7 s and the
// cards at 2.35 s. A visible card takes 1.05 s, so with three cards the roulette opens at about 6
// s, the multiplier button at 6.5 s and the no-thanks button at 9 s.
engine::Task<> WinPanelView::Opening() {
    engine::Object& panel = parts.panel ? *parts.panel : GetObject();
    float duration = settings.transitionDuration;
    // The screen was hidden: place everything now, so the resting places below are the real ones.
    if (auto* rect = GetObject().Get<engine::RectTransform>()) rect->ForceLayout();
    Kit::PlayUiSound(GetEngine(), "panel_open");

    if (parts.backgroundPattern) parts.backgroundPattern->SetAlpha(0.f);
    panel.SetLocalScale(0.f);
    engine::ScaleTo(panel, 1.f, duration).SetEase(Ease::OutBack).SetOwner(*this);
    if (engine::CanvasGroup* group = parts.canvasGroup.Get()) {
        group->SetAlpha(0.f);
        engine::FadeTo(*group, 1.f, duration).SetEase(Ease::OutBack).SetOwner(*this);
    }
    engine::Vec3 titleFinal{0.f};
    if (engine::Object* title = parts.titleRect.Get()) {
        // The resting place is read before the title is moved to the origin; read afterwards, it
        // would be zero and the title would have nowhere to return to. The badge below follows the
        // same order.
        titleFinal = title->LocalPosition();
        title->SetLocalPosition(engine::Vec3(0.f));
        title->SetLocalScale(1.75f);
        engine::ScaleTo(*title, 2.f, 0.7f).SetEase(Ease::OutQuad).SetOwner(*this);
    }
    // Just x is zeroed, since the later ScaleXTo leaves y alone and y must already be 1.
    if (parts.rouletteArrow) parts.rouletteArrow->GetObject().SetLocalScale({0.f, 1.f});
    engine::Vec3 badgeFinal{0.f};
    if (engine::Object* badge = parts.finishPlaceRect.Get()) {
        badgeFinal = badge->LocalPosition();
        badge->SetLocalPosition(engine::Vec3(0.f));
        badge->SetLocalScale(0.f);
    }
    if (parts.starsRect) parts.starsRect->SetLocalScale(0.f);
    for (auto& card : parts.rewardCards)
        if (card && card->CardRect()) card->CardRect()->GetObject().SetLocalScale(0.f);
    if (parts.multiplierButton) parts.multiplierButton->GetObject().SetLocalScale(0.f);
    if (parts.noThxButton) parts.noThxButton->GetObject().SetLocalScale(0.f);

    co_await engine::Seconds(0.7f);
    if (engine::Object* title = parts.titleRect.Get()) {
        engine::LocalMoveTo(*title, titleFinal, 0.7f).SetEase(Ease::OutBack).SetOwner(*this);
        engine::ScaleTo(*title, 1.f, 0.7f).SetEase(Ease::OutBack).SetOwner(*this);
    }
    if (engine::Object* badge = parts.finishPlaceRect.Get()) {
        // The callback runs 1.5 s into the sequence (0.5 grow, 0.5 hold, 0.5 settle), so it
        // carries a handle and tests it at that moment.
        engine::Handle<engine::UiImage> pattern = parts.backgroundPattern;
        engine::Sequence s = GetEngine().GetTweens().CreateSequence();
        s.Append(engine::ScaleTo(*badge, 1.2f, 0.5f).SetEase(Ease::OutBack))
            .AppendInterval(0.5f)
            .Append(engine::ScaleTo(*badge, 1.f, 0.5f).SetEase(Ease::OutBack))
            .Join(engine::LocalMoveTo(*badge, badgeFinal, 0.5f).SetEase(Ease::OutBack))
            .AppendCallback([pattern] {
                if (pattern) engine::FadeTo(*pattern, 1.f, 0.5f).SetEase(Ease::InOutSine);
            });
        s.SetOwner(*this);
    }
    co_await engine::Seconds(1.f);
    if (engine::Object* stars = parts.starsRect.Get())
        engine::ScaleTo(*stars, 1.f, 0.65f).SetEase(Ease::OutBack).SetOwner(*this);
    co_await engine::Seconds(0.65f);

    engine::Task<> flips = FlipCards();
    co_await flips;
    co_await engine::Seconds(0.5f);
    if (parts.rouletteArrow) {
        engine::Tween grow = engine::ScaleXTo(parts.rouletteArrow->GetObject(), 1.f, 0.5f)
                                 .SetEase(Ease::OutBack)
                                 .SetOwner(*this);
        co_await grow;
        // Claim does not stop this routine, so a claim made during the grow-in is checked here and
        // the arrow stays still.
        if (!claimed) parts.rouletteArrow->StartArrow();
    }
    // The arrow starts before this button grows. In the other order, a tap could stop the arrow
    // and this routine would set it moving again behind the ad.
    if (parts.multiplierButton) {
        engine::Tween grow = engine::ScaleTo(parts.multiplierButton->GetObject(), 1.f, 0.5f)
                                 .SetEase(Ease::OutBack)
                                 .SetOwner(*this);
        co_await grow;
    }
    co_await engine::Seconds(2.f);
    if (parts.noThxButton)
        engine::ScaleTo(parts.noThxButton->GetObject(), 1.f, 0.5f).SetEase(Ease::OutBack).SetOwner(*this);
}

// Cards open one at a time. The loop goes by index and takes the card from its handle on each
// round, so no card pointer is carried over to the next one.
engine::Task<> WinPanelView::FlipCards() {
    for (size_t i = 0; i < parts.rewardCards.size(); ++i) {
        RewardCard* card = parts.rewardCards[i].Get();
        if (!card || !card->GetObject().ActiveInHierarchy()) continue;
        engine::Task<> flip = FlipCard(*card);
        co_await flip;
    }
}

// Unfolds, swells to 1.5, dips to 0.9 and settles at 1. Awaiting each tween before the next keeps
// these scale tweens from overlapping on the face.
engine::Task<> WinPanelView::FlipCard(RewardCard& card) {
    engine::RectTransform* rect = card.CardRect();
    if (!rect || !card.GetObject().ActiveInHierarchy()) co_return;
    engine::Object& face = rect->GetObject();
    // Opening left the whole scale at 0. ScaleXTo drives x alone, so with y still 0 the card would
    // stay flat and unseen.
    face.SetLocalScale({0.f, 1.f});
    engine::Tween open = engine::ScaleXTo(face, 1.f, 0.35f).SetEase(Ease::OutBack).SetOwner(*this);
    co_await open;
    RewardCard::Restart(card.CardOpenParticle(), false);
    engine::Tween grow = engine::ScaleTo(face, {1.5f, 1.5f}, 0.25f).SetEase(Ease::OutBack).SetOwner(*this);
    co_await grow;
    Kit::PlayUiSound(GetEngine(), settings.rewardSound);
    RewardCard::Restart(card.CardBounceParticle(), false);
    engine::Tween squash =
        engine::ScaleTo(face, {0.9f, 0.9f}, 0.25f).SetEase(Ease::InOutSine).SetOwner(*this);
    co_await squash;
    engine::Tween settle = engine::ScaleTo(face, 1.f, 0.2f).SetEase(Ease::OutBack).SetOwner(*this);
    co_await settle;
    RewardCard::Restart(card.CardPermanentParticle(), true);
}

// The label follows the sweeping arrow and, once it stops, shows the same Multiplier() that
// GetMultipliedReward applies.
void WinPanelView::OnUpdate() {
    if (parts.getButtonText && parts.rouletteArrow)
        parts.getButtonText->SetText(fmt::format("GET x{}", parts.rouletteArrow->Multiplier()));
}

// The arrow stops before the ad is requested, which fixes the section while the ad plays. With no
// ad ready, the arrow moves on, a hint appears and both flags stay false, so the player can tap
// again.
void WinPanelView::MultiplyRewards() {
    if (claimed || waitingForAd) return;
    if (parts.rouletteArrow) parts.rouletteArrow->StopArrow();
    if (Ads().RewardedAvailable(Placement)) {
        // Set before ShowRewarded: if the callback ran inside that call, setting the flag
        // afterwards would undo its reset and block further taps.
        waitingForAd = true;
        // The ad may outlast the panel, so the callback holds a handle and tests it instead of
        // using this.
        engine::Handle<WinPanelView> self = this;
        Ads().ShowRewarded(Placement, [self](bool earned) {
            if (self) self->GetMultipliedReward(earned);
        });
        return;
    }
    if (parts.rouletteArrow) parts.rouletteArrow->StartArrow();
    if (parts.tooltipHint) parts.tooltipHint->Show(UnavailableMessage);
}

// The waiting flag is cleared first, so an ad closed early frees the button for another try. A
// result arriving after Claim stops at the claimed test.
void WinPanelView::GetMultipliedReward(bool giveMultipliedReward) {
    waitingForAd = false;
    if (claimed) return;
    if (!giveMultipliedReward) {
        if (parts.rouletteArrow) parts.rouletteArrow->StartArrow();
        return;
    }
    engine::Log::Info("rew_level_reward_multiplier was complete");
    claimed = true;
    SetButtonsInteractable(false);
    // Opening and CountUpCards scale the same card faces, so the first routine ends before the
    // second begins.
    opening.Stop();
    // The tally itself is multiplied, ahead of the routine, because the count-up and the later
    // credit both read it: 50 coins at x3 count up to 150 and are credited as 150.
    if (links.rewardService && parts.rouletteArrow)
        links.rewardService->MultiplyRewards(parts.rouletteArrow->Multiplier());
    StartRoutine(CountUpCards(), "reward count-up");
}

// A card takes 0.9 s (0.35, 0.35 and 0.2), with the 0.5 s number run inside that time. Paying
// waits for the last card, because AddRewards resets the tally that AmountOf reads.
engine::Task<> WinPanelView::CountUpCards() {
    for (size_t i = 0; i < parts.rewardCards.size(); ++i) {
        RewardCard* card = parts.rewardCards[i].Get();
        if (!card || !card->GetObject().ActiveInHierarchy() || !card->CardRect()) continue;
        engine::Object& face = card->CardRect()->GetObject();
        // The opening may have been stopped before this card's turn, with its face still at 0, so
        // the scale is put right first.
        face.SetLocalScale(1.f);
        if (engine::Label* value = card->ValueText()) {
            engine::Handle<Brindle::TextLabel> text = value->GetObject().Get<Brindle::TextLabel>();
            Lumiro::Utilites::TextExtensions::StartTextCounterAnimation(
                text, static_cast<std::int32_t>(AmountOf(*card)), 0.5f, "+");
        }
        engine::Tween grow =
            engine::ScaleTo(face, {1.2f, 1.2f}, 0.35f).SetEase(Ease::OutBack).SetOwner(*this);
        co_await grow;
        Kit::PlayUiSound(GetEngine(), "reward_count");
        RewardCard::Restart(card->CardOpenParticle(), false);
        engine::Tween squash =
            engine::ScaleTo(face, {0.9f, 0.9f}, 0.35f).SetEase(Ease::InOutSine).SetOwner(*this);
        co_await squash;
        RewardCard::Restart(card->CardBounceParticle(), false);
        engine::Tween settle = engine::ScaleTo(face, 1.f, 0.2f).SetEase(Ease::OutBack).SetOwner(*this);
        co_await settle;
    }
    PayAndOpenExperience();
}

// Also accepted while an ad is pending. Setting claimed before paying makes the ad's later
// callback return without effect.
void WinPanelView::Claim() {
    if (claimed) return;
    engine::Log::Info("int_finish_level was complete");
    claimed = true;
    waitingForAd = false;
    SetButtonsInteractable(false);
    if (parts.rouletteArrow) parts.rouletteArrow->StopArrow();
    PayAndOpenExperience();
}

// Gathers what the experience screen needs before AddRewards runs, since that call can raise the
// profile's experience and resets the tally.
void WinPanelView::PayAndOpenExperience() {
    float experience = links.rewardService ? links.rewardService->ExperienceReceived() : 0.f;
    // True when the first-reward flag turned on after the snapshot. The gain is then in the
    // profile already: with 0 at the start and 40 credited at the finish, the screen must animate
    // 40 from 0, not from 40.
    bool firstRewardNow = remembered && !startFirstRewardTaken && links.userRepository &&
                          links.userRepository->Profile().FirstRewardTaken();
    float previousExperience = startExperience;
    int previousLevel = startLevel;
    // Otherwise the profile does not hold this gain yet, so its present values are the starting
    // point.
    if (!firstRewardNow && links.userRepository) {
        previousExperience = links.userRepository->Profile().Experience();
        previousLevel = links.userRepository->Profile().Level();
    }
    AddRewards(firstRewardNow);
    OpenExperience(experience, previousExperience, previousLevel);
}

void WinPanelView::AddRewards(bool firstRewardCreditedAtFinish) {
    if (!links.rewardService || !links.userRepository) return;
    Corvel::RewardService& tally = *links.rewardService;
    auto& repository = *links.userRepository;
    repository.Currency().Add(tally.CollectedMoney(), Category::Soft);
    repository.Currency().Add(tally.DiamondsReceived(), Category::Hard);
    // The first reward's stars and experience were credited by the tally at the finish already.
    if (repository.Profile().FirstRewardTaken() && !firstRewardCreditedAtFinish) {
        auto& pass = repository.BattlePassProgress();
        pass.SetStars(pass.Stars() + static_cast<float>(tally.StarsReceived()));
        repository.Profile().SetExperience(repository.Profile().Experience() + tally.ExperienceReceived());
    }
    // Comes last, because the credits above read the tally.
    tally.ResetData();
}

// Initialize precedes Show so that the screen has its numbers when it opens. Without a linked
// screen, the reward blocks still shrink away.
void WinPanelView::OpenExperience(float gainedExperience, float previousExperience, int previousLevel) {
    if (links.levelProgressView) {
        links.levelProgressView->Initialize(gainedExperience, previousExperience, previousLevel);
        links.levelProgressView->Show();
    }
    for (auto& block : parts.rewardsCanvas)
        if (block) engine::ScaleTo(*block, 0.f, 0.15f).SetOwner(*this);
}

}  // namespace Lumiro::UI
