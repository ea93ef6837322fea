/*
 * Pins down the conventions of the rotation helpers and their answers at the edges, where angles
 * are ambiguous or input has no direction. Results are compared with tolerances, mostly as the
 * angle between two rotations or directions.
 */
#include <gtest/gtest.h>

#include "engine/core/Maths.h"

using namespace Engine;

namespace {

TEST(MathsTest, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_LT(Angle(Euler(0, 90, 0) * kForward, kRight), 0.01f);
    EXPECT_LT(Angle(Euler(90, 0, 0) * kForward, -kUp), 0.01f);
    // Step by step: the roll takes right to up, the pitch takes up to forward, and the yaw of 180
    // takes forward to back.
    EXPECT_LT(Angle(Euler(90, 180, 90) * kRight, -kForward), 0.01f);
    EXPECT_LT(glm::distance(ToEuler(Euler(-30, -90, 0)), Vec3(330, 270, 0)), 0.01f);
}

TEST(MathsTest, EulerAnglesReadBackAsTheSameRotationEvenAtThePoles) {
    for (const float pitch : {0.0f, 35.0f, 89.9f, 90.0f, 130.0f, 270.0f}) {
        for (const float yaw : {0.0f, 70.0f, 180.0f, 300.0f}) {
            for (const float roll : {0.0f, -25.0f, 180.0f}) {
                const Quat rotation = Euler(pitch, yaw, roll);
                // Compares rotations, not angles: at a pitch of 90 yaw and roll turn about the
                // same axis, so many triples mean the same rotation.
                EXPECT_LT(Angle(Euler(ToEuler(rotation)), rotation), 0.05f) << pitch << ' ' << yaw << ' ' << roll;
            }
        }
    }
}

TEST(MathsTest, LookRotationFacesAnyDirectionWithoutRolling) {
    for (const Vec3& forward : {kForward, -kForward, kUp, -kUp, Vec3(3, -2, 1)}) {
        const Quat rotation = LookRotation(forward);
        EXPECT_LT(Angle(rotation * kForward, forward), 0.01f);
        // A level right side means no roll, and an up side that does not point down means not
        // upside down.
        EXPECT_NEAR((rotation * kRight).y, 0, 1e-5f);
        EXPECT_GT((rotation * kUp).y, -1e-5f);
    }
}

TEST(MathsTest, DegenerateInputsGiveUsableAnswers) {
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(AngleAxis(180, {}), Quat{});
    EXPECT_EQ(Repeat(3, 0), 0);
    // From 350 to -710 is -1060; three full turns added leave 20.
    EXPECT_EQ(DeltaAngle(350, -710), 20);
    EXPECT_EQ(SaturatingAdd(2'000'000'000, 2'000'000'000), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingSubtract(-2'000'000'000, 2'000'000'000), std::numeric_limits<int>::min());
}

}  // namespace
