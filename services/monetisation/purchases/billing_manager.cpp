#include "services/monetisation/purchases/billing_manager.hpp"

#include <algorithm>

#include "services/monetisation/ad_impression_counter.hpp"
#include "services/monetisation/purchases/purchase_messages.hpp"

namespace vantrel::billing {

IAPPlugin::IAPPlugin(std::filesystem::path ownedFile, engine::store::StoreAnswers answers)
    : m_store(std::move(ownedFile), std::move(answers)) {}

void IAPPlugin::Init() {
  std::vector<std::string> kept;
  for (const Sku& sku : SkuList)
    if (sku.Type != SkuType::Consumable) kept.push_back(sku.ID);
  m_store.Connect(std::move(kept));
}

BillingManager::BillingManager(std::filesystem::path ownedFile)
    : m_plugin(std::move(ownedFile),
               {[this](const std::string& id, const std::string& receipt) {
                  // Only a product of the list is a purchase of the game.
                  if (Listed(id)) yolkrise::CountInSaveFile(&yolkrise::AdImpressionData::TotalIAPPurchases);
                  PurchaseSucceededMessage::Send(Known(id), receipt);
                },
                [this](const std::string& id, const std::string& error) { PurchaseFailedMessage::Send(Known(id), error); },
                [this](const std::string& id, const std::string& error) { PurchaseCancelledMessage::Send(Known(id), error); },
                [this](const std::string& id, const std::string& receipt) {
                  PurchaseRestoredMessage::Send(Known(id), receipt);
                }}) {}

std::optional<Sku> BillingManager::Listed(const std::string& productId) const {
  const auto& list = m_plugin.SkuList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const Sku& sku) { return sku.ID == productId; });
  return it == list.end() ? std::nullopt : std::optional<Sku>(*it);
}

std::optional<Sku> BillingManager::Known(const std::string& productId) const {
  if (productId.empty()) return std::nullopt;
  if (auto sku = Listed(productId)) return sku;
  return Sku{productId, SkuType::Consumable};
}

void BillingManager::Purchase(const std::string& productId) {
  PurchaseStartedMessage::Send(Known(productId), {});
  m_plugin.Store().Buy(productId);
}

void BillingManager::RestorePurchases() { m_plugin.Store().Restore(); }

}  // namespace vantrel::billing
