/*
 * Checks the list, queue, random-pick and dictionary helpers against small literal containers.
 * Tests that draw random numbers seed the shared engine::Random state with InitState first, so
 * their outcome does not depend on which tests ran before. Code and its fmt formatter serve the
 * last test: they make two different map keys print the same text. The unnamed namespace closes
 * around that formatter because a template specialization has to be declared in a namespace that
 * encloses the primary template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "core/utility/collection_extensions.hpp"
#include "core/utility/dictionary_utility.hpp"
#include "core/utility/queue_extensions.hpp"
#include "core/utility/random_picker.hpp"
#include "core/utility/shuffle_extensions.hpp"
#include "engine/math/random.hpp"

namespace {

using vantrel::runtime::CollectionExtensions;
using vantrel::runtime::DictionaryUtility;
using vantrel::runtime::QueueExtensions;
using vantrel::runtime::RandomPicker;
using vantrel::runtime::ShuffleExtensions;

TEST(CollectionExtensions, AddOnceAndInsertOnceKeepItemsUnique) {
  std::vector<std::string> list{"a", "b"};
  EXPECT_FALSE(CollectionExtensions::AddOnce(list, std::string("a")));
  EXPECT_TRUE(CollectionExtensions::AddOnce(list, std::string("c")));
  // AddOnce has just put "c" at the end, so the duplicate is refused wherever it sits and index 0
  // plays no part.
  EXPECT_FALSE(CollectionExtensions::InsertOnce(list, 0, std::string("c")));
  EXPECT_TRUE(CollectionExtensions::InsertOnce(list, 1, std::string("x")));
  // The exact order shows that a successful insert shifts later items right: "x" at index 1 pushes
  // "b" and "c" along.
  EXPECT_EQ(list, (std::vector<std::string>{"a", "x", "b", "c"}));
}

TEST(CollectionExtensions, IndexedReadsAnswerTheDefaultOutsideTheList) {
  const std::vector<int> list{10, 20, 30};
  struct Case {
    long long index;
    bool found;
    int item;
  };
  for (const Case c : {Case{-1, false, 0}, Case{0, true, 10}, Case{2, true, 30}, Case{3, false, 0}}) {
    // A sentinel that matches no expected value: a miss must overwrite the out parameter with 0,
    // not just return false.
    int item = -99;
    EXPECT_EQ(CollectionExtensions::TryGetItemAt(list, c.index, item), c.found) << c.index;
    EXPECT_EQ(item, c.item) << c.index;
  }
  const std::vector<int> empty;
  EXPECT_TRUE(CollectionExtensions::IsEmpty(empty));
  EXPECT_EQ(CollectionExtensions::GetFirstItem(empty), 0);
  EXPECT_EQ(CollectionExtensions::GetLastItem(empty), 0);
  EXPECT_EQ(CollectionExtensions::GetFirstItem(list), 10);
  EXPECT_EQ(CollectionExtensions::GetLastItem(list), 30);
}

TEST(CollectionExtensions, RandomItemStaysInsideTheListAndReachesEveryItem) {
  engine::Random::InitState(7);
  const std::deque<int> list{1, 2, 3};
  std::set<int> seen;
  // With even draws the chance of never seeing one of three items is about (2/3)^600, so a missing
  // value means that it cannot be reached.
  for (int i = 0; i < 600; ++i) {
    const int item = CollectionExtensions::GetRandomItem(list);
    ASSERT_GE(item, 1);
    ASSERT_LE(item, 3);
    seen.insert(item);
  }
  EXPECT_EQ(seen.size(), 3u);
  // An empty list has nothing to index, so the result is the value-initialized int, which lies
  // outside the 1 to 3 range used above.
  EXPECT_EQ(CollectionExtensions::GetRandomItem(std::vector<int>{}), 0);
}

TEST(CollectionExtensions, ShuffleCopiesAPermutationAndLeavesTheInputAlone) {
  engine::Random::InitState(11);
  EXPECT_TRUE(CollectionExtensions::Shuffle(std::vector<int>{}).empty());
  EXPECT_EQ(CollectionExtensions::Shuffle(std::vector<int>{5}), std::vector<int>{5});

  const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = ShuffleExtensions::Shuffle(input);
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Sorting undoes the shuffle only if no item was lost or doubled. It can be compared with the
  // input because the input is already ascending.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, input);
}

// Shuffles made one right after another (the same millisecond) must not all share one order.
TEST(CollectionExtensions, ShufflesInARowGiveDifferentOrders) {
  engine::Random::InitState(13);
  const std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 20; ++i) orders.insert(CollectionExtensions::Shuffle(input));
  // Ten items have 3,628,800 orders, so a repeat within 20 shuffles is very unlikely; 19 still
  // tolerates one.
  EXPECT_GE(orders.size(), 19u);
}

TEST(QueueExtensions, DequeueSafelyTakesTheOldestOrTheDefault) {
  std::queue<std::string> queue;
  EXPECT_TRUE(QueueExtensions::IsEmpty(queue));
  // Calling front or pop on an empty std::queue is undefined, so the helper has to look before it
  // takes.
  EXPECT_EQ(QueueExtensions::DequeueSafely(queue), "");
  queue.push("first");
  queue.push("second");
  EXPECT_EQ(QueueExtensions::DequeueSafely(queue), "first");
  std::deque<int> deque{4, 5};
  EXPECT_EQ(QueueExtensions::DequeueSafely(deque), 4);
  // The item is really removed from the caller's container, not just read.
  EXPECT_EQ(deque.size(), 1u);
}

TEST(RandomPicker, EmptyGivesTheFallbackAndASingleItemDrawsNothing) {
  EXPECT_EQ(RandomPicker<int>().RandomElement(-1), -1);

  // Records the number that follows this seed, then seeds again. Had the single pick used a draw,
  // the final Value call would return the second number of the sequence instead of the first.
  engine::Random::InitState(3);
  const float expected = engine::Random::Value();
  engine::Random::InitState(3);
  EXPECT_EQ(RandomPicker<int>(42).RandomElement(-1), 42);
  EXPECT_EQ(engine::Random::Value(), expected);  // the single pick left the sequence untouched
}

TEST(RandomPicker, IndexStaysBelowTheCountEvenForADrawOfOne) {
  struct Case {
    float draw;
    int count;
    std::size_t index;
  };
  // The index is the draw times the count, cut to a whole number: 0.33 x 3 = 0.99 gives 0 and 0.34
  // x 3 = 1.02 gives 1. A draw of 1.0 would give 3, one past the end, so it is held at the last
  // index, 2.
  for (const Case c : {Case{0.0f, 3, 0}, Case{0.33f, 3, 0}, Case{0.34f, 3, 1}, Case{0.5f, 2, 1}, Case{0.999f, 3, 2},
                       Case{1.0f, 3, 2}, Case{1.0f, 2, 1}}) {
    EXPECT_EQ(RandomPicker<int>::IndexForDraw(c.draw, c.count), c.index) << c.draw << " x " << c.count;
  }
  const RandomPicker<int> picker(std::vector<int>{7, 8, 9});
  EXPECT_EQ(picker.Count(), 3);
  engine::Random::InitState(5);
  std::set<int> seen;
  // The fallback -1 would join the set too, so the equality below also proves that it is not
  // returned while items exist.
  for (int i = 0; i < 600; ++i) seen.insert(picker.RandomElement(-1));
  EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
}

// Ordering uses the whole value, so 3 and 13 are separate keys in a std::map.
struct Code {
  int value;
  bool operator<(const Code& o) const { return value < o.value; }
};

}  // namespace

// Prints only the last decimal digit, so Code{13} reads "3" just like Code{3}.
template <>
struct fmt::formatter<Code> : fmt::formatter<int> {
  auto format(const Code& c, fmt::format_context& ctx) const { return fmt::formatter<int>::format(c.value % 10, ctx); }
};

namespace {

TEST(DictionaryUtility, KeysBecomeTheirTextFormAndCollisionsAreRejected) {
  const auto converted = DictionaryUtility::ConvertIDictionaryToDictionary(std::map<int, double>{{1, 0.5}, {22, 2.0}});
  EXPECT_EQ(converted.size(), 2u);
  EXPECT_EQ(converted.at("1"), 0.5);
  EXPECT_EQ(converted.at("22"), 2.0);

  const std::map<Code, int> clashing{{Code{3}, 1}, {Code{13}, 2}};  // both read "3"
  EXPECT_THROW(DictionaryUtility::ConvertIDictionaryToDictionary(clashing), std::invalid_argument);
}

}  // namespace
