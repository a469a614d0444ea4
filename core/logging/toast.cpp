#include "core/logging/toast.hpp"

#include "core/logging/log_utility.hpp"
#include "engine/statics/static_reset.hpp"

namespace vantrel::runtime {

void Toast::ShowToast(std::string_view message, bool /*longDisplay*/) {
  if (ToastEnabled()) LogUtility::Verbose("Toast: {0}", message);
}

namespace {

// A test that silences toasts leaves them on for the next one.
const engine::StaticReset kReset{[] { Toast::SetEnabled(true); }};

}  // namespace

}  // namespace vantrel::runtime
