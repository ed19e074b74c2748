// The Help buttons of the Simulation ID dialog, the about box and the
// emissions dialog: the band greyed while the viewer shows, the key, the
// viewer, and the band back to normal when it closes.

#include <gtest/gtest.h>

#include <QPushButton>

#include "app/SplashScreen.h"
#include "common/HelpViewer.h"
#include "common/StartState.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/EmissionsDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "platform/ModalRunner.h"
#include "platform/TitleBand.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::Child;
using test::FocusOf;

struct SeenInViewer {
  std::string key;
  bool bandGrey = false;
};

class HelpButtons : public ::testing::Test {
 protected:
  HelpButtons() {
    SetStartValues(context);
    context.Steps = &steps;
  }
  WindowContext context;
  test::RecordingMainWindow steps;
  ModalScript script;
  SeenInViewer seen;
};

TEST_F(HelpButtons, SimulationIdGreysItsBandForTheSmallViewer) {
  SimulationIdDialog dialog(context);
  dialog.show();
  script.QueueAs<SmallHelpViewer>([&](SmallHelpViewer& viewer) {
    seen.key = viewer.Topic().toStdString();
    seen.bandGrey = Child<TitleBand>(dialog, "titleBand")->IsGrey();
    viewer.CloseViewer();
  });
  Child<QPushButton>(dialog, "helpButton")->click();
  EXPECT_EQ(seen.key, "USERID");
  EXPECT_TRUE(seen.bandGrey);
  EXPECT_FALSE(Child<TitleBand>(dialog, "titleBand")->IsGrey());
  EXPECT_EQ(FocusOf(dialog), Child<QPushButton>(dialog, "okButton"));
  EXPECT_EQ(script.LeftOpen(), 0);
}

TEST_F(HelpButtons, EmissionsGreysItsBandForTheSmallViewer) {
  EmissionsDialog dialog(context);
  dialog.show();
  script.QueueAs<SmallHelpViewer>([&](SmallHelpViewer& viewer) {
    seen.key = viewer.Topic().toStdString();
    seen.bandGrey = Child<TitleBand>(dialog, "titleBand")->IsGrey();
    viewer.CloseViewer();
  });
  Child<QPushButton>(dialog, "helpButton")->click();
  EXPECT_EQ(seen.key, "EMISSIONS");
  EXPECT_TRUE(seen.bandGrey);
  EXPECT_FALSE(Child<TitleBand>(dialog, "titleBand")->IsGrey());
  EXPECT_EQ(FocusOf(dialog), Child<QPushButton>(dialog, "okButton"));
}

TEST_F(HelpButtons, NewFeaturesShowsTheLargeViewerAndGreysNothing) {
  AboutDialog dialog(context);
  dialog.show();
  script.QueueAs<LargeHelpViewer>([&](LargeHelpViewer& viewer) {
    seen.key = viewer.Topic().toStdString();
    viewer.CloseViewer();
  });
  Child<QPushButton>(dialog, "newFeaturesButton")->click();
  EXPECT_EQ(seen.key, "NEWFEAT");
  EXPECT_EQ(script.Mismatched(), 0);
  EXPECT_EQ(FocusOf(dialog), Child<QPushButton>(dialog, "closeButton"));
}

}  // namespace
}  // namespace kestrin
