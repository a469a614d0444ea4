/*
 * Checks how the share popup names a video: by the text typed in, or else by a numbered default.
 * The number is kept in the stored settings, so the first test uses the popup in one world,
 * restarts the sandbox and goes on in a second. The other test plants an unreadable count and asks
 * the namer directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/ui/popups/popup_world.hpp"
#include "ui/popups/youtube_share_popup_controller.hpp"

namespace {

using yolkrise::YoutubeSharePopupController;

TEST(YoutubeSharePopup, UnnamedVideosCountOnAlsoAfterARestart) {
  yolkrise::testing::PersistentSandbox sandbox;
  {
    // The inner scope destroys this world before the sandbox restarts.
    yolkrise::testing::PopupWorld w;
    yolkrise::PopupService::ShowPopupWithName("YoutubeShare");
    auto* popup = w.world.FindObjectOfType<YoutubeSharePopupController>();
    ASSERT_NE(popup, nullptr);
    // Asking is not free of effects: each call without a typed name uses up a number.
    EXPECT_EQ(popup->GetVideoName(), "YolkriseRecording_1");
    EXPECT_EQ(popup->GetVideoName(), "YolkriseRecording_2");
    auto* name = w.world.FindGameObject("VideoName");
    ASSERT_NE(name, nullptr);
    name->GetComponent<engine::ui::Text>()->SetText("My run");
    // A typed name takes no number, so after the restart the next default is 3, not 4.
    EXPECT_EQ(popup->GetVideoName(), "My run");
    // The public switch flips; the clip is kept for the player that plays nothing here.
    EXPECT_TRUE(popup->IsPublicUpload());
    popup->HandlePubicUploadTogglePressed();
    EXPECT_FALSE(popup->IsPublicUpload());
    popup->SetVideoClip({"run.mp4"});
    EXPECT_EQ(w.world.FindObjectOfType<engine::VideoPlayer>()->Clip().File, "run.mp4");
  }
  sandbox.Restart();
  yolkrise::testing::PopupWorld w;
  yolkrise::PopupService::ShowPopupWithName("YoutubeShare");
  EXPECT_EQ(w.world.FindObjectOfType<YoutubeSharePopupController>()->GetVideoName(), "YolkriseRecording_3");
}

TEST(YoutubeSharePopup, AStoredCountThatIsNoNumberStartsAtOne) {
  yolkrise::testing::PersistentSandbox sandbox;
  // Text that is no number is treated as no videos counted yet, so the first name ends in 1.
  sandbox.Settings().SetString("videoCount", "many");
  vantrel::runtime::RecordingFileNamer namer;
  EXPECT_EQ(namer.DefaultFilename(), "YolkriseRecording_1");
}

}  // namespace
