/*
 * Checks the synthesised sounds and the limiter on their raw samples, with nothing played.
 */
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace stackspell::art {
namespace {

float peak_of(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Sounds, AreShortDistinctAudibleAndWithoutAClickAtEitherEnd) {
  std::set<std::vector<float>> all;
  for (int sound = 0; sound < sound_count; ++sound) {
    SCOPED_TRACE(sound);
    const std::vector<float> samples = synthesise(static_cast<Sound>(sound));
    EXPECT_LT(samples.size(), 2 * sample_rate);
    // Accepts peaks from 0.20 to 0.50, so no sound is much louder or fainter than the others.
    EXPECT_NEAR(peak_of(samples), 0.35, 0.15);
    EXPECT_LT(peak_of(std::span(samples).first(2)), 0.005);
    EXPECT_LT(peak_of(std::span(samples).last(2)), 0.001);
    // Inserting fails if an earlier sound has exactly the same samples.
    EXPECT_TRUE(all.insert(samples).second);
  }
}

TEST(Sounds, TheLimiterTamesABusyMomentAndLeavesAQuietOneAlone) {
  const std::vector<float> boom = synthesise(snd_Cannon);
  std::vector<float> mix = boom;
  for (float& sample : mix) sample *= 8;
  // Silence fills up whatever the boom leaves of these samples, which gives the limiter time to
  // recover before its second use.
  mix.resize(sample_rate);

  Limiter limiter;
  limiter.apply(mix);
  EXPECT_NEAR(peak_of(mix), Limiter::ceiling, 1e-6);

  mix = boom;
  limiter.apply(mix);
  // Demands exact equality, so the limiter must be back at full gain and not merely close to it.
  EXPECT_EQ(mix, boom);
}

}  // namespace
}  // namespace stackspell::art
