/*
 * Checks IsMainThread on the test's own thread and on a worker.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/threading/main_thread.hpp"

namespace {

TEST(MainThread, IsTheThreadThatStartedTheProgramAndNoWorker) {
  EXPECT_TRUE(engine::IsMainThread());
  // Starts true, so only the worker's answer can turn it false.
  bool onWorker = true;
  std::thread([&] { onWorker = engine::IsMainThread(); }).join();
  EXPECT_FALSE(onWorker);
}

}  // namespace
