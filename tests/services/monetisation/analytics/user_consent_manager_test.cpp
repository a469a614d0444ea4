// A permanent opt-out: every consent-aware service is told, and the flag outlives the run
// because the settings store is written at once.
#include <gtest/gtest.h>

#include "services/monetisation/analytics/user_consent_manager.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

struct ConsentHolder : vantrel::IConsentAware {
  int revoked = 0;
  void RevokeConsent() override { ++revoked; }
};

TEST(UserConsentManager, AnOptOutRevokesEveryHolderAndIsStoredForTheNextStart) {
  yolkrise::testing::PersistentSandbox sandbox;
  ConsentHolder sdk;
  ConsentHolder gone;
  vantrel::UserConsentManager::RegisterConsentAware(&sdk);
  vantrel::UserConsentManager::RegisterConsentAware(&sdk);  // once is enough
  vantrel::UserConsentManager::RegisterConsentAware(&gone);
  vantrel::UserConsentManager::UnregisterConsentAware(&gone);
  EXPECT_FALSE(vantrel::UserConsentManager::IsPermanentlyOptedOut());

  vantrel::UserConsentManager::PermanentlyOptOutUser();
  EXPECT_EQ(sdk.revoked, 1);
  EXPECT_EQ(gone.revoked, 0);
  sandbox.Restart();
  EXPECT_TRUE(vantrel::UserConsentManager::IsPermanentlyOptedOut());
}

}  // namespace
