#pragma once

#include "core/runtime/vantrel_config_asset.hpp"

namespace yolkrise {

/// The game's own shared float asset (not one of the maker's variables).
class FloatVariable : public vantrel::runtime::VantrelConfigAsset {
 public:
  float Value = 0.0f;
};

}  // namespace yolkrise
