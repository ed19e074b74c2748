// What every output window shares: the Help button (the title band greys
// while the viewer of the window's key is up and comes back when it closes;
// the key is set for the viewer and cleared after it; the focus is on OK),
// OK as the only way out (Esc and the window's close act as it does), the
// page colour of what lies on a tab page, and the names shown whole.

#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "ResultsSupport.h"
#include "common/HelpViewer.h"
#include "platform/Grid.h"
#include "platform/ModalRunner.h"
#include "platform/Screen.h"
#include "platform/TitleBand.h"
#include "results/ChartsWindow.h"
#include "results/ChemicalParametersWindow.h"
#include "results/DiagramWindow.h"
#include "results/EnvironmentParametersWindow.h"
#include "results/ResultsWindow.h"
#include "results/TabControl.h"
#include "support/WholeTextChecks.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

struct HelpCase {
  const char* form;
  const char* key;
  const char* viewer;
  const char* okButton;
  const char* helpButton;
  bool hasBand;
  std::function<std::unique_ptr<QDialog>(WindowContext&)> make;
};

template <typename W>
std::unique_ptr<QDialog> Make(WindowContext& app) {
  return std::make_unique<W>(app);
}

const HelpCase kCases[] = {
    {"ResultsWindow", "RESULTS", "kestrin::LargeHelpViewer", "okButton", "helpButton", true,
     Make<ResultsWindow>},
    {"ChemicalParametersWindow", "CHEMPARA", "kestrin::LargeHelpViewer", "okButton", "helpButton", true,
     Make<ChemicalParametersWindow>},
    {"EnvironmentParametersWindow", "ENVPARA", "kestrin::SmallHelpViewer", "okButton", "helpButton", true,
     Make<EnvironmentParametersWindow>},
    {"ChartsWindow", "CHARTS", "kestrin::SmallHelpViewer", "okButton", "helpButton", true,
     Make<ChartsWindow>},
    {"DiagramWindow", "DIAG", "kestrin::SmallHelpViewer", "okButton", "helpButton", false,
     Make<DiagramWindow>},
};

TEST(OutputHelp, HelpShowsTheWindowsViewerAndGivesTheBandBack) {
  for (const HelpCase& c : kCases) {
    SCOPED_TRACE(c.form);
    OutputContext context("example-hcb");
    std::unique_ptr<QDialog> window = c.make(context.App);
    window->show();
    auto* ok = window->findChild<QPushButton*>(QLatin1String(c.okButton));
    auto* help = window->findChild<QPushButton*>(QLatin1String(c.helpButton));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(help, nullptr);
    TitleBand* band = window->findChild<TitleBand*>(QStringLiteral("titleBand"));
    EXPECT_EQ(band != nullptr, c.hasBand);

    ModalScript script;
    bool greyWhileUp = false;
    std::string keyWhileUp;
    script.Queue([&](QDialog& viewer) {
      greyWhileUp = band && band->IsGrey();
      if (auto* helpViewer = dynamic_cast<HelpViewerDialog*>(&viewer)) {
        keyWhileUp = helpViewer->Topic().toStdString();
        helpViewer->CloseViewer();
      }
    });
    help->click();

    EXPECT_EQ(script.Shown(), std::vector<QString>{QString::fromLatin1(c.viewer)});
    EXPECT_EQ(keyWhileUp, c.key);
    EXPECT_EQ(greyWhileUp, c.hasBand);
    if (band) {
      EXPECT_FALSE(band->IsGrey());
    }
    EXPECT_EQ(window->focusWidget(), ok);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(context.Steps.focused.empty());
  }
}

}  // namespace
}  // namespace kestrin::test

namespace kestrin::test {
namespace {

// What a way out of a window did: whether it hid the window, its result, and
// where it sent the main window's focus.
struct WayOut {
  bool hidden;
  int result;
  std::vector<MainButton> focused;
  bool operator==(const WayOut&) const = default;
};

// Gives the focus to the first shown control of a class and returns it.
QWidget* Focus(QDialog& window, const char* className) {
  for (QWidget* control : window.findChildren<QWidget*>())
    if (control->inherits(className) && control->isVisible()) {
      control->setFocus();
      return control;
    }
  ADD_FAILURE() << "no " << className;
  return &window;
}

template <typename Act>
WayOut Leave(const HelpCase& c, Act act) {
  OutputContext context("type2");
  std::unique_ptr<QDialog> window = c.make(context.App);
  window->show();
  act(*window);
  return {!window->isVisible(), window->result(), context.Steps.focused};
}

// OK is the only way out of the output windows: Esc and the window's close
// do what it does.
TEST(OutputWindows, EscapeAndCloseActAsOk) {
  for (const HelpCase& c : kCases) {
    SCOPED_TRACE(c.form);
    const bool tables = std::string(c.form) != "ChartsWindow" && std::string(c.form) != "DiagramWindow";
    const std::vector<const char*> focusable =
        tables ? std::vector<const char*>{"QPushButton", "QTabBar", "kestrin::Grid"}
               : std::vector<const char*>{"QPushButton"};
    const WayOut ok =
        Leave(c, [&](QDialog& w) { w.findChild<QPushButton*>(QLatin1String(c.okButton))->click(); });
    EXPECT_TRUE(ok.hidden);
    if (tables) {
      EXPECT_EQ(ok.focused.size(), 1u);
    }
    // Esc reaches the control that has the focus first: OK, the tabs or a grid.
    for (const char* focused : focusable)
      EXPECT_EQ(Leave(c, [focused](QDialog& w) { QTest::keyClick(Focus(w, focused), Qt::Key_Escape); }), ok)
          << focused;
    EXPECT_EQ(Leave(c, [](QDialog& w) { w.windowHandle()->close(); }), ok);
  }
}

// The dominant colour of a rectangle of an image.
QRgb DominantColour(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The grids and labels of a tab page (the units band of the D values
// included) are drawn in the page's colour, not in the window's.
TEST(OutputWindows, WhatLiesOnATabPageTakesThePagesColour) {
  for (const HelpCase& c : kCases) {
    OutputContext context("example-hcb");
    std::unique_ptr<QDialog> window = c.make(context.App);
    auto* tabs = window->findChild<TabControl*>();
    if (!tabs) continue;
    for (int tab = 0; tab < tabs->TabCount(); ++tab) {
      SCOPED_TRACE(std::string(c.form) + " tab " + std::to_string(tab));
      tabs->SetTab(tab);
      const QImage image = window->grab().toImage();
      QWidget* page = tabs->Page(tab);
      const QPoint corner = page->mapTo(window.get(), QPoint(4, 4));
      ASSERT_EQ(page->childAt(4, 4), nullptr);
      const QRgb pageColour = image.pixel(corner) | 0xFF000000u;
      EXPECT_NE(pageColour, window->palette().color(QPalette::Window).rgb())
          << "a page lighter than the window";
      int checked = 0;
      for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || !(qobject_cast<Grid*>(control) || qobject_cast<QLabel*>(control)))
          continue;
        const QRect area(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        EXPECT_EQ(QColor(DominantColour(image, area.adjusted(2, 2, -2, -2))).name().toStdString(),
                  QColor(pageColour).name().toStdString())
            << control->objectName().toStdString();
        ++checked;
      }
      EXPECT_GT(checked, 0);
    }
  }
}

// Where an output window shows the names: its label, the text it shows of
// the chemical's and the environment's names, and what lies below it.
struct NameBand {
  const char* form;
  const char* label;
  QString (*text)(const QString& chemical, const QString& environment);
  const char* below;
  std::function<std::unique_ptr<QDialog>(WindowContext&)> make;
};

const NameBand kNameBands[] = {
    {"ResultsWindow", "chemicalInEnvironmentLabel",
     [](const QString& chemical, const QString& environment) { return chemical + " in " + environment; },
     "resultTabs", Make<ResultsWindow>},
    {"ChemicalParametersWindow", "chemicalNameLabel",
     [](const QString& chemical, const QString&) { return chemical; }, "parameterTabs",
     Make<ChemicalParametersWindow>},
    {"EnvironmentParametersWindow", "environmentNameLabel",
     [](const QString&, const QString& environment) { return environment; }, "parameterTabs",
     Make<EnvironmentParametersWindow>},
    {"DiagramWindow", "chemicalInEnvironmentLabel",
     [](const QString& chemical, const QString& environment) { return chemical + "  in  " + environment; },
     "emissionLabel0", Make<DiagramWindow>},
};

// A name wider than its band wraps whole onto more lines: the band grows and
// what lies below moves down by as much, so that the window keeps the rest
// of its layout; a name of 10000 characters grows the window to the screen's
// height and scrolls in its place, the buttons on screen. The case's own
// names keep one line.
TEST(OutputWindows, ANameWiderThanItsBandWrapsWholeAndMovesWhatLiesBelowDown) {
  const ScreenSizeOverride screen(QSize(1280, 1024));
  for (const NameBand& c : kNameBands) {
    SCOPED_TRACE(c.form);
    OutputContext context("example-hcb");
    SimState& sim = context.App.State.Sim;
    struct Shown {
      qsizetype Lines = 0;
      NameLayout Layout;
      QRect Frame;
      int LineSpacing = 0;
    };
    const auto show = [&](const QString& chemical, const QString& environment) {
      sim.CurrentChemName = chemical.toStdString();
      sim.CurrentEnvName = environment.toStdString();
      std::unique_ptr<QDialog> window = c.make(context.App);
      window->show();
      const auto& label = WholeTextChild(*window, QLatin1String(c.label));
      EXPECT_TRUE(ShowsWholeText(label, c.text(chemical, environment))) << chemical.size();
      const auto& ok = *Child<QPushButton>(*window, "okButton");
      EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(QRect(ok.mapToGlobal(QPoint(0, 0)), ok.size())));
      return Shown{label.Lines().size(),
                   LayoutAround(*window, label, *Child<QWidget>(*window, QLatin1String(c.below)), ok),
                   window->frameGeometry(),
                   static_cast<int>(std::ceil(QFontMetricsF(label.font()).lineSpacing()))};
    };
    const Shown own =
        show(QString::fromStdString(sim.CurrentChemName), QString::fromStdString(sim.CurrentEnvName));
    const Shown longNames = show(kLongChemicalName, kLongEnvironmentName);
    const Shown longest = show(LongName(10000), LongName(10000));
    EXPECT_EQ(own.Lines, 1);
    EXPECT_GT(longNames.Lines, 1);
    EXPECT_EQ(longNames.Layout, own.Layout);
    EXPECT_GT(longNames.Frame.height(), own.Frame.height());
    // The name takes the whole lines that fit: less than a line short of
    // the screen's height.
    EXPECT_LE(longest.Frame.height(), 1024);
    EXPECT_GT(longest.Frame.height(), 1024 - longest.LineSpacing);
    EXPECT_EQ(longest.Layout.GapUnderName, own.Layout.GapUnderName);
    EXPECT_EQ(longest.Layout.GapUnderButton, own.Layout.GapUnderButton);
  }
}

}  // namespace
}  // namespace kestrin::test
