// The store's stand-in and the system dialog it asks through: only its answers grant, owned
// products are kept in the data folder and restored from there.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/ui/native_dialog.hpp"
#include "engine/store/store.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::NativeDialog;

// Keeps the buttons in dialog order, so a label's place in the list is the index that Press takes.
std::vector<std::string> Labels(const NativeDialog::Dialog& dialog) {
  std::vector<std::string> labels;
  for (const auto& button : dialog.Buttons) labels.push_back(button.Label);
  return labels;
}
using engine::store::Store;

// The folder and the answer list are declared before the store because the store's path and
// callbacks use them; members are destroyed in reverse, so both outlive it. The callbacks capture
// this, so a rig must stay where it was built.
struct StoreRig {
  yolkrise::testing::TempDir dir;
  std::vector<std::string> answers;
  // The callbacks are given by position: purchased, failed, cancelled, restored. Each writes its
  // outcome and the product id, and drops the second string.
  Store store{dir.Path() / Store::kOwnedFileName,
              {[this](const std::string& sku, const std::string&) { answers.push_back("purchased:" + sku); },
               [this](const std::string& sku, const std::string&) { answers.push_back("failed:" + sku); },
               [this](const std::string& sku, const std::string&) { answers.push_back("cancelled:" + sku); },
               [this](const std::string& sku, const std::string&) { answers.push_back("restored:" + sku); }}};
  // Only "noads" is named here. A product left out of this list, such as "coins" below, can be
  // bought but is not kept as owned.
  StoreRig() { store.Connect({"noads"}); }
};

TEST(Store, APurchaseAsksThroughTheDialogAndEachButtonAnswersOnce) {
  // Every button gets a fresh rig, so neither an answer nor an owned product from one round can
  // reach the next.
  for (const auto& [button, answer] : std::vector<std::pair<std::size_t, std::string>>{
           {0, "purchased:noads"}, {1, "cancelled:noads"}, {2, "failed:noads"}}) {
    StoreRig rig;
    rig.store.Buy("noads");
    ASSERT_TRUE(NativeDialog::Current());
    EXPECT_EQ(Labels(*NativeDialog::Current()), (std::vector<std::string>{"Buy", "Cancel", "Fail"}));
    EXPECT_TRUE(NativeDialog::Press(button));
    EXPECT_FALSE(NativeDialog::Press(button)) << "the dialog is gone";
    EXPECT_EQ(rig.answers, std::vector<std::string>{answer});
    EXPECT_EQ(rig.store.OwnedProducts().size(), button == 0 ? 1u : 0u);
  }
}

TEST(Store, OnlyProductsThatAreNotConsumableAreKeptAndRestored) {
  StoreRig rig;
  // With a scripted answer, Buy is answered without a button press.
  rig.store.SetScriptedAnswer(Store::Answer::Buy);
  rig.store.Buy("coins");
  rig.store.Buy("noads");
  // Buying an owned product again must not add a second entry.
  rig.store.Buy("noads");
  EXPECT_EQ(rig.store.OwnedProducts(), std::vector<std::string>{"noads"});
  rig.answers.clear();
  StoreRig reinstalled;
  // The second store has bought nothing itself, so what it restores can only come from the copied
  // file. The copy is made after that store is connected, which means the file has to be read when
  // Restore runs.
  std::filesystem::copy_file(rig.dir.Path() / Store::kOwnedFileName, reinstalled.dir.Path() / Store::kOwnedFileName);
  reinstalled.store.Restore();
  EXPECT_EQ(reinstalled.answers, std::vector<std::string>{"restored:noads"});
}

TEST(Store, AnUnreadableOwnedFileOwnsNothingAndADisconnectedStoreFails) {
  StoreRig rig;
  std::ofstream(rig.dir.Path() / Store::kOwnedFileName) << "{not json";
  engine::LogCapture log;
  EXPECT_TRUE(rig.store.OwnedProducts().empty());
  EXPECT_EQ(log.Count("owned products are unreadable"), 1);

  yolkrise::testing::TempDir dir;
  std::vector<std::string> answers;
  // Connect is not called, so Buy has to go straight to the failed callback. The other three
  // callbacks are null and this path must not need them.
  Store offline(dir.Path() / Store::kOwnedFileName,
                {nullptr, [&](const std::string& sku, const std::string&) { answers.push_back("failed:" + sku); }, nullptr,
                 nullptr});
  offline.Buy("noads");
  EXPECT_EQ(answers, std::vector<std::string>{"failed:noads"});
}

TEST(Store, AStoreThatGoesTakesItsQuestionAndTheBackKeyCancelsIt) {
  {
    // The inner scope destroys the rig while its question is still open. The dialog is reached
    // through static calls, so one left behind would show up in whatever runs next.
    StoreRig rig;
    rig.store.Buy("noads");
    EXPECT_TRUE(NativeDialog::Current());
  }
  EXPECT_FALSE(NativeDialog::Current());

  StoreRig rig;
  rig.store.Buy("noads");
  EXPECT_TRUE(NativeDialog::Cancel());
  EXPECT_EQ(rig.answers, std::vector<std::string>{"cancelled:noads"});
}

}  // namespace

// Product ids come from the configuration: one with a quote is kept and answered as it is,
// with a receipt that stays JSON; one that is not text fails instead of stopping the game.
TEST(Store, AProductIdWithAQuoteIsKeptWithAReceiptThatReadsAndOneThatIsNotTextFails) {
  yolkrise::testing::TempDir dir;
  std::vector<std::string> answers;
  std::string receipt;
  const std::string quoted = "no\"ads";
  // The byte E5 opens a three-byte UTF-8 sequence and the full stop cannot continue it, so the id
  // is not valid text. The full stop also ends the hex escape, which would otherwise take in a
  // following "a" or "d".
  const std::string broken = "no\xe5.ads";
  Store store(dir.Path() / Store::kOwnedFileName,
              {[&](const std::string& sku, const std::string& text) {
                 answers.push_back("purchased:" + sku);
                 receipt = text;
               },
               [&](const std::string& sku, const std::string&) { answers.push_back("failed:" + sku); }, nullptr, nullptr});
  store.Connect({quoted, broken});
  store.SetScriptedAnswer(Store::Answer::Buy);
  store.Buy(quoted);
  store.Buy(broken);
  EXPECT_EQ(answers, (std::vector<std::string>{"purchased:" + quoted, "failed:" + broken}));
  // In the raw string the backslash belongs to the receipt: the quote is escaped in the JSON,
  // while the owned id below comes back with the bare quote.
  EXPECT_EQ(receipt, R"({"productId":"no\"ads","store":"TestStore"})");
  EXPECT_EQ(store.OwnedProducts(), std::vector<std::string>{quoted});
}
