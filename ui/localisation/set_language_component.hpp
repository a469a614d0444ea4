#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

/// Switches to a fixed language when a control wired to `ApplyLanguage` calls it.
class SetLanguageComponent final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SetLanguageComponent")
 public:
  const std::string& Language() const { return m_language; }
  void SetLanguage(std::string language) { m_language = std::move(language); }
  void ApplyLanguage() { Localiser::SetCurrentLanguage(m_language); }

  template <class V>
  friend void Fields(V& v, SetLanguageComponent& c) {
    v("Language", c.m_language);
  }

 private:
  std::string m_language = "en";
};

}  // namespace yolkrise
