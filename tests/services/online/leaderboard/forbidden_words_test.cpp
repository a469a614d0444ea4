/*
 * Checks the forbidden-word filter from its matching core up to its effect on a stored player
 * name. The matcher is first compared with a reference regular expression over a complete set of
 * short texts, then tried on long and multi-byte input. The manager is then given word and symbol
 * lists directly and asked in both modes. The last tests write save files before the world starts,
 * run the manager's start routine and read the name back from the record and from disk. Questions
 * through the static utility get an answer there because that routine has run; before it, or once
 * the world is gone, nothing is forbidden.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/facades/forbidden_words_utility.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/save/save_file.hpp"
#include "engine/log/log.hpp"
#include "services/online/leaderboard/forbidden_words_manager_component.hpp"
#include "services/online/leaderboard/forbidden_words_matcher.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"
#include "tests/support/forbidden_words_reference.hpp"

namespace {

using vantrel::forbidden_words::DecodeText;
using vantrel::forbidden_words::WordMatcher;
using yolkrise::ForbiddenWordsConfig;
using yolkrise::ForbiddenWordsManagerComponent;
using yolkrise::ForbiddenWordsMode;
using yolkrise::ForbiddenWordsUtility;
using yolkrise::LeetConfig;

// Every text of up to `length` characters over the alphabet.
std::vector<std::string> FilterTextsOver(const std::string& alphabet, std::size_t length) {
  // Grown level by level from the empty text. Seven characters and length 5 give 1 + 7 + 49 + 343
  // + 2401 + 16807 = 19608 texts, so each extra character of length costs about seven times more.
  std::vector<std::string> texts{""};
  std::vector<std::string> last{""};
  for (std::size_t n = 0; n < length; ++n) {
    std::vector<std::string> next;
    for (const auto& t : last)
      for (char c : alphabet) next.push_back(t + c);
    // The new level is copied into the result before the next line moves it away; in the other
    // order the copy would read a moved-from vector.
    texts.insert(texts.end(), next.begin(), next.end());
    last = std::move(next);
  }
  return texts;
}

TEST(ForbiddenWordsMatcher, FindsWhatTheBacktrackingPatternFindsOnEveryShortText) {
  // The flag beside each list selects whole-word matching. The lists mix words with overlapping
  // beginnings, a word holding a space and one ending in a separator, where a matcher that keeps
  // several partial matches alive can most easily go wrong.
  const std::vector<std::pair<std::vector<std::string>, bool>> lists = {
      {{"abc"}, false}, {{"abc"}, true}, {{"aab", "ba"}, false}, {{"aab", "ba"}, true},
      {{"a"}, true},    {{"a c"}, false}, {{"b_"}, true},       {{"cab", "c", "bb"}, false}};
  const auto texts = FilterTextsOver("abc _-\t", 5);
  for (const auto& [words, whole] : lists) {
    const std::regex reference(yolkrise::testing::ForbiddenWordsReferencePattern(words, whole));
    std::vector<std::u32string> decoded;
    // The matcher works on decoded characters, so words and texts must both go through DecodeText,
    // while the reference reads the plain bytes. The alphabet is ASCII, so the two views agree.
    for (const auto& w : words) decoded.push_back(DecodeText(w));
    const WordMatcher matcher(decoded, whole ? WordMatcher::Kind::WholeWord : WordMatcher::Kind::Partial);
    for (const auto& text : texts) {
      // ASSERT ends the test at the first disagreement; with thousands of texts per list, EXPECT
      // could bury the useful message.
      ASSERT_EQ(matcher.Matches(DecodeText(text)), std::regex_search(text, reference))
          << "words " << yolkrise::testing::ForbiddenWordsReferencePattern(words, whole) << " text \"" << text << "\"";
    }
  }
}

TEST(ForbiddenWordsMatcher, WordsAreLiteralAndTextOfAnyLengthIsReadOnce) {
  // Pattern characters mean themselves; a word spanning many 64-letter blocks still matches.
  const std::vector<std::u32string> words = {U"(a+)*", U"[x", std::u32string(150, U'q') + U"z", U"ção"};
  const WordMatcher matcher(words, WordMatcher::Kind::Partial);
  // The word is "(a+)*". Each of its characters may be repeated and separators may stand between
  // them, so "((", "++", "))" and the space are all absorbed.
  EXPECT_TRUE(matcher.Matches(U"-((a++)) *"));
  EXPECT_FALSE(matcher.Matches(U"aaaa"));
  EXPECT_TRUE(matcher.Matches(U"[[x"));
  // The long word needs 150 q's and a z. Here 151 q's pass because a letter may repeat, and the
  // space before z is a separator. One line down, 149 q's are too few, which shows that the count
  // survives the block borders.
  EXPECT_TRUE(matcher.Matches(std::u32string(151, U'q') + U" z"));
  EXPECT_FALSE(matcher.Matches(std::u32string(149, U'q') + U"z"));
  // The text is UTF-8, so ç and ã take two bytes each. Repeats are recognised after decoding, as
  // whole characters.
  EXPECT_TRUE(matcher.Matches(DecodeText("a çç ão")));
  EXPECT_FALSE(WordMatcher({}, WordMatcher::Kind::Partial).Matches(U"anything"));
  // A stray byte stays a character of its own and matches no letter.
  EXPECT_EQ(DecodeText("a\xC3(b").size(), 4u);
  EXPECT_EQ(DecodeText("\xE2\x82\xAC").size(), 1u);
}

class ForbiddenWordsFilter : public ::testing::Test {
 protected:
  // Built anew for each test and never started through its routine, so tests reach it directly and
  // not through ForbiddenWordsUtility.
  ForbiddenWordsManagerComponent manager;
};

TEST_F(ForbiddenWordsFilter, TheLookAlikeAndSeparatorChainsOfBothModes) {
  struct Case {
    std::vector<ForbiddenWordsConfig> words;
    std::vector<LeetConfig> symbols;
    std::string name;
    bool normal;
    bool strict;
  };
  // The last field of a word asks for a whole-word match: with false "abc" is found inside
  // "xxabcyy", with true "abchen" passes and "hen-abc" does not.
  const std::vector<ForbiddenWordsConfig> partial = {{1, "abc", false}};
  const std::vector<ForbiddenWordsConfig> whole = {{1, "abc", true}};
  const std::vector<LeetConfig> four = {{1, "4", "a"}};
  const std::vector<LeetConfig> dollar = {{1, "$x", "ay"}};
  // The two modes part in one row, "$-b-c": a look-alike symbol combined with separators is caught
  // by Strict and let through by Normal. Either of the two alone is caught by both, as "$bc" and
  // "a-b-c" show.
  const std::vector<Case> cases = {
      {partial, {}, "xxabcyy", true, true},
      {partial, {}, "XxAbCyy", true, true},
      {partial, {}, "a-b-c", true, true},
      {partial, {}, "a b  c", true, true},
      {partial, {}, "aabbcc", true, true},
      {partial, {}, "acb", false, false},
      {whole, {}, "abc hen", true, true},
      {whole, {}, "abchen", false, false},
      {whole, {}, "hen-abc", true, true},
      {partial, four, "4bc", true, true},
      {whole, four, "4bc", true, true},
      {partial, dollar, "$bc", true, true},
      {partial, dollar, "$-b-c", false, true},
      {partial, {}, "", false, false},
      // A capital in the configured word still finds the word: texts and words are both
      // lower-cased.
      {{{1, "ABC", false}}, {}, "xabc", true, true},
      // Empty words and symbols with an empty text are left out; the rest still work.
      {{{1, "", false}, {2, "abc", false}}, {{1, "", "a"}, {2, "4", ""}, {3, "4", "a"}}, "4bc", true, true},
      {{{1, "", false}}, {}, "anything", false, false},
  };
  for (const auto& c : cases) {
    // The same manager is configured again for each row, so Configure has to replace the earlier
    // lists. If the partial "abc" of the first rows survived, "abchen" would be found in the
    // whole-word rows.
    manager.Configure(c.words, c.symbols);
    EXPECT_EQ(manager.HasForbiddenWords(c.name, ForbiddenWordsMode::Normal), c.normal) << c.name;
    EXPECT_EQ(manager.HasForbiddenWords(c.name, ForbiddenWordsMode::Strict), c.strict) << c.name;
  }
  EXPECT_FALSE(manager.HasForbiddenWords("abc", static_cast<ForbiddenWordsMode>(7)));
}

TEST_F(ForbiddenWordsFilter, NothingIsForbiddenBeforeTheWordsAreTakenAndWithNoManager) {
  EXPECT_FALSE(manager.HasForbiddenWords("abc", ForbiddenWordsMode::Strict));
  EXPECT_FALSE(ForbiddenWordsUtility::HasForbiddenWords("abc", ForbiddenWordsMode::Strict));
  ForbiddenWordsUtility::CheckForProfanity();  // no manager: nothing happens
}

TEST_F(ForbiddenWordsFilter, ALongNameAgainstManyWordsIsAnsweredAndAHostileOneToo) {
  std::vector<ForbiddenWordsConfig> words;
  // The words look like nested repetitions but are meant literally. Even numbers are whole words
  // and odd ones partial, so both kinds of matcher get 250 entries.
  for (int i = 0; i < 500; ++i) words.push_back({i, "w" + std::to_string(i) + "q(a+\\s*)+", i % 2 == 0});
  manager.Configure(words, {{1, "$", "a"}});
  // The backtracking form of these words never finishes on this name.
  const std::string name(10000, 'a');
  // The name has no "w", with which all the words begin, so the answer is no after reading 10000
  // characters. What is really tested is that the answer arrives.
  EXPECT_FALSE(manager.HasForbiddenWords(name, ForbiddenWordsMode::Strict));
  // Word 499 is partial and literal: its brackets, plus signs and backslash must appear in the
  // text, and "aaa" counts as its single "a".
  EXPECT_TRUE(manager.HasForbiddenWords(name + " w499q(aaa+\\s*)+", ForbiddenWordsMode::Strict));
}

class ForbiddenWordsSave : public yolkrise::testing::PersistenceFixture {};

TEST_F(ForbiddenWordsSave, AStoredForbiddenNameBecomesPlayerInBothSaveFilesAtTheFirstRead) {
  // The empty word comes first, so this also shows that it neither matches each name nor stops the
  // words after it.
  config->ForbiddenWords = {{1, "", false}, {2, "abc", false}};
  config->LeetSymbols = {{1, "4", "a"}};
  yolkrise::SaveFile stored;
  stored.PlayerData.SetPlayerName("x4bcx");
  // Both files are written before the start because the world loads its record from them; the
  // filter then has a stored name to judge.
  Write(MainFile(), Encoded(stored));
  Write(BackupFile(), Encoded(stored));
  StartAndSettle();
  auto& filter = world->CreateGameObject("ForbiddenWords").AddComponent<ForbiddenWordsManagerComponent>();
  filter.StartRoutine(filter.InitialiseComponent());
  // The record already holds the new name when StartRoutine returns. The files are read after two
  // more steps, which give the save time to reach the disk.
  EXPECT_EQ(Record().PlayerData.PlayerName(), "Player");
  Step(2);
  for (const auto& file : {MainFile(), BackupFile()}) {
    auto back = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(Read(file));
    ASSERT_TRUE(back) << file;
    EXPECT_EQ(back->PlayerData.PlayerName(), "Player") << file;
  }
  // The name-change popup asks the same question of a typed name.
  EXPECT_TRUE(ForbiddenWordsUtility::HasForbiddenWords("4bc", ForbiddenWordsMode::Strict));
  EXPECT_FALSE(ForbiddenWordsUtility::HasForbiddenWords("Hen", ForbiddenWordsMode::Strict));
  world.reset();  // the manager goes and unregisters
  EXPECT_FALSE(ForbiddenWordsUtility::HasForbiddenWords("4bc", ForbiddenWordsMode::Strict));
}

TEST_F(ForbiddenWordsSave, AnAllowedStoredNameStaysAndIsNotRewritten) {
  // The whole-word flag is what spares this name. As a partial word "abc" would be found in
  // "abcdef" and the name would be replaced.
  config->ForbiddenWords = {{1, "abc", true}};
  yolkrise::SaveFile stored;
  stored.PlayerData.SetPlayerName("abcdef");
  Write(MainFile(), Encoded(stored));
  StartAndSettle();
  auto& filter = world->CreateGameObject("ForbiddenWords").AddComponent<ForbiddenWordsManagerComponent>();
  filter.StartRoutine(filter.InitialiseComponent());
  EXPECT_EQ(Record().PlayerData.PlayerName(), "abcdef");
  Step(2);
  auto back = yolkrise::PersistenceService::DecryptString<yolkrise::SaveFile>(Read(MainFile()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->PlayerData.PlayerName(), "abcdef");
}

}  // namespace
