/*
 * Recognises credits applied before by comparing SHA-256 digests with those in the save record.
 * LeaveOutRedeemed reads the stored list and Record adds to it, so a caller filters first and then
 * records what came back. Both rely on DigestOf: changing its fields or their order would stop
 * stored digests from matching, and old credits would count as new.
 */
#include "services/online/credits/redeemed_credits.hpp"

#include <algorithm>

#include "core/persistence/save_file_accessor.hpp"
#include "engine/codec/hex_digest.hpp"

namespace vantrel::redeem_credits {

namespace {

// Each part is written with its length first, so that no two different records join to the
// same text.
void Append(std::string& text, std::string_view part) {
  // "ab" then "c" gives "2:ab1:c", while "a" then "bc" gives "1:a2:bc"; joined plainly, both would
  // be "abc".
  text += std::to_string(part.size());
  text += ':';
  text += part;
}

bool Contains(const std::vector<std::string>& digests, const std::string& digest) {
  return std::find(digests.begin(), digests.end(), digest) != digests.end();
}

}  // namespace

std::string RedeemedCredits::DigestOf(const CreditsInfo& credit) {
  std::string text;
  for (const std::string_view part : {std::string_view(credit.appName), std::string_view(credit.uid),
                                      std::string_view(credit.type), std::string_view(credit.metaData)})
    Append(text, part);
  Append(text, std::to_string(credit.amount));
  Append(text, std::to_string(credit.time));
  return engine::HexDigest(text, "SHA256");
}

std::vector<CreditsInfo> RedeemedCredits::LeaveOutRedeemed(const std::vector<CreditsInfo>& credits) {
  const std::vector<std::string>* stored = yolkrise::SaveFileAccessor::RedeemedCreditDigests();
  // Works on a copy that also collects this reply's digests, which is how a later repeat is caught
  // while the save record stays untouched.
  std::vector<std::string> seen = stored ? *stored : std::vector<std::string>{};
  std::vector<CreditsInfo> fresh;
  for (const CreditsInfo& credit : credits) {
    std::string digest = DigestOf(credit);
    if (Contains(seen, digest)) continue;
    seen.push_back(std::move(digest));
    fresh.push_back(credit);
  }
  return fresh;
}

void RedeemedCredits::Record(const std::vector<CreditsInfo>& credits) {
  std::vector<std::string> digests;
  digests.reserve(credits.size());
  for (const CreditsInfo& credit : credits) digests.push_back(DigestOf(credit));
  yolkrise::SaveFileAccessor::AddRedeemedCreditDigests(digests);
}

}  // namespace vantrel::redeem_credits
