#include "services/monetisation/purchases/restore_button.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/native_dialog.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

void RestoreButton::Awake() { m_button = GetGameObject().GetComponent<engine::ui::Button>(); }

void RestoreButton::OnEnable() {
  if (engine::ui::Button* button = m_button.Get()) m_clickListener = button->OnClick().AddListener([this] { OnButtonClicked(); });
}

void RestoreButton::OnDisable() {
  if (engine::ui::Button* button = m_button.Get()) button->OnClick().RemoveListener(m_clickListener);
  m_clickListener = 0;
}

void RestoreButton::OnButtonClicked() { ShowRestoreConfirmation(); }

void RestoreButton::ShowRestoreConfirmation() {
  // The answer may come after this button went (the popup closed): it then restores nothing.
  engine::NativeDialog::Show({Localiser::Localise("restorepopup.title"),
                              Localiser::Localise("restorepopup.message"),
                              {{Localiser::Localise("restorepopup.no"), {}},
                               {Localiser::Localise("restorepopup.yes"),
                                [self = engine::Ref<RestoreButton>(*this)] {
                                  if (RestoreButton* button = self.Get()) button->OnRestoreConfirmed();
                                }}},
                              {}});
}

void RestoreButton::OnRestoreConfirmed() {
  if (const auto event = ClickedEvent.Load()) event->Raise();
}

}  // namespace yolkrise
