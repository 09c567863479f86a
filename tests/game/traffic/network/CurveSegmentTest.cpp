/*
 * Checks a Bézier curve segment of the traffic network: its length tables, the mapping between
 * distance and parameter, its position, rotation and scale, and how segments join by sharing
 * nodes. The fixture keeps a node owner that creates and destroys nodes on a segment's behalf, and
 * builds segments from four points. A segment from the fixture has already been initialised and
 * saved, so it carries a precise length and a coarse distance table when a test receives it. Tests
 * that alter a node or the table afterwards work on top of that state.
 */
#include "game/traffic/network/CCurveSegmentBezier.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Brinmoor {
namespace {

using Platform::Vec3;

/// Owns the nodes that segments make, as a network does.
struct CNodes final : ICurveNodeOwner {
    // Each node has an allocation of its own, so the returned reference stays valid while the
    // vector grows. The position is set before Init so that Init already finds it.
    CCurveNode& CreateNode(Vec3 position) override {
        auto& node = nodes.emplace_back(std::make_unique<CCurveNode>(this));
        node->PositionEditor = position;
        node->Init();
        return *node;
    }
    // Matches by address because different nodes may lie at the same point. Erasing the entry
    // frees the node, so references to it are dead afterwards.
    void DestroyNode(CCurveNode& node) override {
        std::erase_if(nodes, [&](const auto& owned) { return owned.get() == &node; });
    }
    std::vector<std::unique_ptr<CCurveNode>> nodes;
};

class CurveSegment : public ::testing::Test {
protected:
    // The four points become the start, its control point, the end's control point and the end, in
    // that order. The nodes are added before Init, and OnSceneSave comes last because it leaves
    // the tables that the tests read.
    CCurveSegmentBezier& Segment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
        auto& segment = *segments.emplace_back(std::make_unique<CCurveSegmentBezier>(&nodes));
        for (const Vec3 p : {p0, p1, p2, p3})
            segment.curveNodes.push_back(&segment.CreateNode(p));
        segment.Init(0);
        segment.OnSceneSave();
        return segment;
    }
    /// Evenly parametrised, so that distance and parameter agree.
    CCurveSegmentBezier& Straight(Vec3 from, Vec3 to) {
        return Segment(from, glm::mix(from, to, 1 / 3.0f), glm::mix(from, to, 2 / 3.0f), to);
    }

    // Declared before the segments, which hold its address: members are destroyed in reverse
    // order, so no segment here outlives the owner of its nodes.
    CNodes nodes;
    std::vector<std::unique_ptr<CCurveSegmentBezier>> segments;
};

TEST_F(CurveSegment, SavesThePreciseLengthAndACoarseTableOfThreeIntervalsPerUnit) {
    struct Case {
        float length;
        size_t entries;
    };
    // The table has floor(length * 3) intervals but no fewer than five, and one entry more than
    // intervals. For 10.1 that is floor(30.3) = 30 intervals and 31 entries; 2.1 gives 6 and 7; 1
    // would give 3 and 1.9 gives 5, and both end at 6 entries.
    for (const Case c : {Case{1, 6}, Case{10.1f, 31}, Case{1.9f, 6}, Case{2.1f, 7}}) {
        const CCurveSegmentBezier& segment = Straight({0, 0, 0}, {c.length, 0, 0});
        EXPECT_NEAR(segment.curveLength, c.length, 1e-4f);
        ASSERT_EQ(segment.curveData.size(), c.entries) << c.length;
        // The step in the parameter between two entries: 31 entries enclose 30 intervals, so the
        // step is 1/30.
        EXPECT_FLOAT_EQ(segment.approximationDelta, 1.0f / float(c.entries - 1));
        EXPECT_EQ(segment.curveData.front(), 0);
        EXPECT_NEAR(segment.curveData.back(), c.length, 1e-4f);
        EXPECT_TRUE(std::ranges::is_sorted(segment.curveData));
    }
}

TEST_F(CurveSegment, APreciseEstimateOfABendIsLongerThanItsChords) {
    CCurveSegmentBezier& bend = Segment({0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {20, 0, 20});
    bend.ApproximateCurveLength(true);
    const float precise = bend.curveLength;
    // The precise pass leaves its own table of 100 intervals, which the coarse pass below
    // replaces.
    ASSERT_EQ(bend.curveData.size(), 101u);
    bend.ApproximateCurveLength(false);
    EXPECT_EQ(bend.curveLength, precise) << "the coarse table leaves the length as it is";
    EXPECT_EQ(bend.curveData.size(), size_t(std::floor(precise * 3)) + 1);
    // The coarse table adds up fewer, longer chords, which cut the bend's corners more, so its
    // last entry falls short of the stored length.
    EXPECT_LT(bend.curveData.back(), precise);
    EXPECT_GT(precise, glm::distance(Vec3{0, 0, 0}, Vec3{20, 0, 20}));
}

TEST_F(CurveSegment, TurnsADistanceIntoTheParameter) {
    const CCurveSegmentBezier& segment = Straight({0, 0, 0}, {10, 0, 0});
    EXPECT_EQ(segment.EvaluateCurveParameter(segment.curveLength), 1);
    // Distances outside the curve are clamped: 11 on a length of 10 gives 1, and -1 gives 0.
    EXPECT_EQ(segment.EvaluateCurveParameter(11), 1);
    EXPECT_EQ(segment.EvaluateCurveParameter(-1), 0);
    EXPECT_EQ(segment.EvaluateCurveParameter(0), 0);
    for (const float d : {0.05f, 2.5f, 5.0f, 7.77f, 9.99f})
        EXPECT_NEAR(segment.EvaluateCurveParameter(d), d / 10, 1e-4f) << d;

    // Along a bend, the point at a distance lies that far along the curve.
    const CCurveSegmentBezier& bend = Segment({0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {20, 0, 20});
    // Half the length falls at half the parameter only because the control points mirror each
    // other about the curve's middle.
    const float t = bend.EvaluateCurveParameter(bend.curveLength / 2);
    EXPECT_NEAR(t, 0.5f, 0.01f) << "the bend is symmetric";
}

TEST_F(CurveSegment, AParameterWithoutATableIsLoggedAsAnError) {
    CCurveSegmentBezier& segment = Straight({0, 0, 0}, {10, 0, 0});
    // One entry encloses no interval, so a distance inside the curve has nothing to interpolate
    // between; the result falls back to 0.
    segment.curveData = {0};
    const ::Testing::LogCapture log;
    EXPECT_EQ(segment.EvaluateCurveParameter(5), 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Curve parameter interpolation error"), std::string::npos);
}

TEST_F(CurveSegment, FindsTheDistanceBackAtAChord) {
    const CCurveSegmentBezier& straight = Straight({0, 0, 0}, {10, 0, 0});
    // The search goes back from distance 8 until the straight line to the origin measures 3, which
    // on a straight curve is at 5.
    EXPECT_NEAR(straight.EvaluateCurveArcDistance(8, 3), 5, 0.02f);
    EXPECT_EQ(straight.EvaluateCurveArcDistance(8, 0.005f), 8) << "a chord within the tolerance is no chord";
    EXPECT_EQ(straight.EvaluateCurveArcDistance(2, 3), 0) << "beyond the start";

    // Along a bend the chord is shorter than the arc, so the search goes further back than the chord's length.
    const CCurveSegmentBezier& bend = Segment({0, 0, 0}, {0, 0, 15}, {5, 0, 20}, {20, 0, 20});
    const float origin = bend.curveLength;
    const float found = bend.EvaluateCurveArcDistance(origin, 8);
    const float chord =
        glm::distance(bend.EvaluatePosition(1), bend.EvaluatePosition(bend.EvaluateCurveParameter(found)));
    // The found point may miss the wanted chord by the search's tolerance, so the tolerance is
    // taken off the bound.
    EXPECT_GE(chord, 8 - CCurveSegmentBase::ArcLengthEpsilon);
    EXPECT_LT(found, origin - 8);
}

TEST_F(CurveSegment, EvaluatesTheBezierAndItsDerivatives) {
    const CCurveSegmentBezier& bend = Segment({0, 0, 0}, {0, 0, 10}, {10, 5, 20}, {20, 0, 20});
    EXPECT_EQ(bend.EvaluatePosition(0), Vec3(0, 0, 0));
    EXPECT_EQ(bend.EvaluatePosition(1), Vec3(20, 0, 20));
    const float h = 1e-3f;
    for (const float t : {0.1f, 0.5f, 0.8f}) {
        // A central difference: the change over a small step to either side of t approximates the
        // derivative, within the tolerance below.
        const Vec3 slope = (bend.EvaluatePosition(t + h) - bend.EvaluatePosition(t - h)) / (2 * h);
        EXPECT_LT(glm::distance(bend.EvaluateDerivative(t), slope), 0.05f) << t;
        const Vec3 bending = (bend.EvaluateDerivative(t + h) - bend.EvaluateDerivative(t - h)) / (2 * h);
        EXPECT_LT(glm::distance(bend.EvaluateSecondDerivative(t), bending), 0.05f) << t;
    }
    // Faces along the curve.
    EXPECT_LT(glm::distance(bend.EvaluateRotation(0) * Vec3(0, 0, 1), Vec3(0, 0, 1)), 1e-4f);
    // At the end the curve runs from the third point to the fourth, (20, 0, 20) - (10, 5, 20) =
    // (10, -5, 0), which has the direction (2, -1, 0).
    EXPECT_LT(glm::distance(bend.EvaluateRotation(1) * Vec3(0, 0, 1), glm::normalize(Vec3(2, -1, 0))), 1e-4f);
}

TEST_F(CurveSegment, TurnsItsUpAndGrowsFromTheFirstEndToTheLast) {
    CCurveSegmentBezier& segment = Straight({0, 0, 0}, {0, 0, 10});
    segment[0].ScaleEditor = Vec3(1);
    segment[3].ScaleEditor = Vec3(3);
    // A quarter turn about the curve's own direction, so it changes only where up points. Halfway
    // along, the blend should have tilted up by 45 degrees.
    segment[3].RotationEditor = Platform::FromEuler({0, 0, 90});
    segment.Init(0);
    EXPECT_EQ(segment.EvaluateScale(0.5f), Vec3(2));
    EXPECT_EQ(segment.EvaluateScale(2), Vec3(3)) << "clamped";
    const Vec3 up = segment.EvaluateRotation(0.5f) * Vec3(0, 1, 0);
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(up.y, -1.0f, 1.0f))), 45, 0.5f);
}

TEST_F(CurveSegment, MeasuresAPointAgainstTenSamplesThatLeaveOutTheEnd) {
    const CCurveSegmentBezier& segment = Straight({0, 0, 0}, {10, 0, 0});
    // The samples lie at t = 0, 0.1 and so on to 0.9, so x = 5 is hit exactly and only the height
    // of 3 remains.
    EXPECT_NEAR(segment.EvaluatePointDistance({5, 3, 0}), 3, 1e-4f);
    EXPECT_NEAR(segment.EvaluatePointDistance({10, 0, 0}), 1, 1e-4f) << "the nearest sample is at t = 0.9";
}

TEST_F(CurveSegment, ANextSegmentContinuesSmoothlyAndJoinsEveryLaneThatEndsThere) {
    CCurveSegmentBezier& first = Straight({0, 0, 0}, {0, 0, 9});
    CCurveSegmentBezier& merging = Straight({9, 0, 9}, {0, 0, 9});
    // Sharing the end node is what makes the two lanes end together; the node then lists both
    // curves, and AddNextSegment can find the second one through it.
    merging.SetNode(3, first[3]);
    EXPECT_EQ(first[3].connectedCurveData.size(), 2u);

    CCurveSegmentBezier& next = Segment({0, 0, 0}, {0, 0, 0}, {0, 0, 20}, {0, 0, 30});
    const size_t before = nodes.nodes.size();
    first.AddNextSegment(next);
    EXPECT_EQ(&next[0], &first[3]);
    EXPECT_EQ(nodes.nodes.size(), before - 1) << "the replaced end is given back";
    // The last control point lies at z = 6 and the joint at z = 9, so its mirror is 9 + 3 = 12.
    // This keeps the direction unbroken across the joint.
    EXPECT_EQ(next[1].PositionEditor, Vec3(0, 0, 12)) << "the mirror of the last control point";
    EXPECT_EQ(first.nextSegmentData, std::vector<CCurveSegmentBase*>{&next});
    EXPECT_EQ(merging.nextSegmentData, std::vector<CCurveSegmentBase*>{&next});
    EXPECT_EQ(next.previousSegmentData, (std::vector<CCurveSegmentBase*>{&first, &merging}));

    // A second successor shares the first one's control point.
    CCurveSegmentBezier& branch = Segment({0, 0, 0}, {0, 0, 0}, {5, 0, 20}, {10, 0, 30});
    // Since the control point is shared and not copied, moving it would bend both successors
    // alike.
    first.AddNextSegment(branch);
    EXPECT_EQ(&branch[1], &next[1]);
    EXPECT_EQ(first.nextSegmentData, (std::vector<CCurveSegmentBase*>{&next, &branch}));
    EXPECT_EQ(merging.nextSegmentData, (std::vector<CCurveSegmentBase*>{&next, &branch}));
}

TEST_F(CurveSegment, APreviousSegmentMirrorsTheNextOne) {
    CCurveSegmentBezier& last = Straight({0, 0, 10}, {0, 0, 19});
    CCurveSegmentBezier& previous = Segment({0, 0, -20}, {0, 0, -10}, {0, 0, 0}, {0, 0, 0});
    last.AddPreviousSegment(previous);
    EXPECT_EQ(&previous[3], &last[0]);
    // The next curve's first control point lies at z = 13 and the joint at z = 10, so the mirror
    // is 10 - 3 = 7.
    EXPECT_EQ(previous[2].PositionEditor, Vec3(0, 0, 7));
    EXPECT_EQ(last.previousSegmentData, std::vector<CCurveSegmentBase*>{&previous});
    EXPECT_EQ(previous.nextSegmentData, std::vector<CCurveSegmentBase*>{&last});

    std::vector<CCurveSegmentBase*> visited;
    // The callback gets the neighbour whose shape depends on this segment, not the segment itself.
    last.UpdateEditorCurveData([&](CCurveSegmentBase& segment) { visited.push_back(&segment); });
    EXPECT_EQ(visited, std::vector<CCurveSegmentBase*>{&previous});
}

TEST_F(CurveSegment, MakesItsEditorNodesOnlyOnce) {
    CCurveSegmentBezier segment(&nodes);
    segment.InitEditor({10, 0, 10});
    ASSERT_EQ(segment.NodeCount(), 4);
    EXPECT_EQ(segment[0].PositionEditor, Vec3(8, 0, 10));
    EXPECT_EQ(segment[1].PositionEditor, Vec3(9, 0, 9));
    EXPECT_EQ(segment[2].PositionEditor, Vec3(12, 0, 10));
    EXPECT_EQ(segment[3].PositionEditor, Vec3(11, 0, 11));
    // The second call must leave the existing nodes alone, so the owner still holds four.
    segment.InitEditor();
    EXPECT_EQ(nodes.nodes.size(), 4u);
}

TEST_F(CurveSegment, DrawsLinesHalfAUnitAbove) {
    const CCurveSegmentBezier& segment = Straight({0, 0, 0}, {10, 0, 0});
    std::vector<Vec3> points;
    // Four lines over the distances 2 to 6 give one start and four ends, hence five points.
    segment.DrawCurve(2, 6, Platform::Color::white, 4, [&](Vec3 from, Vec3 to, Platform::Color) {
        if (points.empty())
            points.push_back(from);
        points.push_back(to);
    });
    ASSERT_EQ(points.size(), 5u);
    EXPECT_LT(glm::distance(points.front(), Vec3(2, 0.5f, 0)), 1e-3f);
    EXPECT_LT(glm::distance(points.back(), Vec3(6, 0.5f, 0)), 1e-3f);
}

}  // namespace
}  // namespace Brinmoor
