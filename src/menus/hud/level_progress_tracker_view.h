#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class RectTransform;
}
namespace Lumiro {
namespace Bots {
class BotInfo;
class BotsCreator;
class IRaceProgress;
}  // namespace Bots
}  // namespace Lumiro

namespace Lumiro {

/// The race bar: one head per participant on a strip from the start (left) to the finish (right),
/// moved as their race progress changes. Heads within 1.5 points of a group's leader fan out
/// leftwards by `overlapOffset` so each stays visible, except at the start and the finish, where they
/// stack. It only listens; a level without rivals leaves it empty.
class LevelProgressTrackerView final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string playerSprite = "ui/head_player";
        std::string botSprite = "ui/head_rival";
        float moveDuration = 0.5f;  ///< Seconds of a head's move (ease-out quad).
        float playerScale = 1.2f;
        float botScale = 1.f;
        float overlapOffset = 10.f;  ///< Strip units between heads of one group.
        engine::Vec2 iconSize{64.f, 64.f};
        /// The bar, shown once the rivals exist (a race alone has no bar); may be empty.
        engine::Handle<engine::Object> bar;
    };
    struct Links {
        Bots::IRaceProgress* progressTracker = nullptr;
        Bots::BotsCreator* botsCreator = nullptr;
    };

    LevelProgressTrackerView(engine::Handle<engine::RectTransform> iconsContainer, Settings settings,
                             Links links)
        : iconsContainer(std::move(iconsContainer)), settings(std::move(settings)), links(links) {}

    void Inject(engine::Resolver& resolver) override;

    /// The rivals exist: a head for each new one, and the player's.
    void BotsCreated(const std::vector<engine::Handle<Bots::BotInfo>>& bots);
    void PlayerProgressChanged(float percent);
    void BotProgressChanged(Bots::BotInfo& bot, float percent);

    struct IconData {
        engine::Handle<engine::RectTransform> rect;
        float progress = 0.f;
        std::int32_t arrivalOrder = 0;
    };
    /// Where each head goes for the current progress, by key (null: the player), strip-centred units.
    [[nodiscard]] std::map<const void*, engine::Vec2> Layout() const;
    [[nodiscard]] const IconData* Icon(const Bots::BotInfo* bot) const;
    [[nodiscard]] const IconData* PlayerIcon() const;
    [[nodiscard]] size_t IconCount() const { return participants.size(); }

protected:
    void OnCreate() override;

private:
    IconData MakeIcon(const std::string& name, bool player);
    void RebuildOrder();

    engine::Handle<engine::RectTransform> iconsContainer;
    Settings settings;
    Links links;
    std::int32_t globalArrivalCounter = 0;
    std::map<const void*, IconData> participants;  ///< Keyed by the rival's BotInfo; null is the player.
    std::map<const void*, engine::Handle<Bots::BotInfo>> rivals;
    engine::ScopedConnection playerChanged, botChanged, botsCreated;
};

}  // namespace Lumiro
