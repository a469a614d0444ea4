// The main of every test binary: GoogleTest's, with one listener that puts every static of
// the game and the platform back to its launch state after each test, so the tests of a binary
// pass in any order and all in one process, not only one per process as ctest runs them.
#include <gtest/gtest.h>

#include "tests/support/process_statics.hpp"

namespace {

class ResetStaticsAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { yolkrise::testing::ResetProcessStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsAfterEachTest);
  return RUN_ALL_TESTS();
}
