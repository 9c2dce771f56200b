/*
 * Turns the pass configuration and the player's saved progress into a row of level groups, then
 * keeps bar, texts and cards in step with that progress. Open runs Initialize, which builds the
 * track once, then refreshes what is already built and starts the entrance animation. A level-up
 * signal leads to ReinitializeView, which refreshes the same objects without rebuilding them.
 * Claims come back from the cards through the CallGet methods, which start the reward effect and
 * then try an interstitial. Parts, layout and services have to be set before the first successful
 * Initialize.
 */
#include "menus/shops/battle_pass_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/ease.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/utilities/hierarchy/transform_extensions.h"
#include "menus/kit/ui_sound.h"
#include "menus/kit/ui_tweens.h"
#include "menus/shops/battle_pass_card.h"
#include "menus/shops/get_reward_view.h"
#include "menus/transitions/window_transition_controller.h"
#include "menus/widgets/currency_view.h"
#include "menus/widgets/reward_flyer.h"
#include "menus/widgets/slider_mover.h"
#include "menus/widgets/tooltip_hint.h"

namespace Lumiro::UI {

using Category = Corvel::Repository::CurrencyAccessor::Category;

// Fills the repository only when it is still null, so one given earlier through SetServices wins
// over the container's. The skin, graffiti and pass data come through SetServices alone.
void BattlePassView::Inject(engine::Resolver& resolver) {
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void BattlePassView::SetParts(Parts value) {
    parts = std::move(value);
}

void BattlePassView::SetServices(Corvel::Repository::UserRepository* repository,
                                 const Skins::SkinDatabase* skins, const Graffiti::GraffitiDatabase* graffiti,
                                 const Corvel::BattlePassConfig* value) {
    userRepository = repository;
    skinDatabase = skins;
    graffitiDatabase = graffiti;
    config = value;
}

// Without loaded data this returns before the flag is set, so a later call can try again. Once it
// has passed, further calls do nothing, which keeps the signal and the back button from being
// connected twice. The track is built only from here, so config has to be present by then.
void BattlePassView::Initialize() {
    if (initialized || !userRepository || !userRepository->HasData()) return;
    initialized = true;
    levelUp = userRepository->BattlePassProgress().OnLevelUp.Connect(*this, [this] { ReinitializeView(); });
    GenerateMarkersAndRewards();
    // Resting positions are recorded once, before Show first moves the frames off screen; read
    // later, they could be mid-flight positions. Null frames are skipped, so the list can be
    // shorter than four and later entries move up.
    for (engine::RectTransform* rect : {parts.topFrame, parts.mainFrame, parts.leftFrame, parts.currencyRect})
        if (rect) homes.push_back({rect, rect->AnchoredPosition()});
    if (parts.getRewardView) parts.getRewardView->Initialize();
    if (parts.currency) parts.currency->Initialize(*userRepository);
    if (parts.starsProgressBar) parts.starsProgressBar->Initialize();
    if (parts.backButton)
        if (auto* button = parts.backButton->Get<engine::Button>())
            button->OnClick.Connect(*this, [this] { Close(); });
}

void BattlePassView::Teardown() {
    levelUp.Disconnect();
}

void BattlePassView::OnDestroy() {
    Teardown();
}

void BattlePassView::SetScreenActive(bool active) {
    GetObject().SetActive(active);
}

// Empties the track for a rebuild. The two bars may be children of the same container and are
// kept, since they are parts handed in and not built here. The skip button also lives under the
// container, so it goes with the markers and only its handle needs a reset. Card pointers are
// dropped with their objects, or they would dangle.
void BattlePassView::ClearOld() {
    if (parts.markersContainer)
        for (engine::Object* child :
             Utilites::TransformExtensions::GetLiveChildren(parts.markersContainer->GetObject())) {
            if ((parts.backgroundBar && child == &parts.backgroundBar->GetObject()) ||
                (parts.progressBar && child == &parts.progressBar->GetObject()))
                continue;
            child->SetActive(false);
            child->Destroy();
        }
    markerPositions.clear();
    cards.clear();
    buyLevelButtonInstance.Reset();
}

// Lays out one group per configured level, with the marker and both cards as its children. Needs
// userRepository set, which Initialize has checked. With no config, container or levels, the track
// stays empty.
void BattlePassView::GenerateMarkersAndRewards() {
    ClearOld();
    if (!config || !parts.markersContainer) return;
    int n = static_cast<int>(config->Levels.size());
    if (n == 0) return;
    paddingLeft = layout.paddingLeftValue;
    // The padding is counted at both ends. With the default layout and 10 levels: 350 * 9 + 250 *
    // 2 = 3650.
    float width = layout.baseSpacingX * static_cast<float>(n - 1) + paddingLeft * 2.f;
    parts.markersContainer->SetSizeDelta({width, parts.markersContainer->SizeDelta().y});
    // In a scrolling row the layout sizes the track by what it prefers: the track is as wide as its levels.
    if (auto* element = parts.markersContainer->GetObject().Get<engine::LayoutElement>())
        element->preferredWidth = width;
    // The bar starts at the container's left edge and grows right. Leaving out one padding ends it
    // on the last marker: 3650 - 250 = 3400, which is also 250 + 350 * 9.
    if (parts.backgroundBar) {
        parts.backgroundBar->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        parts.backgroundBar->SetPivot({0.f, 0.5f});
        parts.backgroundBar->SetAnchoredPosition({0.f, 0.f});
        parts.backgroundBar->SetSizeDelta({width - paddingLeft, parts.backgroundBar->SizeDelta().y});
    }
    // Same left anchor and pivot as the background, so the bar's width equals the x it reaches.
    // UpdateProgress relies on this when it uses marker positions as widths.
    if (parts.progressBar) {
        parts.progressBar->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        parts.progressBar->SetPivot({0.f, 0.5f});
        parts.progressBar->SetAnchoredPosition({0.f, 0.f});
        parts.progressBar->SetSizeDelta({0.f, parts.progressBar->SizeDelta().y});
    }
    int level = userRepository->BattlePassProgress().BattlePassLevel();
    engine::Object& container = parts.markersContainer->GetObject();
    for (int i = 0; i < n; ++i) {
        float x = paddingLeft + layout.baseSpacingX * static_cast<float>(i);
        markerPositions.push_back(x);
        // Groups and markers count from 1 while the card objects below count from 0, so
        // LevelGroup_1 holds PassLevel0 and PassPremium0.
        engine::Object& group = container.CreateChild(fmt::format("LevelGroup_{}", i + 1));
        auto& rect = group.Add<engine::RectTransform>();
        rect.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({layout.baseSpacingX, layout.baseSpacingY * 2.f});
        rect.SetAnchoredPosition({x, 0.f});
        if (parts.buildMarker) parts.buildMarker(group, i + 1);
        const Corvel::BattlePassLevel& passLevel = config->Levels[static_cast<std::size_t>(i)];
        // Centres a card's anchors and pivot on its group, which is itself centred on the marker.
        // Offsets are therefore relative to the marker: by default the regular card sits at (0,
        // -185) and the premium one at (20, 185).
        auto place = [](BattlePassCard& card, engine::Vec2 at) {
            if (auto* r = card.GetObject().Get<engine::RectTransform>()) {
                r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                r->SetPivot({0.5f, 0.5f});
                r->SetAnchoredPosition(at);
            }
        };
        BattlePassCard* regular = nullptr;
        BattlePassCard* premium = nullptr;
        if (parts.buildRegularCard) {
            regular = &parts.buildRegularCard(group);
            regular->GetObject().SetName(fmt::format("PassLevel{}", i));
            place(*regular, {0.f, -layout.baseSpacingY});
            // The index is zero-based and the level counts from 1, so at level 3 the indices 0, 1
            // and 2 are unlocked, which are the levels numbered 1 to 3.
            regular->Initialize(passLevel.RegularCell, this, skinDatabase, graffitiDatabase, userRepository,
                                parts.scrollRect, i < level, true, parts.tooltipHint, i + 1);
        }
        if (parts.buildPremiumCard) {
            premium = &parts.buildPremiumCard(group);
            premium->GetObject().SetName(fmt::format("PassPremium{}", i));
            place(*premium, {layout.premiumCardOffsetX, layout.baseSpacingY});
            premium->Initialize(passLevel.PremiumCell, this, skinDatabase, graffitiDatabase, userRepository,
                                parts.scrollRect, i < level, true, parts.tooltipHint, i + 1);
        }
        // Cards stay paired: index 2k regular, 2k + 1 premium.
        if (regular) cards.push_back(regular);
        // The pairing needs both card builders to be set, since ReinitializeCards finds a card by
        // its index alone.
        if (premium) cards.push_back(premium);
    }
}

// Share of the stars needed for the next level, for example 30 of 120 gives 0.25. A requirement of
// zero or less gives 0 instead of a division by zero. The result has no upper clamp here;
// UpdateProgress clamps its own copy. Needs userRepository set.
float BattlePassView::Progress() const {
    const auto& progress = userRepository->BattlePassProgress();
    int next = progress.GetNextLevelStarsValue();
    return next > 0 ? progress.Stars() / static_cast<float>(next) : 0.f;
}

// Writes the star and level texts and moves the track bar, so both refresh paths share one
// routine. The flag changes only the type in which the required stars are formatted.
void BattlePassView::RefreshTexts(bool starsAsFloats) {
    const auto& progress = userRepository->BattlePassProgress();
    int next = progress.GetNextLevelStarsValue();
    if (parts.starsProgressText) {
        if (starsAsFloats)
            parts.starsProgressText->SetText(
                fmt::format("{}/{}", progress.Stars(), static_cast<float>(next)));
        else
            parts.starsProgressText->SetText(fmt::format("{}/{}", progress.Stars(), next));
    }
    if (parts.battlePassLevelText)
        parts.battlePassLevelText->SetText(std::to_string(progress.BattlePassLevel()));
    UpdateProgress(progress.BattlePassLevel(), Progress());
}

// The object is activated before the animations start, and the currency texts are set to 0 so that
// the delayed call in Show can count them up to the real amounts. The reward popup is hidden in
// case it was left open on an earlier visit. Cards are refreshed on each opening because progress
// may have changed since they were built.
void BattlePassView::Open() {
    if (!userRepository || !userRepository->HasData()) return;
    Initialize();
    GetObject().SetActive(true);
    if (parts.windowTransition) parts.windowTransition->SwitchToBattlePass(false);
    if (parts.currency) {
        parts.currency->SetMoneyText("0");
        parts.currency->SetDiamondsText("0");
    }
    RefreshTexts(false);
    if (parts.getRewardView) parts.getRewardView->GetObject().SetActive(false);
    userRepository->BattlePassProgress().SetNotificationsActive(false);
    ReinitializeCards();
    Show();
}

void BattlePassView::Close() {
    if (parts.windowTransition) parts.windowTransition->SwitchToBattlePass(true);
}

// The stars bar moves only while the screen is visible; otherwise the next Open sets it through
// Show. Its scale is 0 to 100, so a progress of 0.25 becomes 25.
void BattlePassView::ReinitializeView() {
    if (!userRepository || !userRepository->HasData()) return;
    RefreshTexts(true);
    if (parts.starsProgressBar && GetObject().ActiveInHierarchy())
        parts.starsProgressBar->SetValue(Progress() * 100.f);
    ReinitializeCards();
}

// Initializes the existing cards again instead of rebuilding them, so their objects and positions
// stay. Level k owns cards 2k and 2k + 1, and the loop stops at whichever ends first, cards or
// configured levels.
void BattlePassView::ReinitializeCards() {
    if (!config || !userRepository) return;
    int level = userRepository->BattlePassProgress().BattlePassLevel();
    for (std::size_t k = 0; 2 * k < cards.size() && k < config->Levels.size(); ++k) {
        const auto& passLevel = config->Levels[k];
        bool unlocked = static_cast<int>(k) < level;
        int number = static_cast<int>(k) + 1;
        cards[2 * k]->Initialize(passLevel.RegularCell, this, skinDatabase, graffitiDatabase, userRepository,
                                 parts.scrollRect, unlocked, true, parts.tooltipHint, number);
        if (2 * k + 1 < cards.size())
            cards[2 * k + 1]->Initialize(passLevel.PremiumCell, this, skinDatabase, graffitiDatabase,
                                         userRepository, parts.scrollRect, unlocked, true, parts.tooltipHint,
                                         number);
    }
}

// Sets the bar's width from the marker positions and decides whether the skip button exists. Level
// 3 with progress 0.5 lies between markers 2 and 3 (zero-based), at x 950 and 1300, so the width
// is 950 + 0.5 * 350 = 1125. Below level 1, or with fewer than two markers, there is no segment to
// measure and nothing changes.
void BattlePassView::UpdateProgress(int currentLevel, float progressToNext) {
    if (currentLevel <= 0 || markerPositions.size() < 2) return;
    // Each call makes its own button if one is due, so the previous one is removed first;
    // otherwise buttons would pile up on the track.
    if (engine::Button* old = buyLevelButtonInstance.Get()) {
        old->GetObject().SetActive(false);
        old->GetObject().Destroy();
    }
    buyLevelButtonInstance.Reset();
    auto setWidth = [this](float w) {
        if (parts.progressBar) parts.progressBar->SetSizeDelta({w, parts.progressBar->SizeDelta().y});
    };
    // At the last level there is no next marker to read: with 10 markers, level 10 would index one
    // past the end. The bar stops on the last marker and no skip button is made.
    if (currentLevel >= static_cast<int>(markerPositions.size())) {
        setWidth(markerPositions.back());
        return;
    }
    float a = markerPositions[static_cast<std::size_t>(currentLevel - 1)];
    float b = markerPositions[static_cast<std::size_t>(currentLevel)];
    float t = std::clamp(progressToNext, 0.f, 1.f);
    setWidth(a + t * (b - a));
    // The button sits midway between the two markers, a point the bar has just reached when it
    // appears at half progress.
    if (t >= 0.5f && parts.buildSkipButton && parts.markersContainer) {
        engine::Button& button = parts.buildSkipButton(parts.markersContainer->GetObject());
        button.GetObject().SetName("SkipLevelButton");
        if (auto* rect = button.GetObject().Get<engine::RectTransform>()) {
            rect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({(a + b) / 2.f, 0.f});
        }
        button.OnClick.Connect(*this, [this] { BuyNextLevel(); });
        buyLevelButtonInstance = &button;
    }
}

float BattlePassView::ProgressWidth() const {
    return parts.progressBar ? parts.progressBar->SizeDelta().x : 0.f;
}

// Asks for a rewarded ad and raises the level only if the callback reports a reward. An unset
// availability callback counts as no ad. When it is set, showRewarded has to be set too, as it is
// called unchecked.
void BattlePassView::BuyNextLevel() {
    if (!ads.rewardedAvailable || !ads.rewardedAvailable(SkipPlacement)) {
        if (parts.tooltipHint) parts.tooltipHint->Show(RewardNotAvailableText);
        return;
    }
    // The ad finishes later, when this view may be gone, so the callback holds a handle and looks
    // the view up again.
    engine::Handle<BattlePassView> self(this);
    ads.showRewarded(SkipPlacement, [self](bool rewarded) {
        BattlePassView* view = self.Get();
        if (!rewarded || !view || !view->userRepository) return;
        engine::Log::Info("rew_open_battle_pass_level_instant was complete");
        auto& progress = view->userRepository->BattlePassProgress();
        // Stars are cleared before the level rises, so a refresh set off by the level change reads
        // 0 stars. Stars already collected are not carried over: level 3 with 60 stars becomes
        // level 4 with 0.
        progress.SetStars(0.f);
        progress.SetBattlePassLevel(progress.BattlePassLevel() + 1);
    });
}

void BattlePassView::Show() {
    engine::Tweener& tweens = GetEngine().GetTweens();
    Kit::PlayUiSound(GetEngine(), "panel_open");
    // From beyond the screen's edges, however tall or wide the canvas is.
    engine::Vec2 canvas{1920.f, 1080.f};
    if (!homes.empty())
        if (engine::Canvas* c = homes.front().rect->GetCanvas()) canvas = c->Size();
    // Travel distances have a lower limit: a 1920 by 1080 canvas gives 2400 across and 1200 down,
    // while a 2560 wide one gives 3200 across.
    float across = std::max(canvas.x * 1.25f, 2400.f), down = std::max(canvas.y, 1200.f);
    // Matched to homes by index, so with all four frames set the order is top, main, left,
    // currency.
    engine::Vec2 offsets[] = {{0.f, down}, {across, 0.f}, {0.f, -down}, {across, 0.f}};
    for (std::size_t i = 0; i < homes.size() && i < 4; ++i) {
        Home home = homes[i];
        // Reopening during an entrance would leave two tweens moving one frame, so the old one is
        // ended before the start position is set.
        tweens.KillTarget(home.rect);
        home.rect->SetAnchoredPosition(home.position + offsets[i]);
        Kit::AnchorMoveTo(*home.rect, home.position, i == 3 ? 0.5f : 0.4f)
            .SetEase(i == 3 ? engine::Ease::OutBack : engine::Ease::InOutSine)
            .SetOwner(*this);
    }
    if (parts.scrollContent) {
        engine::Object& content = *parts.scrollContent;
        tweens.KillTarget(&content);
        content.SetLocalScale(engine::Vec2(0.f, 1.f));
        engine::ScaleXTo(content, 1.f, 0.4f).SetEase(engine::Ease::OutBack).SetDelay(0.4f).SetOwner(*this);
    }
    if (parts.backButton) {
        tweens.KillTarget(parts.backButton);
        parts.backButton->SetLocalScale(0.f);
        engine::ScaleTo(*parts.backButton, 1.f, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.4f)
            .SetOwner(*this);
    }
    float p = Progress();
    engine::Handle<BattlePassView> self(this);
    // Fires at 0.9 s, when the back button's 0.4 s delay and 0.5 s growth are over, so bar and
    // counters start moving once the frames have settled.
    tweens.DelayedCall(
        0.9f,
        [self, p] {
            BattlePassView* view = self.Get();
            if (!view) return;
            if (view->parts.starsProgressBar) view->parts.starsProgressBar->SetValue(p * 100.f);
            view->UpdateCurrencyText();
        },
        *this);
}

void BattlePassView::UpdateCurrencyText() {
    if (!parts.currency || !userRepository) return;
    parts.currency->SetMoneyValueWithCounter(userRepository->Currency().Get(Category::Soft));
    parts.currency->SetDiamondsValueWithCounter(userRepository->Currency().Get(Category::Hard));
}

// Linear from 4 to 15 and clamped outside 1 to 500. For 250, t is 249 / 499, about 0.499, and 4 +
// 11 * 0.499 = 9.49 rounds to 9.
int BattlePassView::FlyIconCount(int value) {
    float t = std::clamp((static_cast<float>(value) - 1.f) / 499.f, 0.f, 1.f);
    return static_cast<int>(std::nearbyint(4.f + 11.f * t));
}

// Sends icons from the claimed card to the purse and runs firstHit once, at the first arrival. If
// nothing can fly, firstHit runs at once, so the counter is still updated.
void BattlePassView::FlyRewards(const std::string& sprite, engine::Object* from, engine::Object* to,
                                int value, const std::function<void()>& firstHit) {
    if (!parts.buildFlyIcon || !parts.flyIconContainer || !from || !to || !GetObject().ActiveInHierarchy()) {
        if (firstHit) firstHit();
        return;
    }
    int count = FlyIconCount(value);
    // Shared by the callbacks of all icons, so whichever lands first runs firstHit and the rest
    // find it already done.
    auto hit = std::make_shared<bool>(false);
    engine::Vec2 start = from->Position2();
    engine::Vec2 target = to->Position2();
    // The ring of 120 units is scaled by the container's world scale, because the start and target
    // are world positions.
    float unit = parts.flyIconContainer->LossyScale().x;
    engine::Handle<engine::Object> targetIcon(to);
    for (int i = 0; i < count; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        engine::Vec2 spread = start + engine::Vec2(std::cos(angle), std::sin(angle)) * 120.f * unit;
        auto fly = [this, sprite, spread, target, targetIcon, hit, firstHit] {
            if (!parts.flyIconContainer) return;
            RewardFlyer& flyer = parts.buildFlyIcon(*parts.flyIconContainer);
            flyer.Play(sprite, spread, target, targetIcon.Get(), [hit, firstHit] {
                if (*hit) return;
                *hit = true;
                if (firstHit) firstHit();
            });
        };
        // Icons leave 0.07 s apart, so the last of 15 starts after 0.98 s.
        GetEngine().GetTweens().DelayedCall(0.07f * static_cast<float>(i), fly, *this);
    }
}

// The money counter is read from the repository on the first hit, so it shows the saved balance
// and not a sum worked out here. The interstitial step follows at once, without waiting for the
// icons to land.
void BattlePassView::CallGetMoneyAnimation(const std::string& iconSprite, engine::Object* from, int value,
                                           const Corvel::BattlePassLevelCell& cell) {
    engine::Handle<BattlePassView> self(this);
    FlyRewards(iconSprite, from, parts.moneyIcon, value, [self] {
        BattlePassView* view = self.Get();
        if (view && view->parts.currency && view->userRepository)
            view->parts.currency->SetMoneyValueWithCounter(
                view->userRepository->Currency().Get(Category::Soft));
    });
    InterstitialStep(cell);
}

void BattlePassView::CallGetDiamondsAnimation(const std::string& iconSprite, engine::Object* from, int value,
                                              const Corvel::BattlePassLevelCell& cell) {
    engine::Handle<BattlePassView> self(this);
    FlyRewards(iconSprite, from, parts.diamondsIcon, value, [self] {
        BattlePassView* view = self.Get();
        if (view && view->parts.currency && view->userRepository)
            view->parts.currency->SetDiamondsValueWithCounter(
                view->userRepository->Currency().Get(Category::Hard));
    });
    InterstitialStep(cell);
}

void BattlePassView::CallGetRewardSkin(const engine::SkinRef& skin, const Corvel::BattlePassLevelCell& cell) {
    if (parts.getRewardView) parts.getRewardView->ShowSkinReward(skin);
    InterstitialStep(cell);
}

void BattlePassView::CallGetRewardGraffiti(const std::string& sprite,
                                           const Corvel::BattlePassLevelCell& cell) {
    if (parts.getRewardView) parts.getRewardView->ShowGraffitiReward(sprite);
    InterstitialStep(cell);
}

// Offers an interstitial after a claim, but not for premium cells and not until the rating popup
// has been shown. Unset callbacks count as a no; showInterstitial itself must be set whenever its
// availability check is.
void BattlePassView::InterstitialStep(const Corvel::BattlePassLevelCell& cell) {
    if (!config || config->IsPremiumCell(cell.GUID())) return;
    if (!ads.ratePopupShown || !ads.ratePopupShown()) return;
    if (!ads.interstitialAvailable || !ads.interstitialAvailable(InterstitialPlacement)) return;
    ads.showInterstitial(InterstitialPlacement,
                         [] { engine::Log::Info("int_get_battle_pass_reward was shown"); });
}

}  // namespace Lumiro::UI
