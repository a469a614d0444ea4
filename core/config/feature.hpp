#pragma once

#include <string>

#include "core/runtime/type_name.hpp"
#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel {

class IContext;  // the application-side context that initialises the features

/// A unit of optional functionality held by the feature list and initialised once per run.
/// Each feature decides itself what being disabled means.
class Feature : public runtime::VantrelConfigAsset {
 public:
  /// The feature's full type name, as the feature list logs it.
  virtual std::string ToString() const { return runtime::FullTypeName(typeid(*this)); }
  virtual Feature& Init(IContext* context) = 0;
};

}  // namespace vantrel
