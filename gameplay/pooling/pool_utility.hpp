#pragma once

#include <cstdint>

namespace yolkrise {

class PoolManagerComponent;
class PoolableObject;
struct PoolData;

/// The pool operations for callers whose pool reference may be missing: none or 0 then.
class PoolUtility final {
 public:
  PoolUtility() = delete;

  static PoolableObject* GetPoolableObject(PoolManagerComponent* manager);
  static PoolableObject* GetPoolableObject(PoolManagerComponent* manager, float x, float y);
  static PoolableObject* GetPoolableObject(PoolManagerComponent* manager, float x, float y, float rotation);
  static std::int32_t GetCurrentPoolCount(const PoolManagerComponent* manager);
  static const PoolData* GetPoolData(const PoolManagerComponent* manager);
};

}  // namespace yolkrise
