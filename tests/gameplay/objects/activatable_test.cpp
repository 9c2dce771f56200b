/*
 * Pins down when activatable obstacles fire. The first tests build bare objects whose Recorder
 * logs the game time of each activation, step them at 60 frames a second on a simulated clock, and
 * compare the log with the times expected of each kind of activator. The later ones load a map and
 * follow a barrier, spikes and an area activator through their phases. Firings happen on whole
 * frames, so times are compared with some slack.
 */
#include <cmath>
#include <vector>

#include "engine/animator/animator.h"
#include "gameplay/objects/activatable/energy_barrier.h"
#include "gameplay/objects/activatable/grouped_obstacles_activator.h"
#include "gameplay/objects/activatable/obstacles_activator.h"
#include "gameplay/objects/activatable/underground_spike.h"
#include "objects_rig.h"

namespace Lumiro::Objects::testing {
namespace {

namespace AO = Obstacles::ActivatableObstacles;
using engine::Vec2;

/// An obstacle that writes down when it fires.
class Recorder final : public AO::ActivatableObstacle {
public:
    // Only a reference to the log is kept, so the test's vector has to outlive the frames that are
    // run.
    Recorder(float interval, bool self, std::vector<double>& log)
        : ActivatableObstacle({interval, self}), log(log) {}
    void Activate() override { log.push_back(GetTime().time); }

private:
    std::vector<double>& log;
};

struct ActivatorTest : ::testing::Test {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 5.2 s is 312 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
    }
    /// Whether `log` holds a time within `slack` of each of `expected`, and nothing else.
    static void ExpectTimes(const std::vector<double>& log, std::vector<double> expected, double slack,
                            const char* what) {
        ASSERT_EQ(log.size(), expected.size()) << what;
        for (size_t i = 0; i < log.size(); ++i) EXPECT_NEAR(log[i], expected[i], slack) << what << " #" << i;
    }
};

// The window opens 0.1 s before each multiple: interval 2 fires at 1.9, 3.9 and 5.9. The run goes
// on to 6.5 s, beyond the window around 6, so a second firing in one window would show up as an
// extra entry.
TEST_F(ActivatorTest, GlobalSyncFiresEachWithinATenthOfEveryMultipleOfItsInterval) {
    std::vector<double> two, three;
    engine::Object& root = scene.CreateObject("activator");
    root.CreateChild("a").Add<Recorder>(2.f, true, two);
    root.CreateChild("b").Add<Recorder>(3.f, true, three);
    root.Add<AO::ObstaclesActivator>(AO::ObstaclesActivator::Settings{{true, false, 1.f}, {}});
    Run(6.5);
    ExpectTimes(two, {0.0, 1.9, 3.9, 5.9}, 0.03, "interval 2");
    ExpectTimes(three, {0.0, 2.9, 5.9}, 0.03, "interval 3");
}

// Intervals 1, 1, 2 with a pause of 1: the obstacles fire at 0, 1 and 2, and the round starts
// again at 2 + 2 + 1 = 5. Another order of the children would give other times, so the shared log
// also proves the order.
TEST_F(ActivatorTest, ASequenceWaitsForEachIntervalAndPausesAfterTheLast) {
    std::vector<double> log;
    engine::Object& root = scene.CreateObject("activator");
    for (float interval : {1.f, 1.f, 2.f}) root.CreateChild("o").Add<Recorder>(interval, true, log);
    root.Add<AO::ObstaclesActivator>(AO::ObstaclesActivator::Settings{{false, true, 1.f}, {}});
    Run(5.2);
    // Each wait is counted down a frame at a time and ends a frame or two late.
    ExpectTimes(log, {0.0, 1.0, 2.0, 5.0}, 0.15, "sequence");
}

TEST_F(ActivatorTest, InParallelEachRunsItsOwnClockOneIntervalAndAFrameAtATime) {
    std::vector<double> log;
    engine::Object& root = scene.CreateObject("activator");
    auto& taken = root.CreateChild("o").Add<Recorder>(2.f, true, log);
    root.Add<AO::ObstaclesActivator>(AO::ObstaclesActivator::Settings{{false, false, 1.f}, {}});
    Run(6.2);
    // Nothing fires at 0 here. Each round overruns a little and the delays add up: at one frame
    // each, the third firing comes at 3 * (2 + 1/60) = 6.05, hence the wider slack.
    ExpectTimes(log, {2.0, 4.0, 6.0}, 0.12, "parallel");
    for (size_t i = 1; i < log.size(); ++i) EXPECT_GT(log[i] - log[i - 1], 2.0);
    // Taken over: its own clock is off for good.
    EXPECT_FALSE(taken.IsSelfActivation());
}

TEST_F(ActivatorTest, AGroupFiresItsMembersTogetherAndTheyKeepTheirOwnClocks) {
    std::vector<double> a, b;
    engine::Object& root = scene.CreateObject("activator");
    root.CreateChild("a").Add<Recorder>(5.f, true, a);
    root.CreateChild("b").Add<Recorder>(100.f, false, b);
    AO::ObstacleGroup group;
    group.activationInterval = 1.5f;
    AO::GroupedObstaclesActivator::Settings settings{{false, false, 1.f}, {group}};
    auto& activator = root.Add<AO::GroupedObstaclesActivator>(settings);
    // Puts both children into the group, which was handed over empty. The check below reads the
    // activator's own groups, as the local one was copied.
    activator.UpdateObstacleGroups();
    ASSERT_EQ(activator.Groups().front().obstacles.size(), 2u);
    Run(5.2);
    // b fires with the group only; a also on its own clock (at 5 s).
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(a.size(), 4u);
}

TEST_F(ActivatorTest, SelfActivationDropsTheOvershootOfAFrame) {
    std::vector<double> log;
    scene.CreateObject("o").Add<Recorder>(0.5f, true, log);
    Run(2.05);
    ExpectTimes(log, {0.5, 1.0, 1.5, 2.0}, 0.034, "self");
}

class ActivatablesTest : public ObjectsRig {
public:
    ActivatablesTest() { mapFile = "activatables.tmx"; }
};

TEST_F(ActivatablesTest, AnEnergyBarrierWarnsThenKillsForItsDurationOncePerFreeActivation) {
    LoadLevel();
    ASSERT_TRUE(errors.empty()) << FirstError();
    auto& barrier = Part<AO::EnergyBarrier>("barrier");
    EXPECT_NEAR(barrier.ActivationAnimationDuration(), 1.f, 1e-4f);
    const double t0 = engine->GetTime().time;
    // Self-activation at 2 s arms it; 2 s later the warning starts; 1 s after that it is lethal for 0.5 s.
    auto lethalAt = [&](double t) {
        // t counts from a moment that lies countdown + 0.1 s and two frames before t0. What has
        // passed since then is subtracted, leaving the time still to run: after 4.5, asking for
        // 5.2 runs 0.7 s. Calls therefore have to go forward in t.
        Run(t - (engine->GetTime().time - t0 + countdown + 0.1 + 2.0 / 60.0));
        return barrier.IsLethal();
    };
    EXPECT_FALSE(lethalAt(4.5));
    EXPECT_EQ(Named("barrier").Get<engine::Animator>()->CurrentState(), "Activate");
    EXPECT_TRUE(lethalAt(5.2));
    EXPECT_FALSE(lethalAt(5.7));
    // A cat standing in the beam dies when it comes on next (armed at 6, lethal from 9).
    PlaceCat({6.f, 1.02f});
    int* deaths = CountDeaths();
    // The activation due at 4 s falls into the running cycle and is not taken; 6 is the next free
    // one, so the warning runs from 8 to 9 and must not hurt the cat.
    EXPECT_FALSE(lethalAt(8.8));
    EXPECT_EQ(*deaths, 0);
    EXPECT_TRUE(lethalAt(9.1));
    EXPECT_EQ(*deaths, 1);
}

TEST_F(ActivatablesTest, ASpikeNearTheCatWarnsShowsKillsAndIgnoresActivationsWhileRunning) {
    LoadLevel();
    auto& spike = Part<AO::UndergroundSpike>("sensing spike");
    int* deaths = CountDeaths();
    PlaceCat({14.5f, 1.02f});
    ASSERT_TRUE(RunUntil([&] { return spike.IsRunning(); }, 0.5));
    // The warning: the tips peek out, harmless.
    Run(0.4);
    EXPECT_FALSE(spike.IsShown());
    EXPECT_EQ(*deaths, 0);
    ASSERT_TRUE(RunUntil([&] { return *deaths > 0; }, 0.4));
    EXPECT_TRUE(spike.IsShown());
    // In the middle of a run this must change nothing: the cycle under way still has to end within
    // 2 s and hide the spike.
    spike.Activate();
    ASSERT_TRUE(RunUntil([&] { return !spike.IsRunning(); }, 2.0));
    EXPECT_FALSE(spike.IsShown());
}

TEST_F(ActivatablesTest, AnActivatorTakesOverTheObstaclesInsideItsArea) {
    LoadLevel();
    auto& first = Part<AO::UndergroundSpike>("first in line");
    auto& second = Part<AO::UndergroundSpike>("second in line");
    auto& free = Part<AO::UndergroundSpike>("spike");
    EXPECT_FALSE(first.IsSelfActivation());
    EXPECT_FALSE(second.IsSelfActivation());
    EXPECT_TRUE(free.IsSelfActivation());
    auto& sequencer = Part<AO::ObstaclesActivator>("sequencer");
    ASSERT_EQ(sequencer.Obstacles().size(), 2u);
    // Compares addresses: the list must hold the very spike from the map, with the first in line
    // at the front.
    EXPECT_EQ(sequencer.Obstacles()[0].Get(), &first);
}

}  // namespace
}  // namespace Lumiro::Objects::testing
