/*
 * Drives NativeDialog as a queue: Show adds a dialog, Current gives the one in front, and Press or
 * Cancel ends it, runs its action and brings up the next. The calls are static and no dialog
 * object is held here, so each test ends the dialogs it showed and finishes with Current at null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/ui/native_dialog.hpp"

namespace {

using engine::NativeDialog;

TEST(NativeDialog, EachDialogEndsInExactlyOneActionAndTheNextWaitsBehindIt) {
  std::vector<std::string> ran;
  auto button = [&ran](const char* label) { return NativeDialog::Button{label, [&ran, label] { ran.push_back(label); }}; };
  NativeDialog::Show({"First", "?", {button("yes"), button("no")}, [&ran] { ran.push_back("cancel 1"); }});
  NativeDialog::Show({"Second", "?", {button("ok")}, [&ran] { ran.push_back("cancel 2"); }});
  ASSERT_NE(NativeDialog::Current(), nullptr);
  EXPECT_EQ(NativeDialog::Current()->Title, "First");
  // Neither an index past the two buttons nor an unknown label may end the dialog: "First" must
  // still be there for the "no" below.
  EXPECT_FALSE(NativeDialog::Press(5));
  EXPECT_FALSE(NativeDialog::Press("maybe"));
  EXPECT_TRUE(NativeDialog::Press("no"));
  EXPECT_EQ(NativeDialog::Current()->Title, "Second");
  EXPECT_TRUE(NativeDialog::Cancel());
  EXPECT_EQ(NativeDialog::Current(), nullptr);
  EXPECT_FALSE(NativeDialog::Cancel());
  EXPECT_EQ(ran, (std::vector<std::string>{"no", "cancel 2"}));
}

TEST(NativeDialog, AnActionMayOpenTheNextDialogAndButtonsPastTheThirdAreDropped) {
  engine::LogCapture log;
  int pressed = 0;
  // "Then" is shown while "next" is still being handled, so ending "Chain" must not take the new
  // dialog with it.
  NativeDialog::Show({"Chain", "", {{"next", [&] { NativeDialog::Show({"Then", "", {{"a", nullptr}, {"b", nullptr}, {"c", nullptr}, {"d", nullptr}}, nullptr}); ++pressed; }}}, nullptr});
  EXPECT_TRUE(NativeDialog::Press(0));
  EXPECT_EQ(pressed, 1);
  ASSERT_NE(NativeDialog::Current(), nullptr);
  EXPECT_EQ(NativeDialog::Current()->Buttons.size(), 3u);
  EXPECT_TRUE(log.Contains("at most 3 buttons"));
  EXPECT_TRUE(NativeDialog::Press("c"));  // no action: only closes
  EXPECT_EQ(NativeDialog::Current(), nullptr);
}

}  // namespace
