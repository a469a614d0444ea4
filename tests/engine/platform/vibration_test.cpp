#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/vibration.hpp"

namespace {

// One vibration per egg laid: a long session must not keep a record that grows with it.
TEST(Vibration, TheRecordKeepsTheLatestRequestsOnly) {
  engine::Vibration::Reset();
  const auto total = static_cast<std::int64_t>(engine::Vibration::kKeptRequests) + 10;
  for (std::int64_t i = 1; i <= total; ++i) engine::Vibration::Vibrate(i);
  engine::Vibration::VibratePattern({5, 6});
  const auto& requests = engine::Vibration::Requests();
  ASSERT_EQ(requests.size(), engine::Vibration::kKeptRequests);
  EXPECT_EQ(requests.front().milliseconds, 12);
  EXPECT_EQ(requests[requests.size() - 2].milliseconds, total);
  EXPECT_TRUE(requests.back().pattern);
  EXPECT_EQ(requests.back().lengths, (std::vector<std::int64_t>{5, 6}));
}

}  // namespace
