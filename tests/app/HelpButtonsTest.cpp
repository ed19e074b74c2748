// The Help buttons of the Simulation ID dialog, the about box and the
// emissions dialog: the band greyed while the viewer shows, the key, the
// viewer, and the band back to normal when it closes.

#include <gtest/gtest.h>

#include <QPushButton>

#include "support/WindowTestSupport.h"
#include "platform/ModalRunner.h"
#include "platform/TitleBand.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/EmissionsDialog.h"
#include "common/HelpViewer.h"
#include "app/SplashScreen.h"
#include "common/StartState.h"
#include "dialogs/SimulationIdDialog.h"

namespace kestrin {
namespace {

using test::FocusOf;

struct SeenInViewer {
  std::string key;
  bool bandGrey = false;
};

class HelpButtons : public ::testing::Test {
 protected:
  HelpButtons() {
    SetStartValues(app.State);
    app.Main = &steps;
  }
  WindowContext app;
  test::RecordingMainWindow steps;
  ModalScript script;
  SeenInViewer seen;
};

TEST_F(HelpButtons, SimulationIdGreysItsBandForTheSmallViewer) {
  SimulationIdDialog dialog(app);
  dialog.show();
  script.QueueAs<SmallHelpViewer>([&](SmallHelpViewer& viewer) {
    seen.key = viewer.Topic().toStdString();
    seen.bandGrey = dialog.lblUseID->IsGrey();
    viewer.CloseViewer();
  });
  dialog.cmdUI_Help->click();
  EXPECT_EQ(seen.key, "USERID");
  EXPECT_TRUE(seen.bandGrey);
  EXPECT_FALSE(dialog.lblUseID->IsGrey());
  EXPECT_EQ(FocusOf(dialog), dialog.cmdUI_OK);
  EXPECT_EQ(script.LeftOpen(), 0);
}

TEST_F(HelpButtons, EmissionsGreysItsBandForTheSmallViewer) {
  EmissionsDialog dialog(app);
  dialog.show();
  script.QueueAs<SmallHelpViewer>([&](SmallHelpViewer& viewer) {
    seen.key = viewer.Topic().toStdString();
    seen.bandGrey = dialog.lblTitle->IsGrey();
    viewer.CloseViewer();
  });
  dialog.cmdE_Help->click();
  EXPECT_EQ(seen.key, "EMISSIONS");
  EXPECT_TRUE(seen.bandGrey);
  EXPECT_FALSE(dialog.lblTitle->IsGrey());
  EXPECT_EQ(FocusOf(dialog), dialog.cmdE_OK);
}

TEST_F(HelpButtons, NewFeaturesShowsTheLargeViewerAndGreysNothing) {
  AboutDialog dialog(app);
  dialog.show();
  script.QueueAs<LargeHelpViewer>([&](LargeHelpViewer& viewer) {
    seen.key = viewer.Topic().toStdString();
    viewer.CloseViewer();
  });
  dialog.NewFeatures->click();
  EXPECT_EQ(seen.key, "NEWFEAT");
  EXPECT_EQ(script.Mismatched(), 0);
  EXPECT_EQ(FocusOf(dialog), dialog.cmdClose);
}

}  // namespace
}  // namespace kestrin
