#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/store.hpp"
#include "services/monetisation/purchases/sku.hpp"

namespace vantrel::billing {

/// The store plug-in: its public key, the products it sells and its connection to the store.
class IAPPlugin {
 public:
  std::string PublicKey;
  SkuArray SkuList;

  /// `answers`: where the store's answers go.
  IAPPlugin(std::filesystem::path ownedFile, engine::store::StoreAnswers answers);
  /// Connects to the store with the product list.
  void Init();
  engine::store::Store& Store() { return m_store; }

 private:
  engine::store::Store m_store;
};

/// The purchase front: buys and restores products through the store plug-in and tells the
/// game by the purchase messages. A success counts in the save file before its message.
class BillingManager {
 public:
  explicit BillingManager(std::filesystem::path ownedFile);
  BillingManager(const BillingManager&) = delete;
  BillingManager& operator=(const BillingManager&) = delete;

  IAPPlugin& vrIAPPlugin() { return m_plugin; }
  /// Starts buying the product: the started message, then the store's answer.
  void Purchase(const std::string& productId);
  void RestorePurchases();

 private:
  std::optional<Sku> Listed(const std::string& productId) const;
  /// The listed product, or one of the id alone; none for an empty id.
  std::optional<Sku> Known(const std::string& productId) const;

  IAPPlugin m_plugin;
};

}  // namespace vantrel::billing
