/*
 * Sorts the features by the optional interfaces they implement, initialises them, and then passes
 * pause, resume and frame events only to those that asked. `OnAwake` fills the three call lists
 * and `Init` opens the gate that the event methods check. Neither looks at whether a feature is
 * enabled.
 */
#include "core/features/feature_list.hpp"

#include <string>

#include "core/logging/tag_log_utility.hpp"

namespace vantrel::features {

namespace {
void LogFeature(const std::string& text) { LogUtility::Verbose("Feature", text, "orange"); }
}  // namespace

void FeatureList::OnAwake() {
  m_awoke = false;
  // The call lists hold raw pointers into `Features`, so after that array changes they are stale
  // until `OnAwake` runs again.
  m_pausables.clear();
  m_resumables.clear();
  m_updateables.clear();
  for (const auto& feature : Features) {
    if (!feature) continue;
    if (dynamic_cast<IPausable*>(feature.get())) m_pausables.push_back(feature.get());
    if (dynamic_cast<IResumable*>(feature.get())) m_resumables.push_back(feature.get());
    if (auto* updateable = dynamic_cast<IUpdateable*>(feature.get())) m_updateables.push_back(updateable);
  }
}

void FeatureList::Init(IContext& context) {
  if (m_awoke) return;
  for (const auto& feature : Features) {
    if (!feature) continue;
    LogFeature("Initializing " + feature->ToString());
    feature->Init(context);
  }
  // Set only after the whole walk, so an event that arrives during a feature's `Init` is still
  // dropped.
  m_awoke = true;
}

void FeatureList::OnPause() {
  if (!m_awoke) return;
  for (Feature* feature : m_pausables) {
    LogFeature("Pausing " + feature->ToString());
    // `Feature` does not derive from `IPausable`, hence the cross-cast; it succeeds because
    // `OnAwake` listed only features that passed the same cast.
    dynamic_cast<IPausable&>(*feature).OnPause();
  }
}

void FeatureList::OnResume() {
  if (!m_awoke) return;
  for (Feature* feature : m_resumables) {
    LogFeature("Resuming " + feature->ToString());
    dynamic_cast<IResumable&>(*feature).OnResume();
  }
}

void FeatureList::OnUpdate(float deltaTime) {
  if (!m_awoke) return;
  for (IUpdateable* feature : m_updateables) feature->OnUpdate(deltaTime);
}

}  // namespace vantrel::features
