#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/records/forbidden_words_config.hpp"
#include "core/config/records/leet_config.hpp"
#include "core/facades/forbidden_words_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "services/online/leaderboard/forbidden_words_matcher.hpp"

namespace yolkrise {

/// Screens player names against the configured forbidden words (`ForbiddenWords`), with
/// look-alike symbols (`LeetSymbols`) undone and separators stripped. Registers itself with
/// `ForbiddenWordsUtility`; the save data asks it to check the stored name at the name's
/// first read, and a stored name holding a forbidden word becomes "Player" in both save
/// files. The words are remote configuration: they are matched literally by a linear-time
/// matcher, never compiled as patterns, so no word or name can make a check slow or fail.
class ForbiddenWordsManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                       public vantrel::runtime::IGameComponent,
                                       public IForbiddenWordsChecker {
  ENGINE_COMPONENT("ForbiddenWordsManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  /// Takes the words and symbols of the configuration of this moment (the words only when
  /// the list holds any), then checks the current save record's name.
  void CheckForProfanity() override;
  bool HasForbiddenWords(std::string_view text, ForbiddenWordsMode mode) const override;

  /// Builds the matchers from these lists. Empty words and symbol entries with an empty
  /// text are left out, logged.
  void Configure(const std::vector<ForbiddenWordsConfig>& words, const std::vector<LeetConfig>& symbols);
  void CheckProfanityInCurrentPlayerName();

  template <class V>
  friend void Fields(V&, ForbiddenWordsManagerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  void SetWords(const std::vector<ForbiddenWordsConfig>& words);
  void SetSymbols(const std::vector<LeetConfig>& symbols);
  bool Matches(std::u32string_view text) const;
  std::u32string ReplaceLeet(std::u32string_view text) const;

  bool m_built = false;
  vantrel::forbidden_words::WordMatcher m_partial;
  vantrel::forbidden_words::WordMatcher m_whole;
  std::vector<std::pair<char32_t, char32_t>> m_symbols;  // symbol, the letter it stands for
};

}  // namespace yolkrise
