// Feeds arbitrary backend replies to the credits reader: the first line is a reply body,
// the rest one record's further credits. Whatever they hold: no crash, a reply read has no
// error record of code 0 and an empty message (the backend's "no error"), a credit's digest
// is stable, and the coin sum a collection reports is above 0 and within the wallet.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "services/online/credits/credit_collection.hpp"
#include "services/online/credits/credits_info.hpp"
#include "services/online/credits/redeemed_credits.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel::redeem_credits;
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const std::size_t split = text.find('\n');
  const std::string_view reply = text.substr(0, split);
  const std::string_view metaData = split == std::string_view::npos ? std::string_view() : text.substr(split + 1);

  CreditCollection credits;
  if (const auto read = ReadClaimableCredits(reply)) {
    if (read->error && read->error->code == 0 && read->error->message.empty()) std::abort();
    for (const CreditsInfo& info : read->result) {
      if (RedeemedCredits::DigestOf(info) != RedeemedCredits::DigestOf(info)) std::abort();
      credits.AddCredit({info.type, std::to_string(info.amount)});
    }
  }
  credits.AddCredits(CreditsJsonParser::GetCredits(metaData));
  if (const auto coins = credits.CoinCredits()) {
    const long long sum = std::stoll(coins->Value);
    if (sum <= 0 || sum > INT32_MAX) std::abort();
  }
  if (const auto level = credits.LevelCredit())
    if (std::stoll(level->Value) <= 0) std::abort();
  return 0;
}
