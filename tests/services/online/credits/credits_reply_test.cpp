// Reading the backend's credits reply and combining its credits: the reply is applied whole
// or not at all, coin sums are clamped, level values take the largest, further credits come
// from a record's metaData, and a credit already applied is left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/online/credits/credit_collection.hpp"
#include "services/online/credits/credits_info.hpp"
#include "services/online/credits/redeemed_credits.hpp"

namespace {

using namespace vantrel::redeem_credits;

// The records and hasError fields matter only when readable is true; for an unreadable reply the
// loop stops before it looks at them.
struct ReplyCase {
  const char* name;
  std::string body;
  bool readable;
  std::size_t records;
  bool hasError;
};

// One bad field spoils the whole reply: a text amount, or 4294967296, which needs 33 bits, gives
// no value at all instead of a reply with that record missing. An error record with code 0 and no
// message counts as no error.
TEST(ClaimableCredits, RepliesReadWholeOrNotAtAll) {
  const std::vector<ReplyCase> cases{
      {"two credits", R"({"result":[{"type":"coin","amount":50},{"type":"level","amount":3,"time":7}]})", true, 2, false},
      {"empty error record is no error", R"({"error":{"code":0,"message":""},"result":[]})", true, 0, false},
      {"backend error", R"({"error":{"code":3,"message":"no such player"}})", true, 0, true},
      {"not JSON", "Error::5::nope", false, 0, false},
      {"not an object", "[1,2]", false, 0, false},
      {"result of the wrong kind", R"({"result":{"type":"coin"}})", false, 0, false},
      {"amount as text", R"({"result":[{"type":"coin","amount":"50"}]})", false, 0, false},
      {"amount past 32 bits", R"({"result":[{"type":"coin","amount":4294967296}]})", false, 0, false},
      {"error of the wrong shape", R"({"error":"down"})", false, 0, false},
      {"oversized", "{\"result\":[], \"pad\":\"" + std::string(300 * 1024, 'x') + "\"}", false, 0, false},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reply = ReadClaimableCredits(c.body);
    // Has to stop the test on a mismatch, because the lines below read the reply on the strength
    // of it.
    ASSERT_EQ(reply.has_value(), c.readable);
    if (!reply) continue;
    EXPECT_EQ(reply->result.size(), c.records);
    EXPECT_EQ(reply->error.has_value(), c.hasError);
  }
}

TEST(CreditCollection, CombinesCoinsLevelsAndFurtherCredits) {
  CreditCollection credits;
  // 50 + 25 - 5 gives 70: a negative amount is subtracted, while "x" and the empty text add
  // nothing.
  for (const char* coin : {"50", "25", "x", "-5", ""}) credits.AddCredit({"coin", coin});
  // Levels are not summed; the largest, 30, is kept.
  for (const char* level : {"12", "30", "3.5"}) credits.AddCredit({"level", level});
  credits.AddCredits(CreditsJsonParser::GetCredits(R"({"Items":[{"Type":"skin","Value":"player.a"},{"Type":"skin","Value":"player.b"}]})"));
  EXPECT_EQ(credits.CoinCredits()->Value, "70");
  EXPECT_EQ(credits.LevelCredit()->Value, "30");
  EXPECT_EQ(credits.CreditsWithType("skin").size(), 2u);
  // With several credits of one type, the single lookup returns the one added first.
  EXPECT_EQ(credits.CreditWithType("skin")->Value, "player.a");
  EXPECT_FALSE(credits.CreditWithType("noAds"));

  CreditCollection huge;
  huge.AddCredit({"coin", "2147483000"});
  // The exact sum is 102147482999, far past 32 bits, so the result is the largest 32-bit value,
  // 2147483647.
  huge.AddCredit({"coin", "99999999999"});
  EXPECT_EQ(huge.CoinCredits()->Value, "2147483647") << "summed wide, clamped to the wallet";
  CreditCollection none;
  // A coin total below zero or a level of zero gives no credit at all, so callers must check
  // before reading a value.
  none.AddCredit({"coin", "-10"});
  none.AddCredit({"level", "0"});
  EXPECT_FALSE(none.CoinCredits());
  EXPECT_FALSE(none.LevelCredit());
}

// Text that is not JSON, a wrong shape and an empty list all give the same empty result, so a
// caller cannot tell them apart.
TEST(CreditsJsonParser, MetaDataThatListsNothingGivesNothing) {
  for (const char* text : {"", "not json", "[]", R"({"Items":[]})", R"({"Items":"skin"})", R"({"Other":1})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CreditsJsonParser::GetCredits(text));
  }
}

TEST(RedeemedCredits, DigestsTellCreditsApartAndARepeatWithinAReplyCountsOnce) {
  const CreditsInfo coin{"app", "u", "coin", 50, false, "", 100, "h"};
  CreditsInfo claimed = coin;
  // Neither the claimed flag nor verifyRedeemHash is part of the digest, so a credit is still
  // recognised when the backend sends it again with these changed.
  claimed.claimed = true;
  claimed.verifyRedeemHash = "other";
  CreditsInfo later = coin;
  // The time is part of the digest: two otherwise equal credits given at different times both
  // count.
  later.time = 101;
  CreditsInfo shifted = coin;  // the same characters split differently between fields
  // Joined without separators, "app" + "u" and "ap" + "pu" are both "appu", so the digest has to
  // keep the field boundaries.
  shifted.appName = "ap";
  shifted.uid = "pu";
  EXPECT_EQ(RedeemedCredits::DigestOf(coin), RedeemedCredits::DigestOf(claimed));
  EXPECT_NE(RedeemedCredits::DigestOf(coin), RedeemedCredits::DigestOf(later));
  EXPECT_NE(RedeemedCredits::DigestOf(coin), RedeemedCredits::DigestOf(shifted));
  // Of the three, the claimed copy has the same digest as the first and is left out, which leaves
  // the first and the later one.
  EXPECT_EQ(RedeemedCredits::LeaveOutRedeemed({coin, later, claimed}).size(), 2u);
}

}  // namespace
