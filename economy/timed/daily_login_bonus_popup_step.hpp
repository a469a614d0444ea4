#pragma once

#include "core/runtime/chain_handler.hpp"

namespace yolkrise {

/// The post-game step of the daily login bonus: offers the popup when it is due and hands on
/// one frame later, without waiting for the popup to close.
class DailyLoginBonusPopupStep final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override;
};

}  // namespace yolkrise
