/*
 * Keeps the string on show together with the key and arguments it came from, so that a language
 * change can rebuild it. Literal and localised texts both reach the screen through the virtual
 * ApplyText.
 */
#include "ui/components/base_text_component.hpp"

#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {
using Handler = Localiser::LanguageChangedHandler;
}

void BaseTextComponent::SetText(std::string text) {
  m_text = std::move(text);
  ApplyText(m_text);
}

void BaseTextComponent::SetLocalisedTextFormat(const std::string& key, engine::text::FormatArgs arguments) {
  m_localisationKey = key;
  m_localisationArguments = std::move(arguments);
  SetText(Localiser::Localise(key, m_localisationArguments));
}

void BaseTextComponent::Start() {
  // Here m_text serves as the key; the call then overwrites it with the translation, and the key
  // lives on in m_localisationKey.
  if (m_localiseOnStart)
    SetLocalisedTextFormat(m_text, engine::text::FormatArgs(m_parameters.begin(), m_parameters.end()));
  else
    ApplyText(m_text);
  Localiser::LanguageChanged().Add(Handler::Bind<&BaseTextComponent::OnLanguageChanged>(this));
  m_subscribed = true;
}

void BaseTextComponent::OnDestroy() {
  // The flag covers an object destroyed before its Start, which has no handler to remove.
  if (m_subscribed) Localiser::LanguageChanged().Remove(Handler::Bind<&BaseTextComponent::OnLanguageChanged>(this));
  m_subscribed = false;
}

void BaseTextComponent::OnLanguageChanged(const std::string&) {
  if (m_localisationKey && !m_localisationKey->empty()) SetLocalisedTextFormat(*m_localisationKey, m_localisationArguments);
}

}  // namespace yolkrise
