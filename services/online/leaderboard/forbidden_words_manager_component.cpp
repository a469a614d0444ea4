/*
 * Decides whether a name holds a forbidden word and renames the stored player when it does. Word
 * lists become two matchers, one finding words anywhere and one only as whole words, and symbol
 * pairs become a substitution table. A check decodes the name, makes up to four variants of it and
 * runs the matchers over them until one finds a word. Words must be set before a check can find
 * anything.
 */
#include "services/online/leaderboard/forbidden_words_manager_component.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/save/player_data.hpp"
#include "core/save/save_file.hpp"
#include "engine/log/log.hpp"

namespace yolkrise {

namespace {

using vantrel::forbidden_words::DecodeText;
using vantrel::forbidden_words::LowerAscii;
using vantrel::forbidden_words::WordMatcher;

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// ASCII only, so stripping drops accented and non-Latin letters along with punctuation and spaces.
bool IsAsciiLetterOrDigit(char32_t c) { return IsAsciiLetter(c) || (c >= U'0' && c <= U'9'); }

template <class Keep>
std::u32string KeptOnly(std::u32string_view text, Keep keep) {
  std::u32string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), keep);
  return out;
}

}  // namespace

engine::Routine ForbiddenWordsManagerComponent::InitialiseComponent() {
  ForbiddenWordsUtility::Register(this);
  co_return;
}

void ForbiddenWordsManagerComponent::OnDestroy() { ForbiddenWordsUtility::UnregisterIf(this); }

void ForbiddenWordsManagerComponent::CheckForProfanity() {
  // An empty word list keeps the matchers in use, whereas the symbols are replaced even by an
  // empty list. The name is checked in either case, also without a configuration.
  if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) {
    if (!config->ForbiddenWords.empty()) SetWords(config->ForbiddenWords);
    SetSymbols(config->LeetSymbols);
  } else {
    engine::Log::Warning("Forbidden words: no configuration loaded; the name filter keeps what it had");
  }
  CheckProfanityInCurrentPlayerName();
}

void ForbiddenWordsManagerComponent::Configure(const std::vector<ForbiddenWordsConfig>& words,
                                               const std::vector<LeetConfig>& symbols) {
  SetWords(words);
  SetSymbols(symbols);
}

void ForbiddenWordsManagerComponent::SetWords(const std::vector<ForbiddenWordsConfig>& words) {
  std::vector<std::u32string> partial;
  std::vector<std::u32string> whole;
  std::size_t skipped = 0;
  for (const auto& entry : words) {
    if (entry.word.empty()) {
      ++skipped;
      continue;
    }
    // Texts are lower-cased before matching, so a word is too: a configured capital would
    // otherwise never match anything.
    std::u32string word = DecodeText(entry.word);
    std::transform(word.begin(), word.end(), word.begin(), LowerAscii);
    (entry.isEntireWord ? whole : partial).push_back(std::move(word));
  }
  if (skipped > 0)
    engine::Log::Warning("Forbidden words: " + std::to_string(skipped) + " empty word(s) in the configuration; skipped");
  m_partial = WordMatcher(partial, WordMatcher::Kind::Partial);
  m_whole = WordMatcher(whole, WordMatcher::Kind::WholeWord);
  // Set even when no word was left; the matchers are then empty and find nothing.
  m_built = true;
}

void ForbiddenWordsManagerComponent::SetSymbols(const std::vector<LeetConfig>& symbols) {
  m_symbols.clear();
  std::size_t skipped = 0;
  for (const auto& entry : symbols) {
    if (entry.leetSymbol.empty() || entry.leetValue.empty()) {
      ++skipped;
      continue;
    }
    // Only the first code point of each text counts. The emptiness test above keeps front() valid,
    // since decoding non-empty text gives at least one code point.
    m_symbols.emplace_back(DecodeText(entry.leetSymbol).front(), DecodeText(entry.leetValue).front());
  }
  if (skipped > 0)
    engine::Log::Warning("Forbidden words: " + std::to_string(skipped) +
                         " look-alike symbol(s) with an empty text in the configuration; skipped");
}

void ForbiddenWordsManagerComponent::CheckProfanityInCurrentPlayerName() {
  SaveFile* record = PersistenceService::GetCurrentSaveFile();
  if (!record) return;
  if (!HasForbiddenWords(record->PlayerData.PlayerName(), ForbiddenWordsMode::Strict)) return;
  engine::Log::Info("Forbidden words: the stored player name is not allowed; it becomes \"Player\"");
  PersistenceService::SaveWithModifications(
      [](SaveFile& save) { save.PlayerData.SetPlayerName(PlayerData::DEFAULT_PLAYER_NAME); });
}

bool ForbiddenWordsManagerComponent::Matches(std::u32string_view text) const {
  // Lower-casing comes after symbol substitution, so a symbol mapped to "A" still matches a word
  // with "a".
  std::u32string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  return m_partial.Matches(lower) || m_whole.Matches(lower);
}

std::u32string ForbiddenWordsManagerComponent::ReplaceLeet(std::u32string_view text) const {
  std::u32string out(text);
  for (char32_t& c : out) {
    // The first entry for a symbol wins, and a replacement is not looked up again: with 1 to l and
    // l to i, "1" ends as "l".
    const auto found = std::find_if(m_symbols.begin(), m_symbols.end(), [c](const auto& s) { return s.first == c; });
    if (found != m_symbols.end()) c = found->second;
  }
  return out;
}

bool ForbiddenWordsManagerComponent::HasForbiddenWords(std::string_view text, ForbiddenWordsMode mode) const {
  if (text.empty() || !m_built) return false;
  if (mode != ForbiddenWordsMode::Normal && mode != ForbiddenWordsMode::Strict) return false;
  const std::u32string original = DecodeText(text);
  const std::u32string substituted = ReplaceLeet(original);
  if (Matches(substituted)) return true;
  // With the word "bad" and 4 standing for a, "b4d" is found above and "b.a.d" here. The original
  // text is stripped so that a symbol used as a separator is dropped: with ! standing for i,
  // "ba!d" becomes "bad".
  if (Matches(KeptOnly(original, IsAsciiLetterOrDigit))) return true;
  if (mode == ForbiddenWordsMode::Normal) return false;
  // Strict mode combines substitution and stripping, so "b.4.d" becomes "bad". The last try also
  // drops digits, which finds "b7a7d".
  const std::u32string lettersAndDigits = KeptOnly(substituted, IsAsciiLetterOrDigit);
  if (Matches(lettersAndDigits)) return true;
  return Matches(KeptOnly(lettersAndDigits, IsAsciiLetter));
}

}  // namespace yolkrise
