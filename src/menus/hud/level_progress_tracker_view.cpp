/*
 * Places a head per racer on a strip and slides it as progress is reported. Announced rivals get
 * their heads together with the player's; from then on a report updates one entry and lays out the
 * heads again, since one change can regroup the others. Layout works out the targets without
 * moving anything, and RebuildOrder turns them into tweens. Entries live in one map keyed by the
 * rival's address, with null for the player, and nothing here removes them.
 */
#include "menus/hud/level_progress_tracker_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rivals/replay/bots_creator.h"
#include "gameplay/rivals/speed/race_progress.h"
#include "menus/kit/ui_tweens.h"

namespace Lumiro {

using engine::Vec2;

void LevelProgressTrackerView::Inject(engine::Resolver& resolver) {
    // Just the tracker is looked up; the bots creator has to arrive through the links given at
    // construction.
    if (!links.progressTracker) links.progressTracker = resolver.TryGet<Bots::IRaceProgress>();
}

void LevelProgressTrackerView::OnCreate() {
    if (!links.progressTracker) {
        engine::Log::Error("LevelProgressTracker is null!");
        return;
    }
    if (!links.botsCreator) {
        engine::Log::Error("BotsCreator is null!");
        return;
    }
    playerChanged = links.progressTracker->OnPlayerProgressChanged().Connect(
        *this, [this](float percent) { PlayerProgressChanged(percent); });
    botChanged = links.progressTracker->OnBotProgressChanged().Connect(
        *this, [this](Bots::BotInfo& bot, float percent) { BotProgressChanged(bot, percent); });
    botsCreated = links.botsCreator->OnBotsCreated.Connect(
        *this, [this](const std::vector<engine::Handle<Bots::BotInfo>>& bots) { BotsCreated(bots); });
}

LevelProgressTrackerView::IconData LevelProgressTrackerView::MakeIcon(const std::string& name, bool player) {
    IconData data;
    engine::RectTransform* strip = iconsContainer.Get();
    // The entry is still registered with an empty rect, which RebuildOrder skips.
    if (!strip) return data;
    engine::Object& icon = strip->GetObject().CreateChild(name);
    auto& rect = icon.Add<engine::RectTransform>();
    rect.SetSizeDelta(settings.iconSize);
    rect.SetPivot({0.5f, 0.f});
    auto& image = icon.Add<engine::UiImage>(player ? settings.playerSprite : settings.botSprite);
    image.preserveAspect = true;
    image.SetRaycastTarget(false);
    icon.SetLocalScale(player ? settings.playerScale : settings.botScale);
    Vec2 size = strip->SizeDelta();
    // The spot for zero progress, measured from the strip's centre: a 600 by 80 strip gives (-300,
    // -40).
    rect.SetAnchoredPosition({-size.x / 2.f, -size.y / 2.f});
    // The player's head is drawn over the rivals'.
    if (!player) icon.SetSiblingIndex(0);
    data.rect = &rect;
    return data;
}

void LevelProgressTrackerView::BotsCreated(const std::vector<engine::Handle<Bots::BotInfo>>& bots) {
    if (settings.bar) settings.bar->SetActive(true);
    for (const auto& bot : bots) {
        // Empty handles and rivals that already have a head are passed over, so a repeated call
        // adds heads just for new ones.
        if (!bot || participants.count(bot.Get())) continue;
        participants[bot.Get()] = MakeIcon("BotIcon_" + bot->GetObject().Name(), false);
        rivals[bot.Get()] = bot;
    }
    if (!participants.count(nullptr)) participants[nullptr] = MakeIcon("PlayerIcon", true);
    RebuildOrder();
}

void LevelProgressTrackerView::PlayerProgressChanged(float percent) {
    auto it = participants.find(nullptr);
    // A report that comes before the heads exist is dropped, not stored.
    if (it == participants.end()) return;
    it->second.progress = percent;
    // The newest report gets the highest number, so of two racers with equal progress the one
    // whose last report is older is sorted ahead.
    it->second.arrivalOrder = ++globalArrivalCounter;
    RebuildOrder();
}

void LevelProgressTrackerView::BotProgressChanged(Bots::BotInfo& bot, float percent) {
    auto it = participants.find(&bot);
    if (it == participants.end()) return;
    it->second.progress = percent;
    it->second.arrivalOrder = ++globalArrivalCounter;
    RebuildOrder();
}

const LevelProgressTrackerView::IconData* LevelProgressTrackerView::Icon(const Bots::BotInfo* bot) const {
    auto it = participants.find(bot);
    return it == participants.end() ? nullptr : &it->second;
}

const LevelProgressTrackerView::IconData* LevelProgressTrackerView::PlayerIcon() const {
    return Icon(nullptr);
}

std::map<const void*, Vec2> LevelProgressTrackerView::Layout() const {
    std::vector<std::pair<const void*, const IconData*>> order;
    for (const auto& [key, data] : participants) {
        // A destroyed rival keeps its head where it was.
        if (key && (!rivals.count(key) || !rivals.at(key))) continue;
        order.emplace_back(key, &data);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.second->progress != b.second->progress) return a.second->progress > b.second->progress;
        return a.second->arrivalOrder < b.second->arrivalOrder;
    });
    Vec2 size = iconsContainer ? iconsContainer->SizeDelta() : Vec2(0.f);
    std::map<const void*, Vec2> places;
    size_t groupStart = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        // The gap is measured from the group's leader, not from the neighbour: 50, 49.2 and 48.4
        // split into 50 with 49.2, and 48.4 alone, because 50 - 48.4 is 1.6.
        if (i > 0 && order[groupStart].second->progress - order[i].second->progress >= 1.5f) groupStart = i;
        float leader = order[groupStart].second->progress;
        float x = -size.x / 2.f + size.x * std::clamp(leader / 100.f, 0.f, 1.f);
        bool stacked = leader <= 0.5f || leader >= 99.5f;
        // A group shares its leader's x. On a 600-unit strip a leader at 50 sits at 0, and the
        // next head of its group at -10 with the default offset.
        float offset = stacked ? 0.f : settings.overlapOffset * static_cast<float>(i - groupStart);
        places[order[i].first] = {x - offset, -size.y / 2.f};
    }
    return places;
}

void LevelProgressTrackerView::RebuildOrder() {
    for (const auto& [key, point] : Layout()) {
        // Layout takes its keys from this same map, so the lookup never inserts an entry.
        engine::RectTransform* rect = participants[key].rect.Get();
        if (!rect) continue;
        // Reports can come faster than a move finishes, so the old move is ended before it can
        // compete with the new target.
        GetEngine().GetTweens().KillTarget(&rect->GetObject());
        UI::Kit::AnchorMoveTo(*rect, point, settings.moveDuration)
            .SetEase(engine::Ease::OutQuad)
            .SetOwner(*this);
    }
}

}  // namespace Lumiro
