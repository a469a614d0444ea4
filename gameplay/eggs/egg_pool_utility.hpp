#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/ref.hpp"

namespace yolkrise {

class EggPoolManagerComponent;
class OrderedEggPoolManagerComponent;
class PoolableObject;
class SpecialEggPoolManagerComponent;
struct PoolData;

/// Where the player takes its eggs and the game changes their skin. Each pool is none until
/// it registers; a later registration replaces an earlier one.
class EggPoolUtility {
 public:
  static void RegisterEggPool(EggPoolManagerComponent* pool);
  static void RegisterSpecialEggPool(SpecialEggPoolManagerComponent* pool);
  static void RegisterOrderedEggPool(OrderedEggPoolManagerComponent* pool);

  /// A plain egg at the origin; none without a plain pool.
  static PoolableObject* GetPoolableObject();
  /// A plain egg at (x, y); counts a laid egg first when asked.
  static PoolableObject* GetPoolableObject(float x, float y, bool count);
  /// The laying hand-out: the ordered pool while it is available, else the special pool for
  /// the first egg of a stack (eggIndex 0 or less) while it is available, else the plain
  /// pool; counts a laid egg first when asked.
  static PoolableObject* GetPoolableObject(float x, float y, bool count, std::int32_t eggIndex);
  /// A plain egg at (x, y) with the rotation (degrees).
  static PoolableObject* GetPoolableObject(float x, float y, float rotation);
  static std::int32_t GetCurrentPoolCount();
  static const PoolData* GetPoolData();
  /// Plain, then special, then ordered pool.
  static void ChangeEggSkins(std::string_view skinKey);

  /// Forgets every pool.
  static void Reset();

 private:
  static inline engine::Ref<EggPoolManagerComponent> s_eggPool;
  static inline engine::Ref<SpecialEggPoolManagerComponent> s_specialEggPool;
  static inline engine::Ref<OrderedEggPoolManagerComponent> s_orderedEggPool;
};

}  // namespace yolkrise
