#pragma once

#include <cstdint>
#include <string>

namespace vantrel::runtime {

/// Default names of recorded videos the player left unnamed: "YolkriseRecording_1", then _2
/// and so on. The count survives restarts in the settings store ("videoCount"); a missing or
/// unusable stored count starts at 1.
class RecordingFileNamer {
 public:
  static constexpr const char* kCountKey = "videoCount";
  static constexpr const char* kPrefix = "YolkriseRecording_";

  RecordingFileNamer();
  /// The next default name; the count moves on and is stored.
  std::string DefaultFilename();

 private:
  std::int32_t m_count = 1;
};

}  // namespace vantrel::runtime
