#pragma once

#include <filesystem>

namespace yolkrise::testing {

// A fresh folder under the system temporary folder (or under `base`), removed with the object.
class TempDir {
 public:
  TempDir();
  explicit TempDir(const std::filesystem::path& base);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace yolkrise::testing
