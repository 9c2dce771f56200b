/*
 * Writes the stopwatch's formatted time into a label on each update.
 */
#include "gameplay/level/states/level_stopwatch_view.h"

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "foundation/kit/text_label.h"
#include "foundation/utilities/text_format_utilities.h"
#include "gameplay/level/states/level_stopwatch.h"

namespace Lumiro::UI {

void LevelStopwatchView::Inject(engine::Resolver& resolver) {
    levelStopwatch = &resolver.Get<Statistics::LevelStopwatch>();
}

void LevelStopwatchView::OnCreate() {
    // A label given through Construct is kept; otherwise one is searched for among the children.
    // If none is found, updates do nothing.
    if (!text) text = GetObject().GetInChildren<Brindle::TextLabel>(true);
}

void LevelStopwatchView::OnUpdate() {
    if (!levelStopwatch || !text) return;
    text->SetText(Utilities::TextFormatUtilities::FormatTime(levelStopwatch->ElapsedTime(), timeFormat));
}

}  // namespace Lumiro::UI
