/*
 * Tags a rival's root and adds its components, the figure ahead of the view, the controller and
 * the info.
 */
#include "gameplay/rivals/replay/rival_template.h"

#include "engine/scene/object.h"
#include "gameplay/rivals/replay/silent_rival_figure.h"

namespace Lumiro::Bots {

void RivalTemplate::Build(engine::Object& root) const {
    root.SetTag(BotInfo::Tag);
    if (addFigure)
        addFigure(root);
    else
        root.Add<SilentRivalFigure>();
    root.Add<BotView>(view);
    root.Add<BotController>(replay);
    root.Add<BotInfo>(body);
}

}  // namespace Lumiro::Bots
