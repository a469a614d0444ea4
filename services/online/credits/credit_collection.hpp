#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::redeem_credits {

/// One credit as the game applies it: "coin", "level", "optOut", "noAds" or "skin", and its
/// value text.
struct Credit {
  std::string Type;
  std::string Value;

  template <class V>
  friend void Fields(V& v, Credit& c) {
    v("Type", c.Type);
    v("Value", c.Value);
  }
};

/// The further credits a record's `metaData` lists.
struct Credits {
  std::vector<Credit> Items;

  template <class V>
  friend void Fields(V& v, Credits& c) {
    v("Items", c.Items);
  }
};

class CreditsJsonParser {
 public:
  /// The credits of a `metaData` text; none for an empty text, one that is not such a
  /// record (logged), or one without items.
  static std::optional<Credits> GetCredits(std::string_view text);
};

/// The credits of one reply in order, and the combined values the reward manager applies.
class CreditCollection {
 public:
  void AddCredit(const Credit& credit) { m_credits.push_back(credit); }
  void AddCredits(const std::optional<Credits>& credits);

  /// The sum of the coin values that read as whole numbers, clamped to the wallet's range;
  /// none when it is 0 or less.
  std::optional<Credit> CoinCredits() const;
  /// The largest level value that reads as a whole number; none when it is 0 or less.
  std::optional<Credit> LevelCredit() const;
  std::optional<Credit> CreditWithType(std::string_view type) const;
  std::vector<Credit> CreditsWithType(std::string_view type) const;

 private:
  std::vector<Credit> m_credits;
};

}  // namespace vantrel::redeem_credits
