/*
 * Joins a rival's controller, view and profile under one component. It finds the two parts among
 * its object's children, passes the profile on to the view, and works out the body area from the
 * object's position.
 */
#include "gameplay/rivals/replay/bot_info.h"

#include "engine/scene/object.h"
#include "gameplay/rivals/replay/bot_controller.h"
#include "gameplay/rivals/replay/bot_view.h"

namespace Lumiro::Bots {

void BotInfo::OnCreate() {
    GetObject().SetTag(Tag);
    controller = GetObject().GetInChildren<BotController>(true);
    view = GetObject().GetInChildren<BotView>(true);
}

void BotInfo::SetInfo(BotUserData profile) {
    botUserData = std::move(profile);
    // Looks again if no view has been found yet, so the profile still reaches one that appeared
    // later.
    if (!view) view = GetObject().GetInChildren<BotView>(true);
    if (BotView* v = view.Get()) {
        v->SetNickname(botUserData.Nickname);
        // This only stores the skin in the view; BotView::InitializeView has to follow for it to
        // be shown.
        v->SetGeneratedSkin(botUserData.Skin);
    }
}

const std::string& BotInfo::Nickname() const {
    BotView* v = view.Get();
    return v ? v->Nickname() : botUserData.Nickname;
}

// With the default settings and the object at (2, 1), the centre is (2, 1.45) and the area spans x
// 1.65 to 2.35 and y 1.0 to 1.9.
Objects::QuadrangleArea2D BotInfo::QuadrangleArea() const {
    const engine::Vec2 centre = GetObject().Position2() + settings.bodyOffset;
    const engine::Vec2 half = settings.bodySize * 0.5f;
    return Objects::QuadrangleArea2D(
        centre + engine::Vec2(-half.x, half.y), centre + engine::Vec2(half.x, half.y),
        centre + engine::Vec2(-half.x, -half.y), centre + engine::Vec2(half.x, -half.y));
}

}  // namespace Lumiro::Bots
