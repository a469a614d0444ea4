// The load-in popup's flags read as shown until the live events' manager registers.
#include <gtest/gtest.h>

#include "core/facades/load_in_popup_utility.hpp"

namespace {

using yolkrise::LoadInPopupUtility;

struct Flags : yolkrise::ILoadInPopupManager {
  bool DidShowLoadInPopup() const override { return stored; }
  void SetDidShowLoadInPopup(bool shown) override { stored = shown; }
  bool DidShowLoadInPopupForCurrentSesion() const override { return session; }
  void SetDidShowLoadInPopupForCurrentSesion(bool shown) override { session = shown; }
  bool stored = false;
  bool session = false;
};

TEST(LoadInPopupUtility, WithoutAManagerBothFlagsReadAsShownAndSettingDoesNothing) {
  // Both flags are set to false first, so the true answers below prove that the calls were
  // dropped.
  LoadInPopupUtility::SetDidShowLoadInPopup(false);
  LoadInPopupUtility::SetDidShowLoadInPopupForCurrentSesion(false);
  EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopup());
  EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopupForCurrentSesion());
}

TEST(LoadInPopupUtility, ARegisteredManagerKeepsTheFlags) {
  Flags flags;
  LoadInPopupUtility::Register(&flags);
  EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopup());
  LoadInPopupUtility::SetDidShowLoadInPopupForCurrentSesion(true);
  EXPECT_TRUE(flags.session);
  EXPECT_FALSE(flags.stored);
  // The manager is a local registered by raw pointer, so it is taken out before it goes out of
  // scope.
  LoadInPopupUtility::Register(nullptr);
}

}  // namespace
