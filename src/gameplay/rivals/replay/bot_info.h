#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rivals/participant_id.h"
#include "gameplay/rivals/profiles/bot_user_data.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"

namespace Lumiro::Bots {

class BotController;
class BotView;

/// Ties the parts of one rival together: on the root of the rival template, whose object is tagged
/// "Bot". The room tracker follows its body area, the finish zone and the race bar tell rivals apart
/// by its Identity (names may repeat, the player's included).
class BotInfo final : public engine::Component {
public:
    static constexpr const char* Tag = "Bot";

    struct Settings {
        engine::Vec2 bodySize{0.7f, 0.9f};    ///< World units: the rival's body area, as the cat's.
        engine::Vec2 bodyOffset{0.f, 0.45f};  ///< From the object's position to the area's centre.
    };

    BotInfo() : BotInfo(Settings{}) {}
    explicit BotInfo(Settings settings) : settings(settings) {}

    Settings settings;

    /// Keeps the profile; the view shows its nickname and wears its skin.
    void SetInfo(BotUserData profile);
    [[nodiscard]] const BotUserData& GetBotUserData() const { return botUserData; }
    [[nodiscard]] const std::string& Nickname() const;

    [[nodiscard]] ParticipantId Identity() const { return identity; }
    void SetIdentity(ParticipantId id) { identity = id; }

    [[nodiscard]] BotController* Controller() const { return controller.Get(); }
    [[nodiscard]] BotView* View() const { return view.Get(); }

    /// The body's area in world units, as the room tracker follows it (unmirrored by turns).
    [[nodiscard]] Objects::QuadrangleArea2D QuadrangleArea() const;

protected:
    void OnCreate() override;

private:
    engine::Handle<BotController> controller;
    engine::Handle<BotView> view;
    BotUserData botUserData;
    ParticipantId identity;
};

}  // namespace Lumiro::Bots
