/*
 * Turns authored sequence entries into run-time step lists and plays a list as a coroutine: find
 * or await each step's target, then await the pointer until the step is done. Build fills the map,
 * StartSequenceInternal walks one list, and ResolveStep feeds targets in from outside. The walk
 * and the hand-overs meet in currentSteps, which shares the step objects the coroutine polls.
 */
#include "menus/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tasks/waits.h"
#include "engine/ui/rect_transform.h"
#include "menus/tutorial/tutorial_pointer.h"

namespace Lumiro::Tutorial {
namespace {

/// Frames between two searches of the scene for a named target that is not shown yet.
constexpr int NamedSearchInterval = 6;
/// Seconds an optional step looks for its target (a screen may still be coming in) before it is skipped.
constexpr double OptionalStepGrace = 1.0;

// Depth-first, parent before children. An inactive object ends the search of its whole branch; an
// object with the right name but no RectTransform is passed over while its children are still
// searched.
engine::RectTransform* FindShownInTree(engine::Object& object, std::string_view name) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name)
        if (auto* rect = object.Get<engine::RectTransform>()) return rect;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* found = FindShownInTree(object.Child(i), name)) return found;
    return nullptr;
}

/// Keeps the list of running sequences true, however a run ends.
struct RunningMark {
    std::vector<std::string>* list;
    std::string name;
    engine::LifeWatch owner;
    RunningMark(std::vector<std::string>& l, std::string n, engine::LifeWatch o)
        : list(&l), name(std::move(n)), owner(std::move(o)) {
        list->push_back(name);
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    ~RunningMark() {
        // The list lives in the manager, so it must not be touched once the manager is gone.
        if (!owner.Alive()) return;
        auto it = std::find(list->begin(), list->end(), name);
        if (it != list->end()) list->erase(it);
    }
};

}  // namespace

void TutorialManager::OnCreate() {
    if (!built) Build();
}

void TutorialManager::Build() {
    built = true;
    runtimeSequences.clear();
    for (const TutorialSequenceEntry& sequence : sequences) {
        auto steps = std::make_shared<Steps>();
        steps->reserve(sequence.steps.size());
        for (const TutorialStepEntry& entry : sequence.steps) steps->emplace_back(entry);
        // A later entry with the same name replaces the earlier one. A run under way holds its own
        // shared pointer, so a rebuild does not free the steps it is walking.
        runtimeSequences[sequence.name] = std::move(steps);
    }
}

bool TutorialManager::HasSequence(std::string_view name) const {
    return runtimeSequences.contains(name);
}

engine::RectTransform* TutorialManager::FindShown(const std::vector<std::string>& names) const {
    engine::Scene& scene = GetScene();
    // The order of names decides first: a match for the first name anywhere in the scene wins over
    // the second name.
    for (const std::string& name : names)
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (auto* found = FindShownInTree(scene.Root(i), name)) return found;
    return nullptr;
}

void TutorialManager::StartSequenceByName(std::string_view name, std::function<void()> onComplete) {
    StartRoutine(StartSequenceInternal(std::string(name), std::move(onComplete)), "tutorial");
}

engine::Task<> TutorialManager::StartSequenceByNameAsync(std::string name) {
    auto run = StartSequenceInternal(std::move(name), {});
    co_await run;
}

engine::Task<> TutorialManager::StartSequenceInternal(std::string name, std::function<void()> onComplete) {
    if (!built) Build();
    auto found = runtimeSequences.find(name);
    if (found == runtimeSequences.end()) {
        currentSteps.reset();
        engine::Log::Warning("Tutorial sequence '{}' not found.", name);
        if (onComplete) onComplete();
        co_return;
    }
    std::shared_ptr<Steps> steps = found->second;
    currentSteps = steps;
    // Entries stay in pendingResolves after use, so a later sequence can receive them again; a
    // target destroyed since is skipped.
    for (const auto& [id, target] : pendingResolves)
        if (target) TryResolveStep(id, target.Get());

    RunningMark mark(running, name, Watch());
    for (TutorialStep& step : *steps) {
        bool skipped = false;
        const double reached = GetTime().time;
        // Named targets are searched for on frames 0, 6, 12 and so on. The grace is tested only
        // then, right after a failed search, so an optional step gets a last look before it is
        // skipped. Steps without names just wait for ResolveStep.
        for (int frame = 0; !step.IsResolved(); ++frame) {
            if (!step.TargetNames().empty() && frame % NamedSearchInterval == 0) {
                if (engine::RectTransform* named = FindShown(step.TargetNames())) {
                    step.Resolve(named);
                    break;
                }
                if (step.Optional() && GetTime().time - reached >= OptionalStepGrace) {
                    skipped = true;
                    break;
                }
            }
            co_await engine::NextFrame();
        }
        if (skipped) continue;
        TutorialPointer* shown = pointer.Get();
        if (!shown) {
            engine::Log::Warning("Tutorial sequence '{}' has no pointer to show its steps with.", name);
            // Leaves the loop, not the coroutine, so onComplete still runs and a chain of
            // sequences goes on.
            break;
        }
        auto show = shown->ShowTargetAsync(step.Target(), step.Settings());
        co_await show;
    }
    if (onComplete) onComplete();
}

void TutorialManager::ResolveStep(std::string_view id, engine::RectTransform* target) {
    if (currentSteps && TryResolveStep(id, target)) return;
    // One entry is kept per id: a second hand-over replaces the first.
    for (auto& [pendingId, pendingTarget] : pendingResolves)
        if (pendingId == id) {
            pendingTarget = target;
            return;
        }
    pendingResolves.emplace_back(std::string(id), target);
}

bool TutorialManager::TryResolveStep(std::string_view id, engine::RectTransform* target) {
    if (!currentSteps) return false;
    // One call fills one step: with two steps of the same id, it takes a second call to reach the
    // second step.
    for (TutorialStep& step : *currentSteps)
        if (step.Id() == id && !step.IsResolved() && step.TargetNames().empty()) {
            step.Resolve(target);
            return true;
        }
    return false;
}

}  // namespace Lumiro::Tutorial
