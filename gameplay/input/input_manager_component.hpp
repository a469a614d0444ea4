#pragma once

#include <memory>

#include "core/runtime/singleton_behaviour.hpp"
#include "gameplay/input/input_source.hpp"

namespace yolkrise {

/// Owns the input source and steps it every frame; `InputUtility` is its face.
class InputManagerComponent final : public vantrel::runtime::SingletonBehaviour<InputManagerComponent> {
  ENGINE_COMPONENT("InputManagerComponent")

 public:
  IInputSource* InputSource() const { return m_inputSource.get(); }

  /// The desktop build plays with the mouse button and Space instead of the touch source;
  /// off (touch) unless the scene or the application asks for it.
  bool UseMouseAndKeyboard() const { return m_useMouseAndKeyboard; }
  void SetUseMouseAndKeyboard(bool use);

  bool IsLayEggControlPressed() const { return m_inputSource && m_inputSource->IsPrimaryEngaged(); }
  bool IsStartGameControlPressed() { return m_inputSource && m_inputSource->DidEngagePrimaryThisFrame(); }
  void ResetInputState() {
    if (m_inputSource) m_inputSource->ResetInput();
  }

  template <class V>
  friend void Fields(V& v, InputManagerComponent& c) {
    v("UseMouseAndKeyboard", c.m_useMouseAndKeyboard);
  }

 protected:
  void OnInstanceAwake() override { CreateInputSource(); }
  void Update() override {
    if (m_inputSource) m_inputSource->Update();
  }

 private:
  void CreateInputSource();

  std::unique_ptr<IInputSource> m_inputSource;
  bool m_useMouseAndKeyboard = false;
};

}  // namespace yolkrise
