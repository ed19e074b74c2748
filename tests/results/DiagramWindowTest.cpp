// The process diagram: every value label for each case against the display
// text of the state value it stands for, the picture, OK's focus move.

#include <QLabel>
#include <QPushButton>

#include "ResultsSupport.h"
#include "model/NumberText.h"
#include "platform/ProgramFolder.h"
#include "results/DiagramWindow.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

// Checks the labels of DiagramWindow against text rebuilt from the state the window was given,
// together with its picture, size and buttons. The fixture points the program folder at the source
// tree, builds the context for a named case and then the window. The main test gathers the
// expected texts in one map, keyed by label name, and compares them in a single loop. The plain
// tests build their own window, one of them with a folder that has no picture.
class DiagramCase : public ::testing::TestWithParam<std::string> {
 protected:
  // The override must be in place before window_ is built, because the picture is looked for in
  // the program folder. The declaration order of the members ensures this.
  DiagramCase() : folder_(QStringLiteral(KESTRIN_SOURCE_DIR)), context_(GetParam()), window_(context_.App) {}

  // A label that is not found fails the test but yields an empty text, so the loop goes on to the
  // other labels instead of following a null pointer.
  QString text(const QString& name) {
    auto* label = window_.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label ? label->text() : QString();
  }
  const SimulationState& s() const { return context_.App.State; }

  ProgramFolderOverride folder_;
  OutputContext context_;
  DiagramWindow window_;
};

TEST_P(DiagramCase, EveryLabelShowsItsValue) {
  const auto& e = s().Emis;
  const auto& f = s().FugConcAmount;
  const auto& l = s().LossRate;
  const auto& t = s().ResTime;
  // This is the micro sign, U+00B5, not the Greek letter mu, which looks the same but would not
  // compare equal.
  const QString micro = QString::fromUtf8("\xC2\xB5");
  const QString cube = QString::fromUtf8("\xC2\xB3");

  // Air and water concentrations come ready from Diagram.Conc_ng. For soil and sediment the value
  // is in micrograms and is multiplied by 1000 to give nanograms, so 0.5 is shown as 500 before
  // formatting. Soil has a reaction label but no advection label.
  std::map<QString, QString> expected = {
      {"programNameLabel", "Kestrin"},
      {"versionLabel", "Version 2.80.1"},
      {"chemicalInEnvironmentLabel", Q(s().Sim.CurrentChemName) + "  in  " + Q(s().Sim.CurrentEnvName)},
      {"airInflowLabel", F(e.InflowRate_kg[1])},
      {"waterInflowLabel", F(e.InflowRate_kg[2])},
      {"concentrationLabel0", "Conc = " + F(s().Diagram.Conc_ng[1]) + " ng/m" + cube},
      {"concentrationLabel1", "Conc = " + F(s().Diagram.Conc_ng[2]) + " ng/L"},
      {"concentrationLabel2", "Conc = " + F(f.ConcPhase_ug[3][3] * 1000.0) + " ng/g solids"},
      {"concentrationLabel3", "Conc = " + F(f.ConcPhase_ug[4][3] * 1000.0) + " ng/g solids"},
      {"airAdvectionLabel", F(l.AdvRateBulk_kg[1])},
      {"airReactionLabel", F(l.ReactRateBulk_kg[1])},
      {"waterAdvectionLabel", F(l.AdvRateBulk_kg[2])},
      {"waterReactionLabel", F(l.ReactRateBulk_kg[2])},
      {"soilReactionLabel", F(l.ReactRateBulk_kg[3])},
      {"sedimentAdvectionLabel", F(l.AdvRateBulk_kg[4])},
      {"sedimentReactionLabel", F(l.ReactRateBulk_kg[4])},
      {"residenceTimeLabel",
       "Residence Time\n      Total = " + F(t.ResTimeOverall_h) +
           " h\n      Reaction = " + F(t.ResTimeReact_h) + " h\n      Advection = " + F(t.ResTimeAdv_h) +
           " h\n\nTotal Emissions = " + F(e.TotEmis_kg) + " kg/h\nTotal Mass = " + F(f.TotAmount_kg) +
           " kg\n\nAll emission, transfer, and loss\n rates have units of kg/h."}};
  // Label names count from 0 and the state from 1: emissionLabel0 shows EmisRate[1].
  for (int i = 1; i <= 4; ++i) {
    expected[QString("emissionLabel%1").arg(i - 1)] = F(e.EmisRate[i]);
    expected[QString("amountLabel%1").arg(i - 1)] = F(f.Amount_kg[i]) + " kg\n (" + F(f.Amount_pct[i]) +
                                                    " %)\nFug. = " + F(s().Diagram.Fug_uPa[i]) + " " + micro +
                                                    "Pa";
  }
  // Each pair holds the two indexes into TransRate_kg, and its position is the label number:
  // transferRateLabel3 shows TransRate_kg[2][4]. Seven of the twelve possible pairs have a label,
  // so the order cannot be computed and has to be listed.
  const int pairs[7][2] = {{1, 2}, {1, 3}, {2, 1}, {2, 4}, {3, 1}, {3, 2}, {4, 2}};
  for (int n = 0; n < 7; ++n)
    expected[QString("transferRateLabel%1").arg(n)] =
        F(s().Intermedia.TransRate_kg[pairs[n][0]][pairs[n][1]]);

  // Both sides become std::string so that a mismatch prints as readable text.
  for (const auto& [name, want] : expected)
    EXPECT_EQ(text(name).toStdString(), want.toStdString()) << GetParam() << " " << name.toStdString();
  // No label carries a carriage return.
  for (const QLabel* label : window_.findChildren<QLabel*>())
    EXPECT_FALSE(label->text().contains(QLatin1Char('\r'))) << label->objectName().toStdString();
}

TEST_P(DiagramCase, PictureLoadsAndNothingIsClipped) {
  EXPECT_TRUE(window_.HasPicture());
  window_.show();
  EXPECT_EQ(ClippedTexts(window_), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, DiagramCase, ::testing::ValuesIn(OutputCases()), [](const auto& info) {
  std::string name = info.param;
  // "example-hcb" becomes "example_hcb", since a hyphen is not valid in a GoogleTest parameter
  // name.
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
});

TEST(DiagramWindow, BorderlessAtItsSizeWithOkAsDefault) {
  OutputContext context("example-hcb");
  DiagramWindow window(context.App);
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  // Without a frame, this size is the whole window as it appears on screen.
  EXPECT_EQ(window.size(), QSize(599, 425));
  EXPECT_TRUE(Child<QPushButton>(window, "okButton")->isDefault());
  // Only one button should answer the Enter key, and it must not be Help.
  EXPECT_FALSE(Child<QPushButton>(window, "helpButton")->isDefault());
}

TEST(DiagramWindow, OkClosesAndMovesTheFocusToCharts) {
  OutputContext context("type3");
  DiagramWindow window(context.App);
  window.show();
  Child<QPushButton>(window, "okButton")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(context.Steps.focused, std::vector<MainButton>{MainButton::Charts});
}

TEST(DiagramWindow, MissingPictureLeavesTheValues) {
  // Declared before the window, so the folder is already switched when the picture is looked for.
  ProgramFolderOverride folder(QStringLiteral("/nonexistent-folder"));
  OutputContext context("example-hcb");
  DiagramWindow window(context.App);
  EXPECT_FALSE(window.HasPicture());
  // One filled label is enough to show that building the window did not stop at the picture.
  EXPECT_FALSE(Child<QLabel>(window, "residenceTimeLabel")->text().isEmpty());
}

}  // namespace
}  // namespace kestrin::test
