/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "tests/support/temp_dir.hpp"

#include <atomic>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

namespace yolkrise::testing {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& base) {
  static std::atomic<int> counter{0};
  std::random_device rd;
  for (;;) {
    m_path = base / ("yolkrise-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                     std::to_string(rd() % 100000));
    std::error_code ec;
    // True only when a folder was really created, so a name already taken leads to another try.
    if (std::filesystem::create_directories(m_path, ec)) break;
  }
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

}  // namespace yolkrise::testing
