#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/decibels.h"

namespace engine {

/// Index of a mixer group; the Master group is 0 and always there.
using MixerGroupId = int;
inline constexpr MixerGroupId MasterGroup = 0;
inline constexpr MixerGroupId NoGroup = -1;

/// A group's name and the group it feeds.
struct MixerGroupSpec {
    std::string name;
    std::string parent = "Master";
};

struct MixerSnapshotSpec {
    std::string name;
    std::vector<std::pair<std::string, float>> volumesDb;  ///< Group and its volume in decibels.
};

/// Routes sources through a tree of groups (Master at the root, e.g. Music and Sounds under it), each
/// with a volume in decibels; a source's gain is the product of its group's chain. Snapshots are named
/// sets of group volumes that the mixer moves to over a time (linearly in decibels), on the unscaled
/// clock that Audio::Update hands in. Belongs to one Audio; main thread only.
class AudioMixer {
public:
    AudioMixer();

    /// Adds a group under `parent` (Master when unknown, with a warning). An existing name keeps its
    /// group and returns its id.
    MixerGroupId AddGroup(std::string name, std::string_view parent = "Master");
    /// The group of that name, or NoGroup.
    [[nodiscard]] MixerGroupId Find(std::string_view name) const;
    [[nodiscard]] const std::string& GroupName(MixerGroupId group) const;
    [[nodiscard]] int GroupCount() const { return static_cast<int>(groups.size()); }

    /// Gives a group's volume a second name (such as "GameplaySoundsVolume") for SetVolumeDb and
    /// GetVolumeDb.
    void ExposeVolume(std::string parameter, std::string_view group);

    /// Sets a group's volume, by group or exposed name, clamped to [-80, 20] dB. Stops a running
    /// snapshot transition for that group. False (with a warning) for an unknown name.
    bool SetVolumeDb(std::string_view groupOrParameter, float decibels);
    void SetVolumeDb(MixerGroupId group, float decibels);
    /// A group's own volume in decibels; nothing for an unknown name.
    [[nodiscard]] std::optional<float> GetVolumeDb(std::string_view groupOrParameter) const;
    [[nodiscard]] float GetVolumeDb(MixerGroupId group) const;
    /// Linear gain of a group and all groups above it.
    [[nodiscard]] float Gain(MixerGroupId group) const;

    /// Stores a snapshot: the volumes in decibels of the groups it names (others are left alone).
    void AddSnapshot(std::string name, const std::vector<std::pair<std::string, float>>& volumesDb);
    /// Moves to a snapshot over `seconds` (0: at once). False (with a warning) for an unknown name.
    bool TransitionTo(std::string_view snapshot, float seconds);
    [[nodiscard]] bool IsTransitioning() const { return !transition.empty(); }

    /// Steps a transition; Audio calls it from Update.
    void Update(float seconds);
    /// Called after every change of a volume; Audio passes the new gains on to the sources.
    void SetOnChanged(std::function<void()> callback) { onChanged = std::move(callback); }

private:
    struct Group {
        std::string name;
        MixerGroupId parent;
        float decibels = 0.f;
    };
    struct Snapshot {
        std::string name;
        std::vector<std::pair<MixerGroupId, float>> volumes;
    };
    struct Moving {
        MixerGroupId group;
        float from;
        float to;
    };
    [[nodiscard]] MixerGroupId Resolve(std::string_view name) const;
    void Changed() const;

    std::vector<Group> groups;
    std::vector<std::pair<std::string, MixerGroupId>> parameters;
    std::vector<Snapshot> snapshots;
    std::vector<Moving> transition;
    float transitionDuration = 0.f;
    float transitionElapsed = 0.f;
    std::function<void()> onChanged;
};

}  // namespace engine
