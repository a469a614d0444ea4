#pragma once

#include <string_view>

namespace yolkrise {

/// What the UI shell's sound manager offers the gameplay.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual bool ContainsKey(std::string_view key) const = 0;
  virtual void PlaySFX(std::string_view key, float volume) = 0;
  virtual void ResetBGMToMainBGM(float seconds) = 0;
  /// Fades the playing music out and the named one in.
  virtual void PlayBGMWithFadeTransition(std::string_view /*key*/, float /*fadeSeconds*/, bool /*loop*/, float /*volume*/) {}
  virtual void FadeInBGM(std::string_view /*key*/, float /*fadeSeconds*/, bool /*loop*/, float /*volume*/) {}
  virtual bool IsBGMPlaying() const { return false; }
};

/// The sound facade of the UI shell; answers false and plays nothing while no sound
/// manager is registered.
class SoundService {
 public:
  /// The UI shell registers its manager; null unregisters it.
  static void Register(ISoundManager* manager) { s_manager = manager; }

  static bool ContainsKey(std::string_view key) { return s_manager && s_manager->ContainsKey(key); }
  static void PlaySFX(std::string_view key, float volume) {
    if (s_manager) s_manager->PlaySFX(key, volume);
  }
  static void ResetBGMToMainBGM(float seconds) {
    if (s_manager) s_manager->ResetBGMToMainBGM(seconds);
  }
  static void PlayBGMWithFadeTransition(std::string_view key, float fadeSeconds, bool loop, float volume) {
    if (s_manager) s_manager->PlayBGMWithFadeTransition(key, fadeSeconds, loop, volume);
  }
  static void FadeInBGM(std::string_view key, float fadeSeconds, bool loop, float volume) {
    if (s_manager) s_manager->FadeInBGM(key, fadeSeconds, loop, volume);
  }
  /// Without a sound manager no music plays, so a wait for it to finish ends at once.
  static bool IsBGMPlaying() { return s_manager && s_manager->IsBGMPlaying(); }

 private:
  static inline ISoundManager* s_manager = nullptr;
};

}  // namespace yolkrise
