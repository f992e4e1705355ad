#include "AxisNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

using starfold::outputs::NiceStep;

TEST(NiceStep, IsOneTwoOrFiveTimesTheNearestPowerOfTenOnEverySystem)
{
    // The power of ten is the double nearest to it, whatever the C library's pow gives (the
    // chart's grid lines and labels come from the step): 5 times 0.01 is 0.05 exactly, as the
    // literal is. Next to a power of ten, on both sides, log10's rounding changes nothing.
    EXPECT_EQ(NiceStep(0.04), 0.05);
    EXPECT_EQ(NiceStep(0.012), 0.01);
    EXPECT_EQ(NiceStep(0.3), 0.2);
    EXPECT_EQ(NiceStep(2.4e-7), 2 * 1e-7);
    EXPECT_EQ(NiceStep(1000), 1000);
    EXPECT_EQ(NiceStep(std::nextafter(1000.0, 0.0)), 1000);
    EXPECT_EQ(NiceStep(0.1), 0.1);
    EXPECT_EQ(NiceStep(std::nextafter(0.1, 0.0)), 10 * 0.01);
    EXPECT_EQ(NiceStep(6e300), 5e300);
    EXPECT_EQ(NiceStep(0), 1);
    EXPECT_EQ(NiceStep(HUGE_VAL), 1);
}
