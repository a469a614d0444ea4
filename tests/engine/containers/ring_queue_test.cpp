/*
 * Drives the queue and a std::deque with the same operations and compares them after each step,
 * then checks when the queue's storage changes and when it lets go of its items. The step lists
 * steer the ring into wrapping and growing, since an item's place in the storage then differs from
 * its place in the order. Capacity and reference counts make visible what the order of items
 * cannot show.
 */
#include "engine/containers/ring_queue.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::RingQueue;

// One step of a case: push that many new items (> 0), pop that many (< 0), or clear (0).
struct OrderCase {
  std::string name;
  std::vector<int> steps;
};

class RingQueueOrder : public testing::TestWithParam<OrderCase> {};

// Numbers are never reused within a case, so a lost, doubled or swapped item shows up as a wrong
// value. In GrowsWhileWrapped, 8 pushes fill the ring, 3 pops and 3 pushes put the newest items
// ahead of the oldest in storage, and the next push must grow it without changing the order.
TEST_P(RingQueueOrder, KeepsFirstInFirstOutThroughWrapAroundGrowthAndClearing) {
  RingQueue<int> queue;
  std::deque<int> expected;
  int next = 0;
  for (const int step : GetParam().steps) {
    // For a step of 0 neither loop below runs, so clearing is all it does.
    if (step == 0) {
      queue.clear();
      expected.clear();
    }
    for (int i = 0; i < step; ++i) {
      queue.push_back(next);
      expected.push_back(next++);
    }
    for (int i = 0; i > step; --i) {
      // Ends the test if a case pops more than it pushed, before front() is called on an empty
      // queue.
      ASSERT_FALSE(queue.empty());
      EXPECT_EQ(queue.front(), expected.front());
      queue.pop_front();
      expected.pop_front();
    }
    ASSERT_EQ(queue.size(), expected.size()) << "after step " << step;
    EXPECT_EQ(queue.empty(), expected.empty());
    // Walks the queue through its iterators, which must follow the wrap as front and pop_front do.
    EXPECT_EQ(std::vector<int>(queue.begin(), queue.end()), std::vector<int>(expected.begin(), expected.end()))
        << "after step " << step;
  }
}

// The first ring holds 8; the cases push past it from every head position that matters.
INSTANTIATE_TEST_SUITE_P(
    Cases, RingQueueOrder,
    testing::Values(OrderCase{"FillsWithoutWrapping", {5}}, OrderCase{"WrapsBeforeGrowing", {6, -4, 5, -3, 2}},
                    OrderCase{"GrowsWhenFullFromTheStart", {8, 1, -9}},
                    OrderCase{"GrowsWhileWrapped", {8, -3, 3, 1, -2, 20}},
                    OrderCase{"GrowsTwiceWhileWrapped", {7, -5, 14, -6, 30, -35}},
                    OrderCase{"EmptiesAndRefills", {3, -3, 12, -12, 1}}, OrderCase{"ClearsWhileWrapped", {6, -4, 5, 0, 9, -2}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(RingQueue, CyclingAtASteadySizeKeepsTheStorageItGrewOrWasGiven) {
  // More than the first ring holds, so the run without reserve has to grow on the way.
  constexpr int kSize = 20;
  for (const bool reserved : {false, true}) {
    SCOPED_TRACE(reserved ? "reserved up front" : "grown by pushes");
    RingQueue<int> queue;
    if (reserved) queue.reserve(kSize);
    const std::size_t given = queue.capacity();
    for (int i = 0; i < kSize; ++i) queue.push_back(i);
    const std::size_t grown = queue.capacity();
    ASSERT_GE(grown, static_cast<std::size_t>(kSize));
    if (reserved) {
      EXPECT_EQ(grown, given);
    }
    // A pool handing out and taking back at a steady size: every item comes back kSize later.
    for (int i = kSize; i < 20000; ++i) {
      // Starts at i = 20 with item 0 in front. Nearly 20000 rounds move the head around the ring
      // many times.
      ASSERT_EQ(queue.front(), i - kSize);
      queue.pop_front();
      queue.push_back(i);
      ASSERT_EQ(queue.capacity(), grown) << "after " << i << " items";
    }
    queue.clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.capacity(), grown);
  }
}

TEST(RingQueue, ItemsTakenOutOrClearedAreNoLongerHeld) {
  const auto taken = std::make_shared<int>(1);
  const auto cleared = std::make_shared<int>(2);
  RingQueue<std::shared_ptr<int>> queue;
  queue.push_back(taken);
  queue.push_back(cleared);
  queue.pop_front();
  // The test's own pointer is the last one left. A pop that merely moved the head would leave a
  // copy in the old slot and the count at 2.
  EXPECT_EQ(taken.use_count(), 1);
  EXPECT_EQ(cleared.use_count(), 2);
  queue.clear();
  EXPECT_EQ(cleared.use_count(), 1);
}

}  // namespace
