#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound: its name, the WAV file it comes from and its length. A clip whose file cannot
/// be read has no length and plays nothing.
class AudioClip {
 public:
  /// Reads the file's header and length (logged with the file when it cannot be read);
  /// the clip is named after the file's stem unless a name is given.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name = {});

  const std::string& Name() const { return m_name; }
  const std::filesystem::path& File() const { return m_file; }
  double Length() const { return m_length; }
  bool IsReadable() const { return m_readable; }

  AudioClip(std::string name, std::filesystem::path file, double length, bool readable)
      : m_name(std::move(name)), m_file(std::move(file)), m_length(length), m_readable(readable) {}

 private:
  std::string m_name;
  std::filesystem::path m_file;
  double m_length = 0.0;
  bool m_readable = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
