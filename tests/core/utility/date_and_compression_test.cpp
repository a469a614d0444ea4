/*
 * Covers three helpers with fixed inputs: reset-hour date arithmetic, compressed text carried as
 * Base64, and float math with weighted picks. Dates are built by At, so no test here reads the
 * clock. The compression tests decode the packed text to inspect or damage its raw bytes, then
 * encode it again before handing it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "core/utility/date_utility.hpp"
#include "core/utility/math_utility.hpp"
#include "core/utility/string_compression_utility.hpp"
#include "engine/codec/base64.hpp"

namespace {

using namespace std::chrono;
using vantrel::runtime::DateUtility;
using vantrel::runtime::StringCompressionUtility;

// Builds a moment in March 2024 on the system clock's UTC day count, so the local time zone cannot
// shift a case.
DateUtility::DateTime At(int day, int hour, int minute = 0) {
  return sys_days{year{2024} / March / day} + hours(hour) + minutes(minute);
}

TEST(DateUtility, DailyResetEndDateIsTheNextResetHour) {
  const struct {
    DateUtility::DateTime now;
    DateUtility::DateTime expected;
  } cases[] = {
      {At(5, 10), At(5, 12)},          // before the hour: the same day
      {At(5, 12), At(5, 12)},          // exactly at the hour: the same day
      {At(5, 13), At(6, 12)},          // after the hour: the next day
      {At(31, 23, 59), sys_days{year{2024} / April / 1} + hours(12)},  // into the next month
  };
  for (const auto& c : cases) EXPECT_EQ(DateUtility::DailyResetEndDate(c.now, 12), c.expected);
  EXPECT_EQ(DateUtility::DifferenceBetweenDates(At(5, 10), At(5, 12)), hours(2));
  // The result is the second date minus the first, so swapped arguments give a negative span
  // rather than an absolute one.
  EXPECT_EQ(DateUtility::DifferenceBetweenDates(At(5, 12), At(5, 10)), -hours(2));
}

TEST(StringCompression, PrefixesTheByteCountAndRoundTrips) {
  const std::string packed = StringCompressionUtility::CompressString("abc");
  const auto bytes = engine::Base64Decode(packed);
  ASSERT_TRUE(bytes);
  ASSERT_GE(bytes->size(), 4u);
  // The first four bytes hold the uncompressed size, lowest byte first: 3 becomes 03 00 00 00. The
  // explicit length of 4 is needed because the literal contains zero bytes.
  EXPECT_EQ(bytes->substr(0, 4), std::string("\x03\x00\x00\x00", 4));
  // The last text is 70,002 bytes, too many for a two-byte count, and ends in a two-byte
  // character. The empty text must come back as a present, empty result.
  for (const std::string& text : {std::string("abc"), std::string(), std::string(70000, 'q') + "\xc3\xa9"})
    EXPECT_EQ(StringCompressionUtility::DecompressString(StringCompressionUtility::CompressString(text)), text);
}

TEST(StringCompression, DamagedTextGivesNothing) {
  const std::string packed = StringCompressionUtility::CompressString("hello world");
  auto bytes = *engine::Base64Decode(packed);
  std::string wrongLength = bytes;
  // The payload still unpacks to 11 bytes while the prefix now claims 5.
  wrongLength[0] = 5;
  std::string hugeLength = bytes;
  // Raises the top byte of the prefix, so it claims 2,130,706,443 bytes.
  hugeLength[3] = '\x7f';
  // "ab" decodes to two bytes, too few to hold the prefix, and the last case loses three bytes
  // from its tail.
  for (const std::string& bad : {std::string("not base64!"), engine::Base64Encode("ab"), engine::Base64Encode(wrongLength),
                                 engine::Base64Encode(hugeLength), engine::Base64Encode(bytes.substr(0, bytes.size() - 3))})
    EXPECT_FALSE(StringCompressionUtility::DecompressString(bad)) << bad;
}

}  // namespace

namespace {

using vantrel::runtime::MathUtility;

TEST(MathUtility, WeightedIndexSkipsZeroWeightsAndEndsOnTheLastIndex) {
  const std::vector<float> weights{1.0f, 0.0f, 3.0f};
  for (int step = 0; step <= 100; ++step) {
    const int index = MathUtility::GetRandomItemIndex(weights, static_cast<float>(step) / 100.0f);
    EXPECT_NE(index, 1) << step;
    // The weights add up to 4, so index 0 owns draws below 1/4. Step 25 lands exactly on that edge
    // and already belongs to index 2, because the zero weight has no width.
    EXPECT_EQ(index, step < 25 ? 0 : 2) << step;
  }
  EXPECT_EQ(MathUtility::GetRandomItemIndex({}, 0.5f), -1);
  EXPECT_EQ(MathUtility::GetRandomItemIndex({}), -1);
  // With no weight at all, a draw of 1 still answers the last index; -1 is kept for an empty list.
  EXPECT_EQ(MathUtility::GetRandomItemIndex({0.0f, 0.0f}, 1.0f), 1);
  for (int i = 0; i < 200; ++i) EXPECT_NE(MathUtility::GetRandomItemIndex(weights), 1);
}

TEST(MathUtility, ApproximatelyIsStrictAndNanIsFound) {
  EXPECT_TRUE(MathUtility::Approximately(1.0f, 1.05f, 0.1f));
  // The difference is exactly 0.5 in binary, and a difference equal to the tolerance does not
  // count as close.
  EXPECT_FALSE(MathUtility::Approximately(1.0f, 1.5f, 0.5f));
  EXPECT_TRUE(MathUtility::IsNan(std::nanf("")));
  EXPECT_FALSE(MathUtility::IsNan(engine::Vec3{1, 2, 3}));
  EXPECT_TRUE(MathUtility::IsNan(engine::Vec3{1, std::nanf(""), 3}));
}

}  // namespace
