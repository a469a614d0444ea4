#pragma once

#include <string>

#include "core/features/context.hpp"
#include "core/runtime/type_name.hpp"
#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel::features {

/// An optional, self-contained service of the application (adverts, analytics, flights,
/// server time …), initialised once by the application context.
class IFeature {
 public:
  virtual ~IFeature() = default;
  virtual bool IsEnabled() const = 0;
  virtual void SetIsEnabled(bool enabled) = 0;
  /// Called also when disabled: each feature decides what being disabled means.
  virtual IFeature* Init(IContext& context) = 0;
};

/// Base of the features: a configuration asset with an enabled switch.
class Feature : public runtime::VantrelConfigAsset, public IFeature {
 public:
  /// The full type name, as log lines name the feature.
  virtual std::string ToString() const { return runtime::FullTypeName(typeid(*this)); }
  bool IsEnabled() const override { return VantrelConfigAsset::IsEnabled(); }
  void SetIsEnabled(bool enabled) override { VantrelConfigAsset::SetIsEnabled(enabled); }
};

/// Optional: the feature hears when the application is paused.
class IPausable {
 public:
  virtual ~IPausable() = default;
  virtual void OnPause() = 0;
};

/// Optional: the feature hears when the application resumes.
class IResumable {
 public:
  virtual ~IResumable() = default;
  virtual void OnResume() = 0;
};

/// Optional: the feature is called every frame with the frame's delta time in seconds.
class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  virtual void OnUpdate(float deltaTime) = 0;
};

}  // namespace vantrel::features
