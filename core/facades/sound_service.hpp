#pragma once

#include <functional>
#include <string_view>

#include "core/runtime/static_slot.hpp"
#include "engine/audio/audio_clip.hpp"

namespace yolkrise {

/// What the UI shell's sound manager offers the rest of the game. Beyond the three calls the
/// gameplay makes on every run, each operation does nothing unless the manager takes it.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual bool ContainsKey(std::string_view key) const = 0;
  virtual void PlaySFX(std::string_view key, float volume) = 0;
  /// Starts the main music at `volume` unless it already plays.
  virtual void ResetBGMToMainBGM(float volume) = 0;

  virtual void EnableBGM(bool /*on*/) {}
  virtual void EnableSFX(bool /*on*/) {}
  virtual bool IsBGMEnabled() const { return false; }
  virtual bool IsSFXEnabled() const { return false; }
  virtual void StartBGM() {}
  virtual void StopBGM() {}
  virtual void PauseBGM() {}
  virtual void UnpauseBGM() {}
  virtual void PlayBGM(const engine::AudioClipPtr& /*clip*/, bool /*loop*/, float /*volume*/) {}
  virtual void PlayBGM(std::string_view /*key*/, bool /*loop*/, float /*volume*/) {}
  virtual void FadeInBGM(std::string_view /*key*/, float /*fadeTime*/, bool /*loop*/, float /*volume*/) {}
  virtual void PlayBGMWithFadeTransition(std::string_view /*key*/, float /*fadeTime*/, bool /*loop*/, float /*volume*/) {}
  virtual void WaitForBGMToFinish(std::function<void()> /*callback*/) {}
  virtual void PlaySFX(const engine::AudioClipPtr& /*clip*/, float /*volume*/) {}
};

/// The sound facade of the UI shell; answers false and plays nothing while no sound
/// manager is registered.
class SoundService {
 public:
  /// The UI shell registers its manager; null unregisters it.
  static void Register(ISoundManager* manager) { s_manager = manager; }
  static ISoundManager* Manager() { return s_manager; }

  static bool ContainsKey(std::string_view key) { return s_manager && s_manager->ContainsKey(key); }
  static void PlaySFX(std::string_view key, float volume) {
    if (s_manager) s_manager->PlaySFX(key, volume);
  }
  static void PlaySFX(const engine::AudioClipPtr& clip, float volume) {
    if (s_manager) s_manager->PlaySFX(clip, volume);
  }
  static void ResetBGMToMainBGM(float volume) {
    if (s_manager) s_manager->ResetBGMToMainBGM(volume);
  }
  static void EnableBGM(bool on) {
    if (s_manager) s_manager->EnableBGM(on);
  }
  static void EnableSFX(bool on) {
    if (s_manager) s_manager->EnableSFX(on);
  }
  static bool IsBGMEnabled() { return s_manager && s_manager->IsBGMEnabled(); }
  static bool IsSFXEnabled() { return s_manager && s_manager->IsSFXEnabled(); }
  static void StartBGM() {
    if (s_manager) s_manager->StartBGM();
  }
  static void StopBGM() {
    if (s_manager) s_manager->StopBGM();
  }
  static void PauseBGM() {
    if (s_manager) s_manager->PauseBGM();
  }
  static void UnpauseBGM() {
    if (s_manager) s_manager->UnpauseBGM();
  }
  static void PlayBGM(const engine::AudioClipPtr& clip, bool loop, float volume) {
    if (s_manager) s_manager->PlayBGM(clip, loop, volume);
  }
  static void PlayBGM(std::string_view key, bool loop, float volume) {
    if (s_manager) s_manager->PlayBGM(key, loop, volume);
  }
  static void FadeInBGM(std::string_view key, float fadeTime, bool loop, float volume) {
    if (s_manager) s_manager->FadeInBGM(key, fadeTime, loop, volume);
  }
  static void PlayBGMWithFadeTransition(std::string_view key, float fadeTime, bool loop, float volume) {
    if (s_manager) s_manager->PlayBGMWithFadeTransition(key, fadeTime, loop, volume);
  }
  static void WaitForBGMToFinish(std::function<void()> callback) {
    if (s_manager) s_manager->WaitForBGMToFinish(std::move(callback));
  }

 private:
  static inline vantrel::runtime::StaticSlot<ISoundManager*> s_manager;
};

}  // namespace yolkrise
