/*
 * Rotates numbered copies of a rejected file and later deletes them by name pattern. The names
 * CopyPath builds and the expression in RemoveAll must change together, or old copies stay behind.
 * File system errors land in error codes instead of being thrown.
 */
#include "core/persistence/unusable_save_copies.hpp"

#include <regex>
#include <system_error>

#include "core/logging/log_utility.hpp"
#include "core/storage/storage_paths.hpp"

namespace yolkrise {

namespace fs = std::filesystem;

fs::path UnusableSaveCopies::Folder() { return fs::path(vantrel::runtime::StoragePaths::RootDirectory()); }

fs::path UnusableSaveCopies::CopyPath(const std::string& fileName, int age) {
  std::string name = fileName + ".unusable";
  if (age > 0) name += "." + std::to_string(age);
  return Folder() / name;
}

void UnusableSaveCopies::Keep(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  const std::string name = file.filename().string();
  fs::remove(CopyPath(name, kKeptPerFile - 1), ec);
  // Goes from old to new so that each rename finds its target name free: with three kept,
  // ".unusable.1" moves to ".unusable.2", then ".unusable" to ".unusable.1".
  for (int age = kKeptPerFile - 1; age > 0; --age) {
    if (fs::exists(CopyPath(name, age - 1), ec)) fs::rename(CopyPath(name, age - 1), CopyPath(name, age), ec);
  }
  const fs::path kept = CopyPath(name, 0);
  fs::copy_file(file, kept, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    vantrel::runtime::LogUtility::Warning("Unusable save file {0} could not be kept: {1}", file.string(), ec.message());
  } else {
    vantrel::runtime::LogUtility::Warning("Unusable save file kept as {0}", kept.string());
  }
}

void UnusableSaveCopies::RemoveAll() {
  // Takes any number, so copies with a higher one still go if kKeptPerFile is lowered.
  static const std::regex kCopyName(R"(.+\.unusable(\.[0-9]+)?)");
  std::error_code ec;
  // Entry errors have their own code, so one file that cannot be removed does not end the loop.
  for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (it->is_regular_file(entryError) && std::regex_match(it->path().filename().string(), kCopyName))
      fs::remove(it->path(), entryError);
  }
}

}  // namespace yolkrise
