#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "menus/tutorial/tutorial_step.h"

namespace Lumiro::Tutorial {

/// The authored tutorials: one list of sequences for the main menu and one for the level scene.
///
///     {"MainMenu": [{"name": "OpenBP", "steps": [{"target": "PassButton"}]}, ...],
///      "Level":    [{"name": "TryToJump", "steps": [{"target": "JumpButton", "blocksInteraction": false,
///                                                    "completeOnKeys": ["Space", "Up", "W"]}]}]}
///
/// A step names its target object ("target": a name or a list of names, the first one shown is taken),
/// or carries only an "id" for a card handed over at run time; an "optional" step is skipped when none
/// of its targets is shown as it is reached; "appearDelay" and "customRotation" are used when present;
/// "fingerOffset" and "swipeDirection" are [x, y]. Other fields keep the step's defaults. Bad data is refused
/// with a Corvel::DataError naming the file, the place and the reason.
struct TutorialSequencesFile {
    std::vector<TutorialSequenceEntry> mainMenu;
    std::vector<TutorialSequenceEntry> level;

    static TutorialSequencesFile Load(const std::filesystem::path& path);
    static TutorialSequencesFile Parse(std::string_view text, std::string_view fileName);
};

}  // namespace Lumiro::Tutorial
