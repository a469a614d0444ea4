/*
 * Checks how the device's zone name is chosen: a usable TZ value wins, then the target of the
 * localtime link, then "UTC". Both inputs are passed in, so the machine's own settings play no
 * part.
 */
#include "engine/time/time_zone.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_dir.hpp"

namespace {

TEST(DeviceTimeZone, ReadsTheVariableThenTheLocaltimeLinkThenSaysUtc) {
  yolkrise::testing::TempDir dir;
  const auto link = dir.Path() / "localtime";
  std::filesystem::create_symlink("/usr/share/zoneinfo/America/Sao_Paulo", link);
  const auto plainFile = dir.Path() / "plain";
  { std::FILE* f = std::fopen(plainFile.c_str(), "w"); std::fclose(f); }
  struct Case {
    // No value means the variable is unset, which is distinct from set but empty; both fall
    // through to the link.
    std::optional<std::string> tz;
    std::filesystem::path localtime;
    std::string expected;
  };
  // A leading colon and the path up to the zone folder, "posix" included, are cut off. A
  // daylight-saving rule, a path that climbs upwards or a value with quotes is no zone name, so
  // the link decides.
  const Case cases[] = {
      {"Europe/Lisbon", link, "Europe/Lisbon"},
      {":Asia/Tokyo", link, "Asia/Tokyo"},
      {"/usr/share/zoneinfo/posix/Africa/Lagos", link, "Africa/Lagos"},
      {"Etc/GMT+3", link, "Etc/GMT+3"},
      {"EST5EDT,M3.2.0,M11.1.0", link, "America/Sao_Paulo"},
      {"", link, "America/Sao_Paulo"},
      {"../../etc/passwd", link, "America/Sao_Paulo"},
      {"Europe/Lisbon\"},{\"x", link, "America/Sao_Paulo"},
      {std::nullopt, link, "America/Sao_Paulo"},
      {std::nullopt, plainFile, "UTC"},
      {std::nullopt, dir.Path() / "missing", "UTC"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::DeviceTimeZone::IanaNameFrom(c.tz ? std::optional<std::string_view>(*c.tz) : std::nullopt, c.localtime),
              c.expected)
        << (c.tz ? *c.tz : "(no TZ)") << " / " << c.localtime;
}

TEST(DeviceTimeZone, LinkOutsideAnyZoneFolderIsNoZone) {
  yolkrise::testing::TempDir dir;
  const auto link = dir.Path() / "localtime";
  // The target has no zoneinfo folder to cut a name from.
  std::filesystem::create_symlink("/tmp/somewhere", link);
  EXPECT_EQ(engine::DeviceTimeZone::IanaNameFrom(std::nullopt, link), "UTC");
}

}  // namespace
