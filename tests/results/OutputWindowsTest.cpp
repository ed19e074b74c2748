// What every output window shares: the Help button (the title band greys
// while the viewer of the window's key is up and comes back when it closes;
// the key is set for the viewer and cleared after it; the focus is on OK),
// and no Cancel (Esc and the window's close leave it open).

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "ResultsSupport.h"
#include "platform/ModalRunner.h"
#include "platform/TitleBand.h"
#include "results/frmCharts.h"
#include "results/frmChemPara.h"
#include "results/frmDiagram.h"
#include "results/frmEnvParam.h"
#include "results/frmResults.h"
#include "shell/frmHelp.h"

namespace kestrin::test {
namespace {

struct HelpCase {
  const char* form;
  const char* key;
  const char* viewer;
  const char* okButton;
  const char* helpButton;
  bool hasBand;
  std::function<std::unique_ptr<QDialog>(AppContext&)> make;
};

template <typename W>
std::unique_ptr<QDialog> Make(AppContext& app) {
  return std::make_unique<W>(app);
}

const HelpCase kCases[] = {
    {"frmResults", "RESULTS", "kestrin::frmHelp3", "cmdRE_OK", "cmdRE_Help", true, Make<frmResults>},
    {"frmChemPara", "CHEMPARA", "kestrin::frmHelp3", "cmdCP_OK", "cmdCP_Help", true, Make<frmChemPara>},
    {"frmEnvParam", "ENVPARA", "kestrin::frmHelp2", "cmdEP_OK", "cmdEP_Help", true, Make<frmEnvParam>},
    {"frmCharts", "CHARTS", "kestrin::frmHelp2", "cmd_OK", "cmd_Help", true, Make<frmCharts>},
    {"frmDiagram", "DIAG", "kestrin::frmHelp2", "cmdDiag_OK", "cmdDiag_Help", false, Make<frmDiagram>},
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
    TitleBand* band = window->findChild<TitleBand*>(QStringLiteral("lblTitle"));
    EXPECT_EQ(band != nullptr, c.hasBand);

    ModalScript script;
    bool greyWhileUp = false;
    std::string keyWhileUp;
    script.Queue([&](QDialog& viewer) {
      greyWhileUp = band && band->IsGrey();
      keyWhileUp = context.App.State.Sim.HelpTopic;
      if (auto* helpViewer = dynamic_cast<HelpViewerDialog*>(&viewer)) helpViewer->CloseViewer();
    });
    help->click();

    EXPECT_EQ(script.Shown(), std::vector<QString>{QString::fromLatin1(c.viewer)});
    EXPECT_EQ(keyWhileUp, c.key);
    EXPECT_EQ(greyWhileUp, c.hasBand);
    if (band) {
      EXPECT_FALSE(band->IsGrey());
    }
    EXPECT_EQ(context.App.State.Sim.HelpTopic, "");
    EXPECT_EQ(window->focusWidget(), ok);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(context.Steps.focused.empty());
  }
}

}  // namespace
}  // namespace kestrin::test

namespace kestrin::test {
namespace {

TEST(OutputWindows, EscapeAndCloseLeaveTheWindowOpen) {
  for (const HelpCase& c : kCases) {
    SCOPED_TRACE(c.form);
    OutputContext context("type2");
    std::unique_ptr<QDialog> window = c.make(context.App);
    window->show();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCloseEvent close;
    QApplication::sendEvent(window.get(), &close);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(context.Steps.focused.empty());
  }
}

}  // namespace
}  // namespace kestrin::test
