/*
 * Plays music on one source and effects on another, with sounds looked up by key in the database.
 * InitialiseComponent needs the database from Awake, as it starts the main track by key. Fades and
 * transitions run as a routine in m_musicOperation, and m_operationClip names the clip it leads
 * to; both change together through StartMusicOperation and StopMusicOperation. The two switches
 * decide whether play requests are taken at all.
 */
#include "ui/audio/sound_manager_component.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/settings_data.hpp"
#include "engine/loop/world.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

namespace {
float FrameTime(const engine::Component& c) { return static_cast<float>(c.GetGameObject().GetWorld().GetTime().DeltaTime()); }
}  // namespace

void SoundManagerComponent::Awake() {
  // A database set beforehand through SetSoundDatabase is kept and no file is read.
  if (!m_database) m_database = SoundDataObjectDatabase::Load(m_databaseResource);
}

engine::Routine SoundManagerComponent::InitialiseComponent() {
  SoundService::Register(this);
  // Started before the saved switches are read: if music is saved as off, EnableBGM(false) below
  // stops this fade and the source again.
  FadeInBGM(kMainMusicKey, 0.5f, true, 0.45f);
  if (const SettingsData* settings = SaveFileAccessor::SettingsData()) {
    EnableBGM(settings->MusicEnabled);
    m_sfxEnabled = settings->SFXEnabled;
  }
  co_return;
}

void SoundManagerComponent::OnDestroy() {
  if (SoundService::Manager() == this) SoundService::Register(nullptr);
}

bool SoundManagerComponent::ContainsKey(std::string_view key) const { return m_database && m_database->ContainsKey(key); }

// A paused source counts as having a track, so StartBGM and EnableBGM(true) do not start paused
// music over.
bool SoundManagerComponent::SourceHasTrack() const {
  const AudioSourceComponent* source = m_bgmSource.Get();
  return source && (source->IsPlaying() || source->IsPaused());
}

void SoundManagerComponent::EnableBGM(bool on) {
  m_bgmEnabled = on;
  AudioSourceComponent* source = m_bgmSource.Get();
  if (!source) return;
  if (on) {
    if (!SourceHasTrack()) source->Play();
  } else {
    // A fade or transition under way would start its next clip with the music off.
    StopMusicOperation();
    if (SourceHasTrack()) source->Stop();
  }
}

void SoundManagerComponent::StartBGM() {
  if (AudioSourceComponent* source = m_bgmSource.Get(); source && !SourceHasTrack()) source->Play();
}

void SoundManagerComponent::StopBGM() {
  // The routine goes first, since a running transition would otherwise start its clip after the
  // stop.
  StopMusicOperation();
  if (AudioSourceComponent* source = m_bgmSource.Get(); source && SourceHasTrack()) source->Stop();
}

void SoundManagerComponent::PauseBGM() {
  if (AudioSourceComponent* source = m_bgmSource.Get()) source->Pause();
}

void SoundManagerComponent::UnpauseBGM() {
  if (AudioSourceComponent* source = m_bgmSource.Get()) source->Unpause();
}

// Null both for a missing key and for an effect's key; the callers then return and leave the
// current music as it is.
const SoundDataObject* SoundManagerComponent::FindMusic(std::string_view key) const {
  const SoundDataObject* sound = m_database ? m_database->Find(key) : nullptr;
  if (!sound) return nullptr;
  if (!sound->IsBGM()) {
    LogUtility::Verbose("Audio is not a BGM!");
    return nullptr;
  }
  return sound;
}

void SoundManagerComponent::PlayBGM(const engine::AudioClipPtr& clip, bool loop, float volume) {
  AudioSourceComponent* source = m_bgmSource.Get();
  // A request made while music is off is dropped, not kept for when it is switched on.
  if (!m_bgmEnabled || !source) return;
  // Without this a fade still running would overwrite the volume set below in the next frame.
  StopMusicOperation();
  source->SetLooping(loop);
  source->SetVolume(volume);
  source->SetClip(clip);
  source->Play();
}

void SoundManagerComponent::PlayBGM(std::string_view key, bool loop, float volume) {
  if (const SoundDataObject* sound = FindMusic(key)) PlayBGM(sound->AudioClip(), loop, volume);
}

void SoundManagerComponent::StopMusicOperation() {
  StopRoutine(m_musicOperation);
  m_operationClip.clear();
}

void SoundManagerComponent::StartMusicOperation(engine::Routine routine, std::string targetClip) {
  StopMusicOperation();
  m_operationClip = std::move(targetClip);
  m_musicOperation = StartRoutine(std::move(routine));
}

void SoundManagerComponent::FadeInBGM(std::string_view key, float fadeTime, bool loop, float volume) {
  const SoundDataObject* sound = FindMusic(key);
  AudioSourceComponent* source = m_bgmSource.Get();
  if (!sound || !m_bgmEnabled || !source) return;
  StopMusicOperation();
  source->SetLooping(loop);
  // The same track already sounding rises from where it is; another one starts silent.
  if (source->Clip() != sound->AudioClip() || !source->IsPlaying()) {
    // Volume goes to zero before Play, so the new track is not heard at the old level.
    source->SetClip(sound->AudioClip());
    source->SetVolume(0.0f);
    source->Play();
  }
  StartMusicOperation(FadeIn(fadeTime, volume), sound->AudioClip() ? sound->AudioClip()->Name() : "");
}

void SoundManagerComponent::PlayBGMWithFadeTransition(std::string_view key, float fadeTime, bool loop, float volume) {
  const SoundDataObject* sound = FindMusic(key);
  AudioSourceComponent* source = m_bgmSource.Get();
  if (!sound || !m_bgmEnabled || !source) return;
  StopMusicOperation();
  source->SetLooping(loop);
  // The new clip's name is recorded at once, though the old clip still sounds while it fades out.
  StartMusicOperation(Transition(sound->AudioClip(), fadeTime, volume),
                      sound->AudioClip() ? sound->AudioClip()->Name() : "");
}

void SoundManagerComponent::ResetBGMToMainBGM(float volume) {
  const AudioSourceComponent* source = m_bgmSource.Get();
  if (!source) return;
  // Compares a clip name with a database key, so the main track is recognised only if its clip is
  // named like its key; otherwise each reset starts it over.
  const bool mainSounds = source->ClipName() == kMainMusicKey;
  // The main track may still sound while a transition fades it out towards another clip; that
  // counts as leaving, so it is started again. A fade leading to the main track is left to finish.
  const bool leadsElsewhere = IsRoutineRunning(m_musicOperation) && m_operationClip != kMainMusicKey;
  if (!mainSounds || leadsElsewhere) PlayBGM(kMainMusicKey, true, volume);
}

engine::Routine SoundManagerComponent::FadeOut(float fadeTime) {
  AudioSourceComponent* source = m_bgmSource.Get();
  if (!source) co_return;
  const float start = source->Volume();
  float volume = start;
  // No time to fade in, or nothing to fade: the end at once.
  while (fadeTime > 0.0f && volume > 0.0f) {
    co_await engine::NextFrame();
    volume -= start * FrameTime(*this) / fadeTime;
    // The last step can pass below zero, hence the clamp.
    source->SetVolume(std::max(0.0f, volume));
  }
  source->SetVolume(0.0f);
  source->Stop();
}

// Rises from the volume the source has, at a rate where fadeTime covers a full climb from 0 to 1.
// With 0.5 s and a target of 0.45, a start from silence takes about 0.225 s.
engine::Routine SoundManagerComponent::FadeIn(float fadeTime, float target) {
  AudioSourceComponent* source = m_bgmSource.Get();
  if (!source) co_return;
  if (!source->IsPlaying() && !source->IsPaused()) {
    source->SetVolume(0.0f);
    source->Play();
  }
  // Also keeps the division below from meeting a zero fadeTime.
  if (fadeTime <= 0.0f) {
    source->SetVolume(target);
    co_return;
  }
  float volume = source->Volume();
  while (volume < target) {
    co_await engine::NextFrame();
    volume += FrameTime(*this) / fadeTime;
    source->SetVolume(volume);
  }
}

// The clip is taken by value because the routine outlives the call that started it.
engine::Routine SoundManagerComponent::Transition(engine::AudioClipPtr clip, float fadeTime, float volume) {
  co_await FadeOut(fadeTime);
  // Fetched again after the wait, as the source may have gone during the fade.
  if (AudioSourceComponent* source = m_bgmSource.Get()) {
    source->SetClip(std::move(clip));
    source->SetVolume(0.0f);
    source->Play();
  }
  co_await FadeIn(fadeTime, volume);
}

// With no track the callback is dropped, not called. A second wait replaces the first, whose
// callback then never runs.
void SoundManagerComponent::WaitForBGMToFinish(std::function<void()> callback) {
  if (!SourceHasTrack()) return;
  StopRoutine(m_waitForFinish);
  m_waitForFinish = StartRoutine(WaitForFinish(std::move(callback)));
}

engine::Routine SoundManagerComponent::WaitForFinish(std::function<void()> callback) {
  const AudioSourceComponent* source = m_bgmSource.Get();
  // A looping track has no end to wait for, so the callback is not called.
  if (!source || source->IsLooping()) co_return;
  // Paused (under an advert) is not finished.
  while (SourceHasTrack()) co_await engine::NextFrame();
  // The wait follows the source, not one clip: a stop from StopBGM also leads here, and a new clip
  // started before the next check prolongs the wait.
  if (callback) callback();
}

void SoundManagerComponent::PlaySFX(const engine::AudioClipPtr& clip, float volume) {
  if (!m_sfxEnabled) return;
  if (AudioSourceComponent* source = m_sfxSource.Get()) source->PlayOnce(clip, volume);
}

void SoundManagerComponent::PlaySFX(std::string_view key, float volume) {
  const SoundDataObject* sound = m_database ? m_database->Find(key) : nullptr;
  if (!sound) return;
  if (sound->IsBGM()) {
    LogUtility::Verbose("Audio is not an SFX!");
    return;
  }
  // Goes through the clip overload, which applies the effects switch.
  PlaySFX(sound->AudioClip(), volume);
}

}  // namespace yolkrise
