#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/statics/static_slot.hpp"
#include "services/monetisation/purchases/sku_details.hpp"

namespace vantrel::billing {

/// Where a verified purchase is reported for install attribution. The billing layer sits
/// below the analytics networks, so the attribution network plugs its recorder in here at
/// start-up; until it does, verified purchases are simply not attributed.
class PurchaseAttribution {
 public:
  using Recorder =
      std::function<void(const SkuDetails& details, const std::string& receipt, const std::string& signature)>;

  /// The attribution network installs its recorder; an empty function removes it.
  static void SetRecorder(Recorder recorder) { s_recorder = std::move(recorder); }

  /// Reports one verified purchase.
  static void LogTransaction(const SkuDetails& details, const std::string& receipt, const std::string& signature) {
    if (const Recorder& recorder = s_recorder.Get()) recorder(details, receipt, signature);
  }

 private:
  static inline engine::StaticSlot<Recorder> s_recorder;
};

}  // namespace vantrel::billing
