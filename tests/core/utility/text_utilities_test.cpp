/*
 * Covers enum descriptions, string helpers, MD5, argument guards and the power-of-two check,
 * mostly through tables of input and expected answer. The sample namespace supplies an enum with
 * its member table and a counter, which lets a test see whether descriptions are cached. Guard has
 * a global on/off switch, so its tests share a fixture that turns it on again.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/utility/enum_description_utility.hpp"
#include "core/utility/guard.hpp"
#include "core/utility/md5_utility.hpp"
#include "core/utility/power_of_two_utility.hpp"
#include "core/utility/string_utility.hpp"
#include "engine/log/log.hpp"

namespace sample {

// The gap between 1 and 7 leaves values such as 3 that no member names.
enum class Rarity { Common = 0, Rare = 1, Legendary = 7 };

int g_memberLookups = 0;

// The unnamed parameter only selects the overload by type. Standing in Rarity's own namespace lets
// argument-dependent lookup find the function from a template elsewhere. "Rare" has no description
// on purpose of the name fallback, and each call raises the counter.
std::array<vantrel::runtime::EnumMember<Rarity>, 3> EnumMembersOf(Rarity) {
  ++g_memberLookups;
  return {{{Rarity::Common, "Common", "Everyday"}, {Rarity::Rare, "Rare"}, {Rarity::Legendary, "Legendary", "Gold"}}};
}

}  // namespace sample

namespace {

using vantrel::runtime::EnumDescriptionUtility;
using vantrel::runtime::Guard;
using vantrel::runtime::Md5Utility;
using vantrel::runtime::PowerOfTwoUtility;
using vantrel::runtime::StringUtility;

TEST(EnumDescriptionUtility, DescriptionThenNameThenNumber) {
  using sample::Rarity;
  EXPECT_EQ(EnumDescriptionUtility::GetDescription(Rarity::Common), "Everyday");
  // Read after the first request, which may have fetched the table. The repeated request must
  // leave the count where it is.
  const int lookups = sample::g_memberLookups;
  EXPECT_EQ(EnumDescriptionUtility::GetDescription(Rarity::Common), "Everyday");
  EXPECT_EQ(sample::g_memberLookups, lookups);  // answered from the cache

  EXPECT_EQ(EnumDescriptionUtility::GetDescription(Rarity::Rare), "Rare");
  EXPECT_EQ(EnumDescriptionUtility::GetDescription(Rarity::Legendary), "Gold");
  // No member has the value 3, so the number itself becomes the text.
  EXPECT_EQ(EnumDescriptionUtility::GetDescription(static_cast<Rarity>(3)), "3");
}

TEST(StringUtility, PlaceholderIsABraceDigitsAndABrace) {
  struct Case {
    const char* text;
    bool has;
  };
  // "{{1}" counts because "{1}" is found inside it, while "{1a}" fails because a letter stands
  // between the digit and the closing brace.
  for (const Case c : {Case{"{12}", true}, Case{"Level {0} done", true}, Case{"{{1}", true}, Case{"{a}", false},
                       Case{"{}", false}, Case{"{1", false}, Case{"1}", false}, Case{"{1a}", false}, Case{"", false}})
    EXPECT_EQ(StringUtility::HasPlaceholder(c.text), c.has) << c.text;
}

TEST(StringUtility, ReverseKeepsCharactersWhole) {
  EXPECT_EQ(StringUtility::Reverse(""), "");
  EXPECT_EQ(StringUtility::Reverse("abc"), "cba");
  // C3 A9 is one character in UTF-8. Reversing byte by byte would give A9 C3, which is not valid
  // text.
  EXPECT_EQ(StringUtility::Reverse("h\xC3\xA9llo"), "oll\xC3\xA9h");
  // The literals are split because a hex escape takes in every hex digit that follows: without the
  // break, "b" would become part of \x9A.
  EXPECT_EQ(StringUtility::Reverse("a\xF0\x9F\xA5\x9A" "b"), "b\xF0\x9F\xA5\x9A" "a");  // an egg outside the basic plane
}

TEST(StringUtility, BlankIsEmptyOrWhiteSpaceOnly) {
  EXPECT_TRUE(StringUtility::IsBlank(""));
  EXPECT_TRUE(StringUtility::IsBlank(" \t\n"));
  EXPECT_FALSE(StringUtility::IsBlank(" a "));
}

TEST(Md5Utility, LowerCaseHexOfTheUtf8Bytes) {
  struct Case {
    const char* text;
    const char* digest;
  };
  // The digest covers the encoded bytes, so the last case hashes the two bytes C3 A9 rather than
  // one character code.
  for (const Case c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                       Case{"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
                       Case{"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"}}) {
    EXPECT_EQ(Md5Utility::GenerateMd5Hash(c.text), c.digest) << c.text;
    EXPECT_EQ(StringUtility::ToMd5(c.text), c.digest);
  }
}

TEST(Md5Utility, AMissingTextIsLoggedAndGivesNothing) {
  engine::LogCapture capture;
  const char* missing = nullptr;
  // A null text is not treated as an empty one, which has a real digest in the test above. The
  // caller gets an empty string and no exception.
  EXPECT_EQ(Md5Utility::GenerateMd5Hash(missing), "");
  EXPECT_EQ(capture.CountAtLeast(engine::LogLevel::Exception), 1);
}

class GuardTest : public ::testing::Test {
 protected:
  // The switch is shared by the whole process; leaving it off would silence the guards in later
  // tests.
  ~GuardTest() override { Guard::SetEnabled(true); }
};

TEST_F(GuardTest, MissingArgumentsThrowWithTheirName) {
  int value = 1;
  EXPECT_NO_THROW(Guard::AgainstNull(&value, "value"));
  // An optional holding 0 passes: the guard asks whether a value is present, not whether it is
  // zero.
  EXPECT_NO_THROW(Guard::AgainstNull(std::optional<int>(0), "count"));
  try {
    Guard::AgainstNull(static_cast<int*>(nullptr), "player");
    // Reached only if the guard did not throw; FAIL then ends the test.
    FAIL() << "no throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Argument 'player' cannot be null.");
  }
  EXPECT_THROW(Guard::AgainstNull(std::unique_ptr<int>(), "owner"), std::invalid_argument);

  struct Case {
    const char* text;
    bool throws;
  };
  for (const Case c : {Case{nullptr, true}, Case{"", true}, Case{"x", false}}) {
    // The flag lets one loop check both outcomes, since a case that should not throw never enters
    // the handler.
    bool threw = false;
    try {
      Guard::AgainstNullOrEmptyString(c.text, "name");
    } catch (const std::invalid_argument& e) {
      threw = true;
      EXPECT_STREQ(e.what(), "Argument 'name' cannot be null or empty.");
    }
    EXPECT_EQ(threw, c.throws) << (c.text ? c.text : "(null)");
  }
  EXPECT_THROW(Guard::AgainstNullOrEmptyString(std::string(), "name"), std::invalid_argument);
}

TEST_F(GuardTest, SwitchedOffNothingThrows) {
  EXPECT_TRUE(Guard::IsEnabled());
  Guard::SetEnabled(false);
  EXPECT_NO_THROW(Guard::AgainstNull(static_cast<int*>(nullptr), "player"));
  EXPECT_NO_THROW(Guard::AgainstNullOrEmptyString("", "name"));
  EXPECT_NO_THROW(Guard::Check(false, "off"));
  Guard::SetEnabled(true);
  EXPECT_THROW(Guard::Check(false, "on"), std::invalid_argument);
}

TEST(PowerOfTwoUtility, PositiveSingleBitsOnly) {
  struct Case {
    std::int32_t value;
    bool power;
  };
  // The smallest int32 has exactly one bit set, so counting bits is not enough and the sign must
  // be checked too. It is written as a subtraction because 2147483648 does not fit an int. 1 << 30
  // is the largest power that fits.
  for (const Case c : {Case{0, false}, Case{-1, false}, Case{-2147483647 - 1, false}, Case{6, false}, Case{1, true},
                       Case{2, true}, Case{1024, true}, Case{1 << 30, true}, Case{1023, false}})
    EXPECT_EQ(PowerOfTwoUtility::IsPowerOfTwo(c.value), c.power) << c.value;

  // An empty list holds no value that breaks the rule, so the answer is true.
  EXPECT_TRUE(PowerOfTwoUtility::IsAllPowerOfTwo({}));
  const std::array<std::int32_t, 3> all{1, 64, 256};
  const std::array<std::int32_t, 3> notAll{1, 3, 256};
  EXPECT_TRUE(PowerOfTwoUtility::IsAllPowerOfTwo(all));
  EXPECT_FALSE(PowerOfTwoUtility::IsAllPowerOfTwo(notAll));
}

}  // namespace
