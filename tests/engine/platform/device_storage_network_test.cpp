/*
 * Checks the free space and the network state reported for the machine, and the overrides that
 * replace them. An override holds for the whole process until it is set to nullopt, so each test
 * clears its own before asking the real device again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/disk_space.hpp"
#include "engine/platform/network_reachability.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::DiskSpace;
using engine::NetworkReachability;
using engine::Reachability;

TEST(DiskSpace, ReportsTheDataFoldersFileSystemUntilOverridden) {
  yolkrise::testing::TempDir temp;
  // None of these folders exists, yet the free space of the file system they would lie on must be
  // reported. The expected figure is taken from the temporary folder itself because
  // std::filesystem::space fails on a missing path.
  engine::Paths::SetPersistentDataPath(temp.Path() / "not" / "made" / "yet");
  const auto expected = static_cast<std::int64_t>(std::filesystem::space(temp.Path()).available / 1024);
  const std::int64_t reported = DiskSpace::AvailableKiB(true);
  EXPECT_GT(reported, 0);
  // Both figures are in KiB, so the tolerance is 64 MiB.
  EXPECT_NEAR(static_cast<double>(reported), static_cast<double>(expected), 64.0 * 1024);  // others write too
  DiskSpace::SetOverride(5);
  EXPECT_EQ(DiskSpace::AvailableKiB(true), 5);
  EXPECT_EQ(DiskSpace::AvailableKiB(false), 5);
  DiskSpace::SetOverride(std::nullopt);
  EXPECT_GT(DiskSpace::AvailableKiB(true), 0);
  // The persistent path still points below the temporary folder, so it is put back for the tests
  // that follow.
  engine::Paths::Reset();
}

TEST(NetworkReachability, AnOverrideStandsInForTheDevice) {
  for (Reachability state : {Reachability::NotReachable, Reachability::ReachableViaCarrierDataNetwork,
                             Reachability::ReachableViaLocalAreaNetwork}) {
    NetworkReachability::SetOverride(state);
    EXPECT_EQ(NetworkReachability::Current(), state);
    EXPECT_EQ(NetworkReachability::IsReachable(), state != Reachability::NotReachable);
  }
  NetworkReachability::SetOverride(std::nullopt);
  const Reachability device = NetworkReachability::Current();
  // The real answer depends on the machine running the test, so either is accepted, but a carrier
  // network is not.
  EXPECT_TRUE(device == Reachability::NotReachable || device == Reachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
