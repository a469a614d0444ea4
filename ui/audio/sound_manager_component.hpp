#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/facades/sound_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "ui/audio/audio_source_component.hpp"
#include "ui/audio/sound_data_object_database.hpp"

namespace yolkrise {

/// All of the game's own music and effects, reached through `SoundService`: one music and
/// one effect source, sounds looked up by key in the sound database, the player's music and
/// sound switches (from the save data at start-up) and the music fades.
///
/// The music source runs one operation at a time: a new fade, transition or play stops the
/// running one and goes on from the volume the source has, so two fades never fight over
/// the volume and a transition cut short never brings its clip back afterwards. A paused
/// source has not finished its track.
class SoundManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent,
                                    public ISoundManager {
  ENGINE_COMPONENT("SoundManagerComponent")
 public:
  static constexpr std::string_view kMainMusicKey = "BGM_MainGameMusic";

  engine::Routine InitialiseComponent() override;

  bool ContainsKey(std::string_view key) const override;
  void EnableBGM(bool on) override;
  void EnableSFX(bool on) override { m_sfxEnabled = on; }
  bool IsBGMEnabled() const override { return m_bgmEnabled; }
  bool IsSFXEnabled() const override { return m_sfxEnabled; }
  void StartBGM() override;
  void StopBGM() override;
  void PauseBGM() override;
  void UnpauseBGM() override;
  void PlayBGM(const engine::AudioClipPtr& clip, bool loop, float volume) override;
  void PlayBGM(std::string_view key, bool loop, float volume) override;
  void FadeInBGM(std::string_view key, float fadeTime, bool loop, float volume) override;
  void PlayBGMWithFadeTransition(std::string_view key, float fadeTime, bool loop, float volume) override;
  void ResetBGMToMainBGM(float volume) override;
  void WaitForBGMToFinish(std::function<void()> callback) override;
  void PlaySFX(const engine::AudioClipPtr& clip, float volume) override;
  void PlaySFX(std::string_view key, float volume) override;

  AudioSourceComponent* BGMSource() const { return m_bgmSource.Get(); }
  AudioSourceComponent* SFXSource() const { return m_sfxSource.Get(); }
  const SoundDataObjectDatabase* SoundDatabase() const { return m_database.get(); }
  void SetSoundDatabase(std::shared_ptr<SoundDataObjectDatabase> database) { m_database = std::move(database); }

  template <class V>
  friend void Fields(V& v, SoundManagerComponent& c) {
    v("BGMSource", c.m_bgmSource);
    v("SFXSource", c.m_sfxSource);
    v("IsBGMEnabled", c.m_bgmEnabled);
    v("IsSFXEnabled", c.m_sfxEnabled);
    v("SoundDatabase", c.m_databaseResource);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  const SoundDataObject* FindMusic(std::string_view key) const;
  bool SourceHasTrack() const;
  void StopMusicOperation();
  void StartMusicOperation(engine::Routine routine, std::string targetClip);
  engine::Routine FadeOut(float fadeTime);
  engine::Routine FadeIn(float fadeTime, float volume);
  engine::Routine Transition(engine::AudioClipPtr clip, float fadeTime, float volume);
  engine::Routine WaitForFinish(std::function<void()> callback);

  engine::Ref<AudioSourceComponent> m_bgmSource;
  engine::Ref<AudioSourceComponent> m_sfxSource;
  bool m_bgmEnabled = true;
  bool m_sfxEnabled = true;
  std::string m_databaseResource = "Audio/SoundDatabase.json";
  std::shared_ptr<SoundDataObjectDatabase> m_database;
  engine::RoutineHandle m_musicOperation;
  std::string m_operationClip;  // the clip the running operation leads to
  engine::RoutineHandle m_waitForFinish;
};

}  // namespace yolkrise
