#pragma once

#include <cstdint>
#include <memory>

namespace yolkrise {

// The names of the skin rules that the facades pass between their owners and callers; the
// rules themselves are core/skins'.
class SkinUnlockRule;
enum class SkinUnlockRuleType : std::int32_t;
using SkinUnlockRuleHandle = std::shared_ptr<SkinUnlockRule>;

}  // namespace yolkrise
