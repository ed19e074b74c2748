// The Help buttons of the main window, the Simulation ID dialog, the
// emissions dialog and the about box: the viewer each opens with its key,
// the window's title band grey while the viewer shows and normal again when
// it closes, and where the focus is once the viewer has closed.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSize>
#include <memory>
#include <optional>
#include <string>

#include "app/MainWindow.h"
#include "common/HelpViewer.h"
#include "common/StartState.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/EmissionsDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "platform/ModalRunner.h"
#include "platform/Screen.h"
#include "platform/TitleBand.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::Child;
using test::FocusOf;

// Whether the window has a title band that the viewer greys.
enum class Band { GreyWhileTheViewerShows, None };

struct HelpButtonCase {
  const char* window;
  std::unique_ptr<QWidget> (*open)(WindowContext&);
  const char* button;
  HelpViewer viewer;
  const char* key;
  Band band;
  // The button that has the focus once the viewer has closed; none where the
  // focus stays where it was.
  const char* focusAfter;
};

template <class Dialog>
std::unique_ptr<QWidget> OpenDialog(WindowContext& context) {
  return std::make_unique<Dialog>(context);
}

std::unique_ptr<QWidget> OpenMainWindow(WindowContext& context) {
  const ScreenSizeOverride screen(QSize(1280, 1024));
  return std::make_unique<MainWindow>(context);
}

constexpr HelpButtonCase kHelpButtons[] = {
    {"main window", OpenMainWindow, "helpButton", HelpViewer::Large, "MAIN", Band::None, nullptr},
    {"Simulation ID", OpenDialog<SimulationIdDialog>, "helpButton", HelpViewer::Small, "USERID",
     Band::GreyWhileTheViewerShows, "okButton"},
    {"emissions", OpenDialog<EmissionsDialog>, "helpButton", HelpViewer::Small, "EMISSIONS",
     Band::GreyWhileTheViewerShows, "okButton"},
    {"about box", OpenDialog<AboutDialog>, "newFeaturesButton", HelpViewer::Large, "NEWFEAT", Band::None,
     "closeButton"},
};

// What the viewer found while it showed.
struct SeenInViewer {
  std::optional<HelpViewer> viewer;
  std::string key;
  bool bandGrey = false;
};

TEST(HelpButtons, EachOpensItsViewerWithItsKeyAndGreysOnlyItsOwnBand) {
  for (const HelpButtonCase& c : kHelpButtons) {
    SCOPED_TRACE(c.window);
    WindowContext context;
    SetStartValues(context);
    test::RecordingMainWindow steps;
    context.Steps = &steps;
    const std::unique_ptr<QWidget> window = c.open(context);
    window->show();
    TitleBand* band = window->findChild<TitleBand*>(QStringLiteral("titleBand"));
    ASSERT_EQ(band != nullptr, c.band == Band::GreyWhileTheViewerShows);
    QWidget* focusBefore = FocusOf(*window);

    ModalScript script;
    SeenInViewer seen;
    script.QueueAs<HelpViewerDialog>([&](HelpViewerDialog& viewer) {
      seen.viewer = viewer.Viewer();
      seen.key = viewer.Topic().toStdString();
      seen.bandGrey = band != nullptr && band->IsGrey();
      viewer.CloseViewer();
    });
    Child<QPushButton>(*window, c.button)->click();

    EXPECT_EQ(seen.viewer, c.viewer);
    EXPECT_EQ(seen.key, c.key);
    if (c.band == Band::GreyWhileTheViewerShows) {
      EXPECT_TRUE(seen.bandGrey);
      EXPECT_FALSE(band->IsGrey());
    }
    EXPECT_EQ(FocusOf(*window),
              c.focusAfter != nullptr ? Child<QPushButton>(*window, c.focusAfter) : focusBefore);
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Pending(), 0);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(script.Mismatched(), 0);
  }
}

}  // namespace
}  // namespace kestrin
