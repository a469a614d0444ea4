/*
 * Chooses one quality profile from the loaded list by the device's year class and answers for it
 * through the quality service. Until the initialise step has chosen, reads fall back to one shared
 * default profile, so callers get a valid reference either way.
 */
#include "ui/quality/quality_manager_component.hpp"

#include <algorithm>

#include "core/utility/device_year_class.hpp"
#include "engine/loop/world.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

namespace {
const QualityParametersObject& DefaultProfile() {
  static const QualityParametersObject profile;
  return profile;
}
}  // namespace

// Null entries are dropped first, because the sort dereferences both sides. With profiles for
// 2014, 2018 and 2016 and a year class of 2017, the order becomes 2018, 2016, 2014; 2018 is too
// new, so 2016 is returned.
std::shared_ptr<const QualityParametersObject> QualityManagerComponent::Select(
    const std::vector<std::shared_ptr<const QualityParametersObject>>& profiles, int yearClass) {
  std::vector<std::shared_ptr<const QualityParametersObject>> ordered;
  for (const auto& profile : profiles)
    if (profile) ordered.push_back(profile);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->TargetYear > b->TargetYear; });
  for (const auto& profile : ordered)
    if (profile->TargetYear <= yearClass) return profile;
  return std::make_shared<QualityParametersObject>();
}

engine::Routine QualityManagerComponent::InitialiseComponent() {
  QualityService::Register(this);
  std::vector<std::shared_ptr<const QualityParametersObject>> profiles;
  for (const auto& ref : m_qualityParameters) profiles.push_back(ref.Load());
  m_current = Select(profiles, vantrel::runtime::DeviceYearClass::Get());
  co_return;
}

const QualityParametersObject& QualityManagerComponent::CurrentQualityParameters() const {
  return m_current ? *m_current : DefaultProfile();
}

void QualityManagerComponent::ApplyTargetFrameRate() {
  if (engine::World* world = engine::World::TryCurrent())
    world->GetTime().SetTargetFrameRate(CurrentQualityParameters().TargetFps);
}

// Without this the service would keep a pointer to a destroyed component.
void QualityManagerComponent::OnDestroy() { QualityService::Register(nullptr); }

}  // namespace yolkrise
