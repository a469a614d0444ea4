#pragma once

#include <string_view>

namespace yolkrise {

/// The digest check of the save file: the MD5 of the text last written to the file that the
/// next start loads, kept in the settings store. When the configuration switches the check
/// on, a save file that does not match is treated as edited outside the game.
///
/// A write and the settings store are two files, so a crash can fall between them. The
/// digest of a text is therefore recorded as pending before the text is written and becomes
/// the stored digest after; a file that matches either is the game's own.
class SaveFileHashValidator final {
 public:
  static constexpr std::string_view kHashKey = "SaveFileHashKey";
  static constexpr std::string_view kDidSetHashKey = "DidSetSaveFileHashKey";
  static constexpr std::string_view kPendingHashKey = "SaveFilePendingHashKey";

  SaveFileHashValidator() = delete;

  /// Before a write of the text; saves the store when it changed.
  static void OnSaveFileWriting(std::string_view text);
  /// After the text was written whole: it becomes the stored digest (the store is saved).
  static void OnSaveFileSaved(std::string_view text);
  /// After a failed write: the file still holds what the stored digest describes.
  static void OnSaveFileWriteFailed();
  /// The load-time check; true while the configuration has it switched off.
  static bool DoesSaveFileMatchHash(std::string_view text);
};

}  // namespace yolkrise
