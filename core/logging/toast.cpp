#include "core/logging/toast.hpp"

#include "core/logging/log_utility.hpp"

namespace vantrel::runtime {

void Toast::ShowToast(std::string_view message, bool /*longDisplay*/) {
  if (ToastEnabled()) LogUtility::Verbose("Toast: {0}", message);
}

}  // namespace vantrel::runtime
