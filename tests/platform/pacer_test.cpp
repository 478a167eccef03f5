/*
 * Asks for beats every 7 ms through a minute, then after a stall.
 */
#include "platform/pacer.h"

#include <gtest/gtest.h>

namespace stackspell::platform {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, KeepsItsRateThoughAskedAtOddMomentsAndDoesNotCatchUpAStall) {
  Pacer pacer{30};
  Pacer::Time now{1h};
  int beats = 0;
  for (const Pacer::Time end = now + 60s; now < end; now += 7ms) {
    if (pacer.take_beat(now)) ++beats;
  }
  // 30 beats a second for 60 seconds, with no drift from the uneven moments.
  EXPECT_EQ(beats, 1800);

  now += 5s;
  EXPECT_TRUE(pacer.take_beat(now));
  EXPECT_FALSE(pacer.take_beat(now + 33ms));
  // A beat lasts 33.3 ms, so 25 ms is three quarters of it.
  EXPECT_NEAR(pacer.progress(now + 25ms), 0.75, 1e-6);
  EXPECT_TRUE(pacer.take_beat(now + 34ms));
}

}  // namespace
}  // namespace stackspell::platform
