#pragma once

#include <functional>
#include <memory>

#include "core/runtime/context.hpp"
#include "engine/routine/routine.hpp"

namespace vantrel::runtime {

/// One step of a sequence run one step after another (post-game popups, title popups).
class IChainHandler {
 public:
  virtual ~IChainHandler() = default;
  virtual void Init(IContext* context) = 0;
  /// Stores the step that follows and returns it, so that calls can be chained.
  virtual std::shared_ptr<IChainHandler> SetNext(std::shared_ptr<IChainHandler> next) = 0;
  /// The step's work. It ends by calling `CompleteAndHandleNext`.
  virtual engine::Routine Handle() = 0;
};

/// Runs a step's `Handle` to its end while keeping the step alive.
engine::Routine HandleChainStep(std::shared_ptr<IChainHandler> step);

/// Base of the game's chain steps. A step object serves one run of its chain.
class ChainHandler : public IChainHandler {
 public:
  using FinishCallback = std::function<void(IChainHandler&)>;

  void Init(IContext* context) override { m_context = context; }
  std::shared_ptr<IChainHandler> SetNext(std::shared_ptr<IChainHandler> next) override {
    m_next = next;
    return next;
  }
  ChainHandler& SetOnFinish(FinishCallback callback) {
    m_onFinish = std::move(callback);
    return *this;
  }

 protected:
  IContext* Context() const { return m_context; }

  /// Calls the on-finish callback once (it is cleared), then starts the next step's
  /// `Handle` on the context, each time it is called.
  void CompleteAndHandleNext();

 private:
  std::shared_ptr<IChainHandler> m_next;
  FinishCallback m_onFinish;
  IContext* m_context = nullptr;  // the game manager: lives for the whole run
};

}  // namespace vantrel::runtime
