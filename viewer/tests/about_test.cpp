// The About box: opened beside the window by "About", its version, the unavailable
// system information, the build date and the icon's clip, and its design.
#include <QTest>

#include "designtest.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/panel3d.h"
#include "mirewold/Resources.h"
#include "palvuren/formAboutPalvuren.h"
#include "rt/sound.h"
#include "screenshot.h"
#include "viewertest.h"

namespace {

using namespace palvuren;
using palvuren::testing::Viewer;

// Viewer fixture plus a recording sound service, so clips the About box plays are captured for
// comparison instead of being played.
class About : public Viewer {
 protected:
  void SetUp() override {
    Viewer::SetUp();
    rt::InstallSound(sound);
  }
  // The box as "About" opens it over the shown window.
  formAboutPalvuren& Open() {
    ShoeViewer& w = Window();
    w.show();
    // Opening goes through the window's menuHelpAbout_Click handler, and the box is fetched back
    // from the window.
    w.menuHelpAbout_Click();
    return *w.AboutBox();
  }
  std::shared_ptr<rt::RecordingSoundService> sound = std::make_shared<rt::RecordingSoundService>();
};

TEST_F(About, OpensBesideTheWindowWithoutBlockingItAndClosesOnOK) {
  formAboutPalvuren& about = Open();
  ShoeViewer& w = Window();
  EXPECT_TRUE(about.isVisible());
  EXPECT_FALSE(about.ShownModally());
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
  // The box's centre must lie within 2 pixels of the window's centre horizontally.
  EXPECT_NEAR(about.frameGeometry().center().x(), w.frameGeometry().center().x(), 2);
  // A second "About" brings the same box forward.
  w.menuHelpAbout_Click();
  EXPECT_EQ(w.AboutBox(), &about);
  QPointer<formAboutPalvuren> gone(&about);
  // Escape closes the box. Posted deferred deletions are then delivered so a pending deleteLater
  // runs and the QPointer can be seen to go null.
  QTest::keyClick(&about, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(w.AboutBox(), nullptr);
}

TEST_F(About, TheVersionLabelAndTheBuildDate) {
  // The caption is "(Version: " + major + "." + minor + ")", so 12 and 0 give "(Version: 12.0)".
  EXPECT_EQ(formAboutPalvuren::VersionCaption(4, 7), "(Version: 4.7)");
  EXPECT_EQ(formAboutPalvuren::VersionCaption(12, 0), "(Version: 12.0)");
  formAboutPalvuren& about = Open();
  forms::Label& version = forms::testing::Child<forms::Label>(about, "lblVersion");
  EXPECT_EQ(version.Caption(), std::string("(Version: ") + PALVUREN_VERSION + ")");
  QTest::mouseClick(&version, Qt::LeftButton);
  // Clicking the label must show exactly one OK-only box whose text is VersionDateText and
  // contains the version string.
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, formAboutPalvuren::VersionDateText());
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);
  EXPECT_NE(boxes->Shown()[0].text.find(PALVUREN_VERSION), std::string::npos);
}

TEST_F(About, SystemInformationIsUnavailableAndNothingIsLookedUp) {
  formAboutPalvuren& about = Open();
  forms::testing::Child<forms::CommandButton>(about, "cmdSysInfo").click();
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(boxes->Shown()[0].buttons, rt::MsgButtons::OKOnly);
  std::string value = "left over";
  // GetKeyValue must report failure and clear the string that held "left over".
  EXPECT_FALSE(about.GetKeyValue(0, "SOFTWARE", "PATH", value));
  EXPECT_EQ(value, "");
}

TEST_F(About, TwoClicksOnTheIconPlayItsClipTwiceThroughOnePlayer) {
  formAboutPalvuren& about = Open();
  EXPECT_EQ(about.SoundPlayer(), nullptr);
  forms::Panel3D& icon = forms::testing::Child<forms::Panel3D>(about, "panelIcon");
  // On the picture, which lets its clicks through to the panel.
  QTest::mouseClick(&icon, Qt::LeftButton, {}, icon.rect().center());
  // No player exists before the first click. The first click creates it, and the second, at
  // another point of the panel, must reuse the same object.
  const mirewold::SoundPlayerObject* player = about.SoundPlayer();
  ASSERT_NE(player, nullptr);
  QTest::mouseClick(&icon, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(about.SoundPlayer(), player);
  // The clip played both times must equal resource 1032 of the "SoundClips" kind, the id the form
  // plays.
  const std::vector<uint8_t> clip = mirewold::detail::LoadResData(1032, "SoundClips");
  ASSERT_EQ(sound->Played().size(), 2u);
  EXPECT_EQ(sound->Played()[0], clip);
  EXPECT_EQ(sound->Played()[1], clip);
}

TEST_F(About, TheDesignMatchesItsGoldenDumpAndEveryCaptionFits) {
  formAboutPalvuren& about = Open();
  // The screenshot is saved before the caption is changed, so it shows the real version.
  forms::testing::SaveScreenshot(about, "palvuren_about");
  // The line runs just above the notice, as designed; the version depends on the build.
  forms::testing::Child<forms::Label>(about, "lblVersion").Caption("(Version: 4.7)");
  forms::testing::CheckDesign(about, "formAboutPalvuren", {{"lineDivider", "lblDisclaimer"}});
}

}  // namespace
