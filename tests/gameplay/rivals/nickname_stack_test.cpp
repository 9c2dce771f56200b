// Rivals' names over their heads: close rivals' names stack instead of overlapping, and come back down
// once the rivals part.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/rivals/replay/nickname_stack.h"
#include "gameplay/rivals/replay/skeleton_rival_figure.h"

namespace {

using Lumiro::Bots::NicknameStack;
using Lumiro::Bots::SkeletonRivalFigure;

// The phases build on each other: the names stack, are jostled while stacked, then spread out, all
// in the one scene.
TEST(NicknameStackTest, CloseRivalsNamesStackAndComeBackDownWhenTheyPart) {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    // The scene owns the object and its figure, so the returned reference outlives the lambda.
    auto rival = [&](const char* name, engine::Vec2 at) -> SkeletonRivalFigure& {
        engine::Object& o = scene.CreateObject(name);
        o.SetPosition(at);
        auto& figure = o.Add<SkeletonRivalFigure>();
        figure.SetNickname(name);
        return figure;
    };
    // The first three stand within 0.3 units across and 0.2 up of each other, so their names
    // clash; the fourth is almost six units away and has no neighbour.
    SkeletonRivalFigure& low = rival("Pounce", {0.f, 0.f});
    SkeletonRivalFigure& beside = rival("Whisker", {0.3f, 0.1f});
    SkeletonRivalFigure& above = rival("Tabby", {0.1f, 0.2f});
    SkeletonRivalFigure& far = rival("Mittens", {6.f, 0.f});
    scene.CreateObject("Names").Add<NicknameStack>();
    auto run = [&](double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
    };
    run(1.0);

    const float height = low.NicknameRestingBox()->Size().y;
    EXPECT_EQ(low.NicknameLift(), 0.f) << "the lowest name stays where it is";
    EXPECT_EQ(far.NicknameLift(), 0.f) << "a rival alone keeps its name in place";
    std::vector<float> tops;
    // The resting box leaves the lift out, so a name's shown lower edge is box.min.y plus its
    // lift.
    for (SkeletonRivalFigure* f : {&low, &beside, &above}) {
        auto box = *f->NicknameRestingBox();
        tops.push_back(box.min.y + f->NicknameLift());
    }
    // Once sorted, a full name's height between neighbours proves that no two of the three
    // overlap.
    std::sort(tops.begin(), tops.end());
    for (size_t i = 1; i < tops.size(); ++i)
        EXPECT_GE(tops[i] - tops[i - 1], height - 1e-4f) << "stacked names do not overlap";

    // The stack holds while they jostle: the order does not flip when the lower two swap heights.
    const float besideLift = beside.NicknameLiftTarget(), aboveLift = above.NicknameLiftTarget();
    // One rises from 0.1 to 0.25 while the other drops from 0.2 to 0.1. The targets are compared,
    // since after 0.1 s the lifts may still be gliding.
    beside.GetObject().SetPosition(engine::Vec2{0.3f, 0.25f});
    above.GetObject().SetPosition(engine::Vec2{0.1f, 0.1f});
    run(0.1);
    EXPECT_EQ(beside.NicknameLiftTarget() > above.NicknameLiftTarget(), besideLift > aboveLift);

    // They end at x -8 and -16, eight units apart. A lift of exactly 0 means the glide has to
    // arrive, not just come near.
    for (SkeletonRivalFigure* f : {&beside, &above})
        f->GetObject().SetPosition(engine::Vec2{-8.f, 0.f} * (f == &above ? 2.f : 1.f));
    run(1.0);
    EXPECT_EQ(beside.NicknameLift(), 0.f) << "once apart, the names glide back down";
    EXPECT_EQ(above.NicknameLift(), 0.f);
}

}  // namespace
