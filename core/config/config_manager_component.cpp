/*
 * Takes flight deliveries from the event to the configuration in use. OnFlightsSuccess numbers
 * each one and has its text parsed through a future; the completion handler files the outcome
 * under that number in the shared Merges, and ApplyInOrder passes whatever is next in line to
 * Apply. Apply tries the merge on a staged copy before it changes the configuration and notifies
 * observers.
 */
#include "core/config/config_manager_component.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/config/app_config_holder.hpp"
#include "core/config/object_variable.hpp"
#include "core/logging/tag_log_utility.hpp"
#include "core/threading/future.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel {

struct ConfigManagerComponent::Merges {
  std::uint64_t nextDelivery = 0;
  std::uint64_t nextToApply = 0;
  std::map<std::uint64_t, std::optional<engine::serialization::Json>> finished;  // none: not readable
};

namespace {

constexpr std::string_view kTag = "ConfigManagerComponent";

using engine::serialization::Json;

std::string JoinErrors(const std::vector<std::string>& errors) {
  std::string joined;
  for (const std::string& e : errors) joined += (joined.empty() ? "" : "; ") + e;
  return joined;
}

// Merges into a copy first; the configuration in use takes the copy only when the whole
// delivery fitted.
void Apply(const Json& delivered) {
  // The shared_ptr copy keeps the object alive through the whole call, even if an observer
  // replaces the configuration in use.
  const std::shared_ptr<features::AppConfig> config = AppConfigHolder::Config();
  if (!config) return LogUtility::Warning(kTag, "Flights error: no configuration is in use");
  std::unique_ptr<features::AppConfig> staged = config->CreateNewInstance();
  // A new instance holds the class defaults, so the current values go in first; otherwise fields
  // the delivery does not name would fall back to their defaults.
  staged->OverwriteFromJson(config->ToJson());
  if (const std::vector<std::string> errors = staged->OverwriteFromJson(delivered); !errors.empty())
    return LogUtility::Warning(kTag, "Flights error: " + JoinErrors(errors));
  // The held object is updated in place, not swapped, so whoever keeps a pointer to it sees the
  // new values; observers are told only afterwards.
  config->OverwriteFromJson(staged->ToJson());
  LogUtility::Verbose(kTag, "Flights complete: " + engine::serialization::DumpJson(config->ToJson()));
  config->NotifyObservers();
}

void ApplyInOrder(ConfigManagerComponent::Merges& merges) {
  for (auto it = merges.finished.find(merges.nextToApply); it != merges.finished.end();
       it = merges.finished.find(merges.nextToApply)) {
    // If delivery 1 finishes before 0, nothing is applied until 0 is in; then both are applied in
    // one go. An entry without a value is only stepped over.
    if (it->second) Apply(*it->second);
    merges.finished.erase(it);
    ++merges.nextToApply;
  }
}

}  // namespace

ConfigManagerComponent::ConfigManagerComponent() : m_merges(std::make_shared<Merges>()) {}

engine::Routine ConfigManagerComponent::InitialiseComponent() { co_return; }

void ConfigManagerComponent::OnFlightsSuccess(runtime::VantrelConfigAsset* argument) {
  const auto* variable = dynamic_cast<const ObjectVariable*>(argument);
  if (!variable || !variable->Value.is_object()) return;
  const std::uint64_t delivery = m_merges->nextDelivery++;
  auto future = threading::Future<Json>::Create();
  // Captures the shared Merges instead of the component, so an answer that comes after the
  // component is gone still finds its state.
  future->OnComplete([merges = m_merges, delivery](threading::IFuture<Json>& done) {
    if (done.State() == threading::FutureState::Success) {
      merges->finished[delivery] = done.Value();
    } else {
      std::string why = "unknown error";
      try {
        std::rethrow_exception(done.Error());
      } catch (const std::exception& e) {
        why = e.what();
      } catch (...) {
      }
      LogUtility::Warning(kTag, "Flights error: " + why);
      // A failed delivery is entered too, or its missing number would hold back every later one.
      merges->finished[delivery] = std::nullopt;
    }
    ApplyInOrder(*merges);
  });
  // The worker reads its own copy of the delivery: text written as the cache holds it.
  future->Process([text = engine::serialization::DumpJson(variable->Value)] {
    std::string error;
    std::optional<Json> parsed = engine::serialization::ParseJson(text, &error);
    if (!parsed) throw std::runtime_error(error);
    return std::move(*parsed);
  });
}

void ConfigManagerComponent::OnFlightsFail(runtime::VantrelConfigAsset* argument) {
  const auto* text = dynamic_cast<const StringVariable*>(argument);
  LogUtility::Warning(kTag, "Flights failed: " + (text ? text->ToString() : std::string()));
}

}  // namespace vantrel
