#pragma once

namespace yolkrise {

/// Told each time its pooled object is handed out.
class IPooledObject {
 public:
  virtual ~IPooledObject() = default;
  virtual void OnObjectSpawn() = 0;
};

}  // namespace yolkrise
