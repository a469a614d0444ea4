#pragma once

#include <string>
#include <string_view>

namespace yolkrise {

/// The digest check of the save file: the MD5 of the text last written to the file that the
/// next start loads, kept in the settings store. When the configuration switches the check
/// on, a save file that does not match is treated as edited outside the game.
///
/// A write and the settings store are two files, so a crash can fall between them. Before a
/// write the store is saved once with the new text's digest as the stored one and the digest
/// it replaces kept beside it; a file that matches either is the game's own. The write's end
/// only drops the replaced digest in memory: the store reaches the disk with the next save,
/// and until then the kept digest merely names the file the write replaced. One store write
/// per save instead of one before and one after the file.
class SaveFileHashValidator final {
 public:
  static constexpr std::string_view kHashKey = "SaveFileHashKey";
  static constexpr std::string_view kDidSetHashKey = "DidSetSaveFileHashKey";
  /// The digest of the file a write under way replaces. The stored name is the one earlier
  /// builds used for the digest of the incoming text; the load check accepts a file matching
  /// either key, so their stores read correctly too.
  static constexpr std::string_view kReplacedHashKey = "SaveFilePendingHashKey";

  /// The digest of a save file's text, worked out once for the calls before and after its write.
  struct Digest {
    explicit Digest(std::string_view text);
    std::string hex;
  };

  SaveFileHashValidator() = delete;

  /// Before a write of the text: records its digest and keeps the one it replaces, in one
  /// save of the store. False, with nothing saved, when the text's digest is already the
  /// stored one.
  static bool OnSaveFileWriting(std::string_view text) { return OnSaveFileWriting(Digest(text)); }
  static bool OnSaveFileWriting(const Digest& digest);
  /// After the text was written whole: the replaced digest is no longer needed.
  static void OnSaveFileSaved(std::string_view text) { OnSaveFileSaved(Digest(text)); }
  static void OnSaveFileSaved(const Digest& digest);
  /// After a failed write whose digest `OnSaveFileWriting` recorded: the file still holds what the replaced digest describes, which
  /// becomes the stored one again (the store is saved).
  static void OnSaveFileWriteFailed();
  /// The load-time check; true while the configuration has it switched off.
  static bool DoesSaveFileMatchHash(std::string_view text);
};

}  // namespace yolkrise
