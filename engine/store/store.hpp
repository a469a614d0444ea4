#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::store {

/// What the stand-in store answers about a product.
struct StoreAnswers {
  std::function<void(const std::string& sku, const std::string& receipt)> purchased;
  std::function<void(const std::string& sku, const std::string& error)> failed;
  std::function<void(const std::string& sku, const std::string& error)> cancelled;
  std::function<void(const std::string& sku, const std::string& receipt)> restored;
};

/// The stand-in of the platform's store. A purchase asks the player through a system
/// dialog (Buy, Cancel, Fail) unless a scripted answer is set; products that are not
/// consumable and were bought are owned, kept in a file of the data folder, and a restore
/// answers each of them. Only these answers grant anything. Main thread.
class Store {
 public:
  enum class Answer { Buy, Cancel, Fail };
  static constexpr const char* kOwnedFileName = "store_owned_products.json";

  /// `ownedFile`: where owned products are kept.
  Store(std::filesystem::path ownedFile, StoreAnswers answers);
  /// A question still on screen goes with the store, so no answer reaches it after.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  /// Connects; the listed products that are not consumable are the ones a restore knows.
  void Connect(std::vector<std::string> nonConsumables);
  bool IsConnected() const { return m_connected; }
  void Buy(const std::string& sku);
  void Restore();
  /// Answers purchases at once with this instead of asking.
  void SetScriptedAnswer(std::optional<Answer> answer) { m_scripted = answer; }
  std::vector<std::string> OwnedProducts() const;
  /// Forgets every owned product, as a store account's purchase reset does (developer tools).
  void ResetPurchases() { SaveOwned({}); }

 private:
  void Settle(const std::string& sku, Answer answer);
  void SaveOwned(const std::vector<std::string>& owned) const;

  std::filesystem::path m_ownedFile;
  StoreAnswers m_answers;
  std::vector<std::string> m_nonConsumables;
  bool m_connected = false;
  std::optional<Answer> m_scripted;
  bool m_asking = false;  // its dialog is on screen
};

}  // namespace engine::store
