#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "menus/tutorial/tutorial_step.h"

namespace engine {
class RectTransform;
}

namespace Lumiro::Tutorial {

class TutorialPointer;

/// Runs named tutorials, each a list of pointer steps, one step after another through one pointer.
/// Steps whose target exists only at run time (a card a screen makes) carry an id; the screen hands
/// the target over with ResolveStep, and a hand-over made before its sequence starts is kept and
/// applied whenever a sequence with that id starts. Sequences are not queued: one started while
/// another runs runs beside it. An unknown name logs a warning and counts as an empty sequence.
///
/// The sequences are built when the manager is created (Build rebuilds them); their routines end
/// with the manager.
class TutorialManager final : public engine::Component {
public:
    TutorialManager() = default;
    explicit TutorialManager(std::vector<TutorialSequenceEntry> sequences)
        : sequences(std::move(sequences)) {}

    void SetPointer(TutorialPointer* value) { pointer = value; }
    void SetSequences(std::vector<TutorialSequenceEntry> value) { sequences = std::move(value); }
    /// Makes the run-time step lists from the entries (new step objects: earlier hand-overs to the old
    /// ones are gone). Runs at creation; safe to call again.
    void Build();

    /// Starts a sequence and returns; `onComplete` runs when its last step is done.
    void StartSequenceByName(std::string_view name, std::function<void()> onComplete = {});
    /// The same run, awaited.
    engine::Task<> StartSequenceByNameAsync(std::string name);
    /// Gives `target` to the first unresolved step `id` of the current sequence, or keeps it for later.
    void ResolveStep(std::string_view id, engine::RectTransform* target);
    /// In the current sequence, the first unresolved step `id` gets `target`; false when there is none.
    /// A step authored with target names is never given one: it finds its own.
    bool TryResolveStep(std::string_view id, engine::RectTransform* target);

    [[nodiscard]] bool HasSequence(std::string_view name) const;
    /// The first object of the scene under one of `names` that is shown, or nullptr.
    [[nodiscard]] engine::RectTransform* FindShown(const std::vector<std::string>& names) const;
    /// Steps of the most recently started sequence, or nullptr.
    [[nodiscard]] const std::vector<TutorialStep>* CurrentSteps() const { return currentSteps.get(); }
    /// Names of the sequences running now (a sequence started twice is listed twice).
    [[nodiscard]] const std::vector<std::string>& Running() const { return running; }

protected:
    void OnCreate() override;

private:
    using Steps = std::vector<TutorialStep>;
    engine::Task<> StartSequenceInternal(std::string name, std::function<void()> onComplete);
    engine::Handle<TutorialPointer> pointer;
    std::vector<TutorialSequenceEntry> sequences;
    std::map<std::string, std::shared_ptr<Steps>, std::less<>> runtimeSequences;
    std::vector<std::pair<std::string, engine::Handle<engine::RectTransform>>> pendingResolves;
    std::shared_ptr<Steps> currentSteps;
    std::vector<std::string> running;
    bool built = false;
};

}  // namespace Lumiro::Tutorial
