/*
 * Keeps the groups in a vector whose indices are the group ids, and works out gains by walking
 * from a group up to Master. Volumes change either directly through SetVolumeDb or step by step
 * through a transition that TransitionTo sets up and Update advances. Both ways end in Changed,
 * which tells the listener. Groups are added but not removed, so an id stays valid for the mixer's
 * life.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {
float ClampDb(float decibels) {
    return std::clamp(decibels, SilentDecibels, MaxDecibels);
}
}  // namespace

AudioMixer::AudioMixer() {
    // Must be the first group, as MasterGroup is index 0. Its parent NoGroup is what ends the walk
    // in Gain.
    groups.push_back({"Master", NoGroup, 0.f});
}

MixerGroupId AudioMixer::AddGroup(std::string name, std::string_view parent) {
    // For an existing name `parent` is ignored: the group stays where it is.
    if (const MixerGroupId existing = Find(name); existing != NoGroup) return existing;
    // The parent is looked up before the new group is pushed, so a parent's index is always lower
    // than its child's and no cycle can form.
    MixerGroupId parentId = Find(parent);
    if (parentId == NoGroup) {
        Log::Warning("Mixer group \"{}\" has an unknown parent \"{}\": it goes under Master.", name, parent);
        parentId = MasterGroup;
    }
    groups.push_back({std::move(name), parentId, 0.f});
    return static_cast<MixerGroupId>(groups.size() - 1);
}

MixerGroupId AudioMixer::Find(std::string_view name) const {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name == name) return static_cast<MixerGroupId>(i);
    }
    return NoGroup;
}

// The reference points into `groups`, so a later AddGroup may invalidate it.
const std::string& AudioMixer::GroupName(MixerGroupId group) const {
    static const std::string none;
    if (group < 0 || group >= GroupCount()) return none;
    return groups[static_cast<std::size_t>(group)].name;
}

// Group names win over exposed parameters: a parameter that shares its name with a group is not
// reached.
MixerGroupId AudioMixer::Resolve(std::string_view name) const {
    if (const MixerGroupId group = Find(name); group != NoGroup) return group;
    for (const auto& [parameter, group] : parameters) {
        if (parameter == name) return group;
    }
    return NoGroup;
}

void AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
    const MixerGroupId id = Find(group);
    if (id == NoGroup) {
        Log::Warning("Mixer parameter \"{}\" names an unknown group \"{}\".", parameter, group);
        return;
    }
    // Exposing a parameter again points it at the new group instead of adding a second entry.
    for (auto& [name, target] : parameters) {
        if (name == parameter) {
            target = id;
            return;
        }
    }
    parameters.emplace_back(std::move(parameter), id);
}

bool AudioMixer::SetVolumeDb(std::string_view groupOrParameter, float decibels) {
    const MixerGroupId group = Resolve(groupOrParameter);
    if (group == NoGroup) {
        Log::Warning("The mixer has no group or parameter \"{}\".", groupOrParameter);
        return false;
    }
    SetVolumeDb(group, decibels);
    return true;
}

void AudioMixer::SetVolumeDb(MixerGroupId group, float decibels) {
    if (group < 0 || group >= GroupCount()) return;
    // Without this the next Update would overwrite the volume just set. The other groups of the
    // transition go on moving.
    std::erase_if(transition, [group](const Moving& m) { return m.group == group; });
    groups[static_cast<std::size_t>(group)].decibels = ClampDb(decibels);
    Changed();
}

std::optional<float> AudioMixer::GetVolumeDb(std::string_view groupOrParameter) const {
    const MixerGroupId group = Resolve(groupOrParameter);
    if (group == NoGroup) return std::nullopt;
    return GetVolumeDb(group);
}

float AudioMixer::GetVolumeDb(MixerGroupId group) const {
    if (group < 0 || group >= GroupCount()) return SilentDecibels;
    return groups[static_cast<std::size_t>(group)].decibels;
}

// Multiplies linear gains up the chain: a group at 0.5 under a Master at 0.8 gives 0.4. An invalid
// id skips the loop and yields 1.
float AudioMixer::Gain(MixerGroupId group) const {
    float gain = 1.f;
    // Parents always come before their children, so the walk ends.
    while (group >= 0 && group < GroupCount()) {
        const Group& g = groups[static_cast<std::size_t>(group)];
        gain *= DecibelsToGain(g.decibels);
        group = g.parent;
    }
    return gain;
}

void AudioMixer::AddSnapshot(std::string name, const std::vector<std::pair<std::string, float>>& volumesDb) {
    Snapshot snapshot{std::move(name), {}};
    for (const auto& [group, decibels] : volumesDb) {
        // Names become ids now, so a group added later is not picked up by this snapshot.
        const MixerGroupId id = Resolve(group);
        if (id == NoGroup) {
            Log::Warning("Mixer snapshot \"{}\" names an unknown group \"{}\".", snapshot.name, group);
            continue;
        }
        snapshot.volumes.emplace_back(id, ClampDb(decibels));
    }
    for (Snapshot& existing : snapshots) {
        if (existing.name == snapshot.name) {
            // A snapshot of the same name is replaced whole, not merged. A running transition is
            // unaffected, since it holds its own copy of the targets.
            existing = std::move(snapshot);
            return;
        }
    }
    snapshots.push_back(std::move(snapshot));
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const auto found = std::find_if(snapshots.begin(), snapshots.end(),
                                    [&](const Snapshot& s) { return s.name == snapshot; });
    if (found == snapshots.end()) {
        Log::Warning("The mixer has no snapshot \"{}\".", snapshot);
        return false;
    }
    // Groups of an interrupted transition stay at the level they had reached; those in the new
    // snapshot start from there, so nothing jumps.
    transition.clear();
    for (const auto& [group, decibels] : found->volumes) {
        transition.push_back({group, GetVolumeDb(group), decibels});
    }
    transitionDuration = std::max(seconds, 0.f);
    transitionElapsed = 0.f;
    // With a duration of 0 this step already lands on the targets. Otherwise it leaves the levels
    // as they are.
    Update(0.f);
    return true;
}

void AudioMixer::Update(float seconds) {
    if (transition.empty()) return;
    transitionElapsed += std::max(seconds, 0.f);
    // The share of the way covered. From 0 to -80 dB over 2 seconds, after 0.5 seconds k is 0.25
    // and the level -20 dB.
    const float k = transitionDuration > 0.f ? std::min(transitionElapsed / transitionDuration, 1.f) : 1.f;
    for (const Moving& m : transition) {
        groups[static_cast<std::size_t>(m.group)].decibels = m.from + (m.to - m.from) * k;
    }
    // Cleared before Changed, so the callback already sees IsTransitioning as false after the last
    // step.
    if (k >= 1.f) transition.clear();
    Changed();
}

void AudioMixer::Changed() const {
    if (onChanged) onChanged();
}

}  // namespace engine
