#include <gtest/gtest.h>

#include "engine/render/pipeline/OcclusionMap.h"

using namespace Engine;

namespace {

/// A box about a centre.
Bounds Around(const Vec3& centre, const Vec3& size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

/// From the origin along +Z, 60 degrees high, at 16:9.
OcclusionMap MapOf(std::initializer_list<Bounds> walls, const Vec3& eye = {}, const Mat4& turn = Mat4(1)) {
    const Mat4 view = glm::translate(Mat4(1), -eye);
    const CameraPass pass{
        nullptr, view, glm::perspectiveLH_NO(glm::radians(60.0f), 16 / 9.0f, 0.3f, 1500.0f) * view, eye, {1280, 720}};
    OcclusionMap map;
    map.Begin(pass);
    for (const Bounds& wall : walls) map.Add(OcclusionMap::Box::Of(wall, turn, 0));
    map.Finish();
    return map;
}

struct Case {
    const char* what;
    Bounds thing;
    bool isHidden;
};

TEST(OcclusionMapTest, HidesOnlyWhatIsWhollyBehindAWall) {
    const OcclusionMap map = MapOf({Around({0, 0, 20}, {16, 10, 1})});
    for (const auto& [what, thing, isHidden] : {
             Case{"behind it", Around({0, 0, 60}, {4, 4, 4}), true},
             Case{"wide behind it, yet within its outline", Around({0, 0, 100}, {30, 20, 1}), true},
             Case{"beside it", Around({20, 0, 40}, {4, 4, 4}), false},
             Case{"rising above it", Around({0, 8, 60}, {4, 20, 4}), false},
             Case{"in front of it", Around({0, 0, 10}, {2, 2, 2}), false},
             Case{"through it", Around({0, 0, 20}, {2, 2, 4}), false},
             Case{"around the camera", Around({}, {2, 2, 2}), false},
         }) {
        EXPECT_EQ(map.Hides(thing), isHidden) << what;
    }
}

TEST(OcclusionMapTest, AWallThatReachesBehindTheCameraStillHides) {
    // A terrace on the right, from behind the camera far down the street.
    const OcclusionMap map = MapOf({Around({8, 5, 40}, {2, 30, 120})});
    EXPECT_TRUE(map.Hides(Around({30, 0, 40}, {10, 8, 10})));
    EXPECT_FALSE(map.Hides(Around({-30, 0, 40}, {10, 8, 10})));
}

TEST(OcclusionMapTest, ABoxSeenCornerOnHidesWhatLiesBehindTheCorner) {
    const Mat4 cornerOn = glm::translate(Mat4(1), {0, 0, 30}) * glm::mat4_cast(AngleAxis(45, kUp));
    const OcclusionMap map = MapOf({Around({}, {10, 10, 10})}, {}, cornerOn);
    EXPECT_TRUE(map.Hides(Around({0, 0, 60}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(map.Hides(Around({0, 15, 60}, {0.5f, 0.5f, 0.5f})));
}

TEST(OcclusionMapTest, WhatIsSeenThroughAGapOrWithNoWallsIsNotHidden) {
    const Bounds behindTheGap = Around({0, 0, 80}, {0.5f, 1, 1});
    EXPECT_FALSE(MapOf({Around({-5, 0, 20}, {9, 10, 1}), Around({5, 0, 20}, {9, 10, 1})}).Hides(behindTheGap));
    EXPECT_TRUE(MapOf({Around({0, 0, 20}, {19, 10, 1})}).Hides(behindTheGap));
    EXPECT_FALSE(MapOf({}).Hides(behindTheGap));
    // Nor from a box whose near wall lies nearer than the near plane: the camera sees into it, and through it.
    EXPECT_FALSE(MapOf({Bounds{{-5, -5, 0.05f}, {5, 5, 10}}}).Hides(behindTheGap));
    // From inside a box its walls are seen from behind, and hide nothing.
    EXPECT_FALSE(MapOf({Around({0, 0, 0}, {10, 10, 10})}).Hides(behindTheGap));
}

}  // namespace
