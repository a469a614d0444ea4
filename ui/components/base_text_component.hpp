#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/composite_format.hpp"
#include "ui/components/base_ui_component.hpp"

namespace yolkrise {

/// A text shown through the localiser or as written. With `LocaliseOnStart` on, the text
/// set in scene data is a key, localised with `Parameters` on the first frame; off, it is
/// shown as written. A text localised by key is localised again whenever the language
/// changes, even after a literal was set through `SetText` since: a text that code sets
/// literally is set up with `LocaliseOnStart` off and never given a key.
class BaseTextComponent : public BaseUiComponent {
 public:
  bool LocaliseOnStart() const { return m_localiseOnStart; }
  void SetLocaliseOnStart(bool on) { m_localiseOnStart = on; }
  const std::string& Text() const { return m_text; }
  /// Shows the string as it stands; the key of an earlier localised text is kept.
  void SetText(std::string text);
  const std::vector<std::string>& Parameters() const { return m_parameters; }
  const std::optional<std::string>& LocalisationKey() const { return m_localisationKey; }
  const engine::text::FormatArgs& LocalisationArguments() const { return m_localisationArguments; }

  /// Shows the key's text in the current language with the arguments in its placeholders,
  /// and keeps both for later language changes.
  virtual void SetLocalisedTextFormat(const std::string& key, engine::text::FormatArgs arguments);

  template <class V>
  friend void BaseTextFields(V& v, BaseTextComponent& c) {
    v("LocaliseOnStart", c.m_localiseOnStart);
    v("Text", c.m_text);
    v("Parameters", c.m_parameters);
  }

 protected:
  BaseTextComponent() = default;
  /// Puts the string on the wrapped text.
  virtual void ApplyText(const std::string& /*text*/) {}
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLanguageChanged(const std::string& language);

  bool m_localiseOnStart = true;
  std::string m_text;
  std::vector<std::string> m_parameters;
  std::optional<std::string> m_localisationKey;
  engine::text::FormatArgs m_localisationArguments;
  bool m_subscribed = false;
};

}  // namespace yolkrise
