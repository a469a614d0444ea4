/*
 * Hands out numbered recording names from a counter that is loaded at construction and written
 * back after each name.
 */
#include "core/utility/recording_file_namer.hpp"

#include <limits>

#include "core/settings/settings_store_utility.hpp"

namespace vantrel::runtime {

RecordingFileNamer::RecordingFileNamer() {
  const std::int32_t stored = SettingsStoreUtility::GetInt(kCountKey, m_count);
  // Only a stored count above 1 replaces the default, so zero or negative values are ignored.
  if (stored > m_count) m_count = stored;
}

std::string RecordingFileNamer::DefaultFilename() {
  std::string name = kPrefix + std::to_string(m_count);
  // At the 32-bit maximum the count stays put instead of overflowing, and that name then repeats.
  if (m_count < std::numeric_limits<std::int32_t>::max()) ++m_count;
  SettingsStoreUtility::SetInt(kCountKey, m_count);
  return name;
}

}  // namespace vantrel::runtime
