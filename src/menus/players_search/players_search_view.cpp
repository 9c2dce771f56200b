/*
 * Plays out a players search as a timed show: cards join one by one until the player and the given
 * number of rivals are in, then OnSearchFinished is raised. Initialize resets the screen and
 * starts the chain of timers; SpawnNextBot re-arms itself after each card and ends in
 * FinishSearch. Show adds the entrance and needs Initialize before it, while Hide cancels the
 * search and fades it out. Delays are kept in timers and the screen's own tweens in animations, so
 * that a new search, the finish or Hide can cut off what is still running.
 */
#include "menus/players_search/players_search_view.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/repository/user_repository.h"
#include "menus/kit/ui_sound.h"
#include "menus/kit/ui_tweens.h"
#include "menus/players_search/search_player_card.h"
#include "publisher/core/vantorel.h"

namespace Lumiro {

void PlayersSearchView::SetParts(Parts p) {
    parts = std::move(p);
}

void PlayersSearchView::Inject(engine::Resolver& resolver) {
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void PlayersSearchView::OnEnable() {
    auto& runtime = Corvel::AppRuntimeData::Instance(GetWorld());
    // Covers a banner that first appears while this screen is active; one already on show is
    // hidden by Initialize.
    bannerShown = runtime.OnBannerWasShownFirstTime.Connect(*this, [] { Vantorel::HideBanner(); });
}

void PlayersSearchView::OnDisable() {
    bannerShown.Disconnect();
}

void PlayersSearchView::After(float seconds, std::function<void()> call) {
    timers.push_back(GetEngine().GetTweens().DelayedCall(seconds, std::move(call), *this));
}

void PlayersSearchView::DropTimers() {
    for (auto& timer : timers) timer.Kill();
    timers.clear();
}

void PlayersSearchView::StopAnimations() {
    for (auto& tween : animations) tween.Kill();
    animations.clear();
    engine::Tweener& tweens = GetEngine().GetTweens();
    // Goes beyond the stored list: tweens on these objects that were never put into animations are
    // stopped too. The cards are not among the targets, so a card's pop runs on, even when the
    // last one joins and FinishSearch starts at once.
    tweens.KillTarget(&GetObject());
    if (parts.canvasGroup) tweens.KillTarget(parts.canvasGroup);
    if (parts.searchTitleGroup) tweens.KillTarget(&parts.searchTitleGroup->GetObject());
    if (parts.titleSearchComplete) tweens.KillTarget(&parts.titleSearchComplete->GetObject());
    if (parts.topPlayersGroup) tweens.KillTarget(&parts.topPlayersGroup->GetObject());
    if (parts.bottomPlayersGroup) tweens.KillTarget(&parts.bottomPlayersGroup->GetObject());
}

void PlayersSearchView::Initialize(const std::vector<BotUserData>& botList, int botsCount) {
    Vantorel::HideBanner();
    // Old timers and tweens go first; a leftover one could add a card to the new search or move a
    // group after ResetState has put it back.
    DropTimers();
    StopAnimations();
    // The home positions are taken once: a search started while the screen slides must not take a
    // position on the way as home.
    if (!homeRecorded) {
        homeRecorded = true;
        if (parts.searchTitleGroup) origSearchTitlePos = parts.searchTitleGroup->AnchoredPosition();
        if (parts.topPlayersGroup) origTopPlayersPos = parts.topPlayersGroup->AnchoredPosition();
        if (parts.bottomPlayersGroup) origBottomPlayersPos = parts.bottomPlayersGroup->AnchoredPosition();
    }
    bots = botList;
    currentBotIndex = 0;
    spawnedPlayersCount = 0;
    totalBotsToSpawn = botsCount;
    searchFinished = false;
    searchCancelled = false;
    started = true;
    // Needs the home positions and totalBotsToSpawn from above: it puts the groups back home and
    // shows the total in the counter.
    ResetState();

    After(settings.firstJoinDelay, [this] {
        AnimateWaitingDots(1);
        UpdateWaitingMessage();
        if (spawnedPlayersCount + 1 > settings.maxPlayerJoinOrder) {
            engine::Log::Warning("Player join order exceeded maximum allowed, player card not spawned.");
        } else {
            SpawnCard(true);
            UpdateWaitingMessage();
        }
        SpawnNextBot();
    });
}

void PlayersSearchView::SpawnNextBot() {
    if (searchCancelled || searchFinished) return;
    // The extra one is the player: with 5 bots the search ends at 6 cards. The check runs right
    // after a card is added, so the finish follows the last join without another delay.
    if (spawnedPlayersCount >= totalBotsToSpawn + 1) {
        FinishSearch();
        return;
    }
    float delay = GetEngine().GetRandom().Range(settings.botsConnectionInterval.min,
                                                settings.botsConnectionInterval.max + 1.f);
    After(delay, [this] {
        if (searchCancelled) return;
        SpawnCard(false);
        UpdateWaitingMessage();
        SpawnNextBot();
    });
}

void PlayersSearchView::SpawnCard(bool player) {
    // The count is read before it grows. With topRowCount at 3, joins 1 to 3 find counts 0 to 2
    // and go to the top row, and later ones to the bottom.
    engine::RectTransform* row =
        spawnedPlayersCount < settings.topRowCount ? parts.topPlayersGroup : parts.bottomPlayersGroup;
    if (!row || !parts.buildCard) return;
    if (!player && currentBotIndex >= static_cast<int>(bots.size())) {
        engine::Log::Error("Bots list is empty!");
        return;
    }
    SearchPlayerCard& card = parts.buildCard(row->GetObject());
    if (player) {
        if (userRepository && userRepository->HasData()) {
            const auto& profile = userRepository->Profile();
            auto equipped = userRepository->PlayerEquippedItems().GetPlayerSkinParts();
            CatSkinParts look{equipped.skin, equipped.hat, equipped.face, equipped.body};
            card.Initialize(profile.Name(), profile.Level(), look);
        }
    } else {
        card.Initialize(bots[static_cast<size_t>(currentBotIndex++)]);
    }
    card.GetObject().SetLocalScale(0.f);
    // The card owns its pop rather than the view, since DestroyCards may remove it within these
    // 0.3 seconds.
    engine::ScaleTo(card.GetObject(), 1.f, 0.3f).SetEase(engine::Ease::OutBack).SetOwner(card);
    ++spawnedPlayersCount;
    UI::Kit::PlayUiSound(GetEngine(), "player_join");
}

void PlayersSearchView::UpdateWaitingMessage() {
    if (parts.titleCounter)
        parts.titleCounter->SetText(fmt::format("{}/{}", spawnedPlayersCount, totalBotsToSpawn + 1));
}

void PlayersSearchView::AnimateWaitingDots(int dots) {
    if (searchFinished || searchCancelled) return;
    if (parts.titleText)
        parts.titleText->SetText(std::string(WaitingText) + std::string(static_cast<size_t>(dots), '.'));
    // The dots run 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1. This chain of timers is separate
    // from the one that adds cards.
    After(0.5f, [this, dots] { AnimateWaitingDots(dots % 3 + 1); });
}

// The steps are chained by OnComplete: the title spins for 0.3 s and shrinks for 0.3 s, the
// completion title pops up for 0.3 s, and 0.5 s later the signal is raised, about 1.4 s in all.
void PlayersSearchView::FinishSearch() {
    searchFinished = true;
    DropTimers();
    StopAnimations();
    UI::Kit::PlayUiSound(GetEngine(), "search_complete");
    engine::Object* title = parts.searchTitleGroup ? &parts.searchTitleGroup->GetObject() : nullptr;
    engine::Object* complete = parts.titleSearchComplete ? &parts.titleSearchComplete->GetObject() : nullptr;
    // This wait goes through After as well, so a Hide within the last half second still stops the
    // signal.
    auto raise = [this] { After(0.5f, [this] { OnSearchFinished.Raise(); }); };
    auto popComplete = [this, complete, raise] {
        if (!complete) {
            raise();
            return;
        }
        complete->SetActive(true);
        complete->SetLocalScale(0.f);
        complete->SetLocalRotation(360.f);
        animations.push_back(
            engine::ScaleTo(*complete, 1.f, 0.3f).SetEase(engine::Ease::OutBack).SetOwner(*this));
        animations.push_back(engine::RotateTo(*complete, 0.f, 0.3f)
                                 .SetEase(engine::Ease::OutBack)
                                 .SetOwner(*this)
                                 .OnComplete(raise));
    };
    if (!title) {
        After(0.6f, popComplete);
        return;
    }
    animations.push_back(engine::RotateTo(*title, 360.f, 0.3f)
                             .SetEase(engine::Ease::InOutQuad)
                             .SetOwner(*this)
                             .OnComplete([this, title, popComplete] {
                                 title->SetLocalRotation(0.f);
                                 animations.push_back(engine::ScaleTo(*title, 0.f, 0.3f)
                                                          .SetEase(engine::Ease::InOutQuad)
                                                          .SetOwner(*this)
                                                          .OnComplete(popComplete));
                             }));
}

void PlayersSearchView::Show() {
    GetObject().SetActive(true);
    // Only tweens are stopped; the timers Initialize started keep running, so cards may join while
    // the screen is still fading in.
    StopAnimations();
    UI::Kit::PlayUiSound(GetEngine(), "whoosh");
    if (parts.canvasGroup) {
        parts.canvasGroup->SetAlpha(0.f);
        animations.push_back(engine::FadeTo(*parts.canvasGroup, 1.f, 0.8f).SetOwner(*this));
    }
    float d = settings.showSlideDistance;
    // Starts away from home and ends there: with home x at 40 and d at 500, a row moves from -460
    // to 40. The title comes down from d above.
    auto slide = [this](engine::RectTransform* rect, engine::Vec2 home, engine::Vec2 offset) {
        if (!rect) return;
        rect->SetAnchoredPosition(home + offset);
        animations.push_back(UI::Kit::AnchorMoveTo(*rect, home, 0.8f).SetEase(engine::Ease::OutExpo));
    };
    slide(parts.searchTitleGroup, origSearchTitlePos, {0.f, d});
    slide(parts.topPlayersGroup, origTopPlayersPos, {-d, 0.f});
    slide(parts.bottomPlayersGroup, origBottomPlayersPos, {-d, 0.f});
}

void PlayersSearchView::Hide() {
    searchCancelled = true;
    DropTimers();
    StopAnimations();
    if (parts.canvasGroup)
        animations.push_back(engine::FadeTo(*parts.canvasGroup, 0.f, 0.6f).SetOwner(*this));
    animations.push_back(engine::ScaleTo(GetObject(), 0.f, 0.6f)
                             .SetEase(engine::Ease::InBack)
                             .SetOwner(*this)
                             .OnComplete([this] {
                                 // Waits until the shrink is over: resetting earlier would remove
                                 // the cards and bring the screen back to full size in view.
                                 ResetState();
                                 GetObject().SetActive(false);
                             }));
}

void PlayersSearchView::DestroyCards() {
    for (engine::RectTransform* row : {parts.topPlayersGroup, parts.bottomPlayersGroup}) {
        if (!row) continue;
        engine::Object& o = row->GetObject();
        // Counts down so the indices still to visit stay valid even if Destroy takes a child out
        // at once. Every child of a row goes, so the rows should hold nothing but cards.
        for (size_t i = o.ChildCount(); i-- > 0;) o.Child(i).Destroy();
    }
}

// Touches neither the flags nor the timers, which Initialize and Hide handle before it runs. The
// completion title is hidden by a scale of 0, and FinishSearch grows it from there.
void PlayersSearchView::ResetState() {
    currentBotIndex = 0;
    spawnedPlayersCount = 0;
    DestroyCards();
    GetObject().SetLocalScale(1.f);
    if (parts.searchTitleGroup) {
        engine::Object& title = parts.searchTitleGroup->GetObject();
        title.SetLocalScale(1.f);
        title.SetLocalRotation(0.f);
        parts.searchTitleGroup->SetAnchoredPosition(origSearchTitlePos);
    }
    if (parts.titleSearchComplete) {
        engine::Object& complete = parts.titleSearchComplete->GetObject();
        complete.SetLocalScale(0.f);
        complete.SetLocalRotation(0.f);
    }
    if (parts.topPlayersGroup) parts.topPlayersGroup->SetAnchoredPosition(origTopPlayersPos);
    if (parts.bottomPlayersGroup) parts.bottomPlayersGroup->SetAnchoredPosition(origBottomPlayersPos);
    if (parts.titleText) parts.titleText->SetText(WaitingText);
    if (parts.titleCounter) parts.titleCounter->SetText(fmt::format("0/{}", totalBotsToSpawn + 1));
    if (parts.canvasGroup) parts.canvasGroup->SetAlpha(1.f);
}

}  // namespace Lumiro
