/*
 * Forwards preference calls to whichever settings store is installed at that moment; no pointer is
 * kept here, so a store installed later is used from the next call on. The bool pair is built on
 * the int pair and takes its behaviour without a store from there.
 */
#include "core/settings/prefs_wrapper.hpp"

#include "engine/settings/settings_store.hpp"

namespace vantrel::runtime {

namespace {
// Null while no store is installed, hence the test before each use.
engine::SettingsStore* Store() { return engine::SettingsStore::Installed(); }
}  // namespace

std::string PrefsWrapper::GetString(std::string_view key, std::string_view fallback) {
  return Store() ? Store()->GetString(key, fallback) : std::string(fallback);
}
void PrefsWrapper::SetString(std::string_view key, std::string_view value) {
  if (Store()) Store()->SetString(key, value);
}
std::int32_t PrefsWrapper::GetInt(std::string_view key, std::int32_t fallback) {
  return Store() ? Store()->GetInt(key, fallback) : fallback;
}
void PrefsWrapper::SetInt(std::string_view key, std::int32_t value) {
  if (Store()) Store()->SetInt(key, value);
}
float PrefsWrapper::GetFloat(std::string_view key, float fallback) {
  return Store() ? Store()->GetFloat(key, fallback) : fallback;
}
void PrefsWrapper::SetFloat(std::string_view key, float value) {
  if (Store()) Store()->SetFloat(key, value);
}
// A stored 2 reads as false even when the fallback is true.
bool PrefsWrapper::GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }
void PrefsWrapper::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
bool PrefsWrapper::HasKey(std::string_view key) { return Store() && Store()->HasKey(key); }
void PrefsWrapper::DeleteKey(std::string_view key) {
  if (Store()) Store()->DeleteKey(key);
}
void PrefsWrapper::DeleteAll() {
  if (Store()) Store()->DeleteAll();
}
// Also false when no store is installed.
bool PrefsWrapper::Save() { return Store() && Store()->Save(); }

}  // namespace vantrel::runtime
