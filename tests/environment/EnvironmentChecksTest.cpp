// The checks of the four tabs, run by the editor's OK on the "Default 1"
// record with some boxes edited: the one fault reported, its message, which
// boxes are emptied and highlighted, the tab in front while the message is up
// and after it, and where the focus ends.

#include <vector>

#include "EnvironmentFixture.h"
#include "common/Messages.h"

namespace kestrin::testing {
namespace {

using EditList = std::vector<std::pair<const char*, const char*>>;

// Feeds edited texts to the environment editor and checks what its OK, or once its Save, does with
// them. FaultCases lists the refusals and CheckFaultTest runs them: open the editor, apply the
// edits, choose a tab, click OK, then compare message, boxes, tabs and focus with the row.
// PassCase and CheckPassTest do the same for texts that must be accepted. The tests after them
// cover disabled depth boxes, the areas written during the check, Save, and when a highlight goes
// away. The editor, the recorded messages and the context come from the shared fixture.
struct FaultCase {
  // Printed when a case fails. It contains spaces, so it could not serve as a test name.
  const char* Label;
  // Applied in the order given, on top of the record's own texts; a box not listed keeps what the
  // record gave it.
  EditList Edits;
  // In the rows below this differs from TabAfter, so a tab change caused by the fault can be seen.
  int StartTab;
  // Title and Text are addresses of message constants, not copies. What they point to must still
  // exist when the test reads it.
  const QString* Title;
  const QString* Text;
  const char* FaultBox;  // the box whose text the fault clears or keeps
  // The rows have true for a bad value in one box and false for an empty box or a wrong sum. For
  // an empty box both would expect the same text, "".
  bool Cleared;
  // The complete set: a box that is not listed must not be highlighted. A wrong sum lists all the
  // boxes that were added up.
  std::vector<const char*> Highlighted;
  // Equal to StartTab where the message comes up before the editor changes tabs. The rows show
  // this for values that are too small, for the water area above the air area and for the
  // scavenging ratio.
  int TabAtMessage;
  // The tab that holds FaultBox: 0 for areas, depths and fractions, 1 for densities, 2 for carbon,
  // lipid and residence times, 3 for velocities and scavenging.
  int TabAfter;
  const char* Focus;  // "okButton" where the fault moves the focus nowhere
};

// GoogleTest finds this function by the type's namespace and prints the label in place of the raw
// bytes of the struct. It has to stay in the same namespace as FaultCase.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.Label; }

// A second name for the same object, so &kIncomplete and &MsgIncomplete in the rows are one
// address.
const QString& kIncomplete = messages::MsgIncomplete;

// The fields are given by position, so a new member of FaultCase has to be added to every row in
// the same place. Most rows hold one fault. The last ones hold two and fix the order of the
// checks: lipid before residence time, velocities before scavenging, densities before velocities,
// the water sum before the soil sum.
std::vector<FaultCase> FaultCases() {
  using namespace kestrin::messages;
  // Where a sum is wrong, the rows put the focus on its largest part. Water 0.7 + 0.4 goes to the
  // 0.7. With two equal parts the second gets it, as in 0.6 + 0.6 or 0.4 + 0.4, but among the
  // three soil fractions a tie for the largest moves nothing: 0.4, 0.4, 0.1 leaves it on the OK
  // button. The single-precision row: 0.5000001 is stored as about 0.50000012, and with 0.5 the
  // sum is about 1.00000012, the next single above 1, so it is refused.
  return {
      {"air area empty",
       {{"areaEdit1", ""}},
       3,
       &TitleIncomplete,
       &MsgIncomplete,
       "areaEdit1",
       false,
       {"areaEdit1"},
       0,
       0,
       "areaEdit1"},
      {"air area not a number",
       {{"areaEdit1", "12abc"}},
       3,
       &TitleNonNumeric,
       &MsgNonNumeric,
       "areaEdit1",
       true,
       {"areaEdit1"},
       0,
       0,
       "areaEdit1"},
      {"air area with a group separator",
       {{"areaEdit1", "1,000"}},
       3,
       &TitleNonNumeric,
       &MsgNonNumeric,
       "areaEdit1",
       true,
       {"areaEdit1"},
       0,
       0,
       "areaEdit1"},
      {"air area of blanks",
       {{"areaEdit1", "   "}},
       2,
       &TitleNonNumeric,
       &MsgNonNumeric,
       "areaEdit1",
       true,
       {"areaEdit1"},
       0,
       0,
       "areaEdit1"},
      {"air area too small",
       {{"areaEdit1", "1E-40"}},
       3,
       &TitleBounds,
       &MsgExponent,
       "areaEdit1",
       true,
       {"areaEdit1"},
       3,
       0,
       "areaEdit1"},
      {"air area zero",
       {{"areaEdit1", "0"}},
       3,
       &TitleZero,
       &MsgZero,
       "areaEdit1",
       true,
       {"areaEdit1"},
       0,
       0,
       "areaEdit1"},
      {"air area negative",
       {{"areaEdit1", "-1E+11"}},
       1,
       &TitleNegative,
       &MsgNegative,
       "areaEdit1",
       true,
       {"areaEdit1"},
       0,
       0,
       "areaEdit1"},
      {"water area negative",
       {{"areaEdit2", "-5"}},
       1,
       &TitleNegative,
       &MsgNegative,
       "areaEdit2",
       true,
       {"areaEdit2"},
       0,
       0,
       "areaEdit2"},
      {"water area above air area",
       {{"areaEdit2", "2.00E+11"}},
       2,
       &TitleBounds,
       &MsgWaterArea,
       "areaEdit2",
       true,
       {"areaEdit2"},
       2,
       0,
       "areaEdit2"},
      {"air depth zero",
       {{"depthEdit1", "0"}},
       3,
       &TitleZero,
       &MsgZero,
       "depthEdit1",
       true,
       {"depthEdit1"},
       0,
       0,
       "depthEdit1"},
      {"water depth zero under water",
       {{"depthEdit2", "0"}},
       3,
       &TitleZero,
       &MsgZero,
       "depthEdit2",
       true,
       {"depthEdit2"},
       0,
       0,
       "depthEdit2"},
      {"sediment depth negative",
       {{"depthEdit4", "-0.01"}},
       3,
       &TitleNegative,
       &MsgNegative,
       "depthEdit4",
       true,
       {"depthEdit4"},
       0,
       0,
       "depthEdit4"},
      {"sediment depth zero under all-water",
       {{"areaEdit2", "1.00E+11"}, {"depthEdit3", "0"}, {"depthEdit4", "0"}},
       3,
       &TitleZero,
       &MsgZero,
       "depthEdit4",
       true,
       {"depthEdit4"},
       0,
       0,
       "depthEdit4"},
      {"aerosol fraction above 1",
       {{"volumeFractionEdit1", "1.5"}},
       3,
       &TitleBounds,
       &MsgZeroToOne,
       "volumeFractionEdit1",
       true,
       {"volumeFractionEdit1"},
       0,
       0,
       "volumeFractionEdit1"},
      {"soil water fraction negative",
       {{"volumeFractionEdit5", "-0.1"}},
       3,
       &TitleBounds,
       &MsgZeroToOne,
       "volumeFractionEdit5",
       true,
       {"volumeFractionEdit5"},
       0,
       0,
       "volumeFractionEdit5"},
      {"fraction too small",
       {{"volumeFractionEdit3", "1E-40"}},
       1,
       &TitleBounds,
       &MsgExponent,
       "volumeFractionEdit3",
       true,
       {"volumeFractionEdit3"},
       1,
       0,
       "volumeFractionEdit3"},
      {"water sum 0.6 + 0.6",
       {{"volumeFractionEdit2", "0.6"}, {"volumeFractionEdit3", "0.6"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit2",
       false,
       {"volumeFractionEdit2", "volumeFractionEdit3"},
       0,
       0,
       "volumeFractionEdit3"},
      {"water sum 0.7 + 0.4",
       {{"volumeFractionEdit2", "0.7"}, {"volumeFractionEdit3", "0.4"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit2",
       false,
       {"volumeFractionEdit2", "volumeFractionEdit3"},
       0,
       0,
       "volumeFractionEdit2"},
      {"water sum just above 1 in single",
       {{"volumeFractionEdit2", "0.5"}, {"volumeFractionEdit3", "0.5000001"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit3",
       false,
       {"volumeFractionEdit2", "volumeFractionEdit3"},
       0,
       0,
       "volumeFractionEdit3"},
      {"soil sum 0.4 0.4 0.1: no focus",
       {{"volumeFractionEdit4", "0.4"}, {"volumeFractionEdit5", "0.4"}, {"volumeFractionEdit6", "0.1"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit6",
       false,
       {"volumeFractionEdit4", "volumeFractionEdit5", "volumeFractionEdit6"},
       0,
       0,
       "okButton"},
      {"soil sum 0.2 0.5 0.2",
       {{"volumeFractionEdit4", "0.2"}, {"volumeFractionEdit5", "0.5"}, {"volumeFractionEdit6", "0.2"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit5",
       false,
       {"volumeFractionEdit4", "volumeFractionEdit5", "volumeFractionEdit6"},
       0,
       0,
       "volumeFractionEdit5"},
      {"soil sum 0.333 three times",
       {{"volumeFractionEdit4", "0.333"}, {"volumeFractionEdit5", "0.333"}, {"volumeFractionEdit6", "0.333"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit4",
       false,
       {"volumeFractionEdit4", "volumeFractionEdit5", "volumeFractionEdit6"},
       0,
       0,
       "okButton"},
      {"soil sum just below 1 in single",
       {{"volumeFractionEdit6", "0.49999997"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit6",
       false,
       {"volumeFractionEdit4", "volumeFractionEdit5", "volumeFractionEdit6"},
       0,
       0,
       "volumeFractionEdit6"},
      {"sediment sum 0.4 0.4",
       {{"volumeFractionEdit7", "0.4"}, {"volumeFractionEdit8", "0.4"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit7",
       false,
       {"volumeFractionEdit7", "volumeFractionEdit8"},
       0,
       0,
       "volumeFractionEdit8"},
      {"sediment sum 0.5 0.4",
       {{"volumeFractionEdit7", "0.5"}, {"volumeFractionEdit8", "0.4"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit7",
       false,
       {"volumeFractionEdit7", "volumeFractionEdit8"},
       0,
       0,
       "volumeFractionEdit7"},
      {"fish density zero",
       {{"densityEdit3", "0"}},
       0,
       &TitleZero,
       &MsgZero,
       "densityEdit3",
       true,
       {"densityEdit3"},
       1,
       1,
       "densityEdit3"},
      {"aerosol density negative",
       {{"densityEdit1", "-1"}},
       3,
       &TitleNegative,
       &MsgNegative,
       "densityEdit1",
       true,
       {"densityEdit1"},
       1,
       1,
       "densityEdit1"},
      {"density minus zero",
       {{"densityEdit1", "-0"}},
       0,
       &TitleZero,
       &MsgZero,
       "densityEdit1",
       true,
       {"densityEdit1"},
       1,
       1,
       "densityEdit1"},
      {"density too small",
       {{"densityEdit2", "1E-40"}},
       3,
       &TitleBounds,
       &MsgExponent,
       "densityEdit2",
       true,
       {"densityEdit2"},
       3,
       1,
       "densityEdit2"},
      {"sediment density empty",
       {{"densityEdit5", ""}},
       0,
       &TitleIncomplete,
       &kIncomplete,
       "densityEdit5",
       false,
       {"densityEdit5"},
       1,
       1,
       "densityEdit5"},
      {"soil carbon above 1",
       {{"organicCarbonEdit3", "1.5"}},
       0,
       &TitleNotValid,
       &MsgOrgCarb,
       "organicCarbonEdit3",
       true,
       {"organicCarbonEdit3"},
       2,
       2,
       "organicCarbonEdit3"},
      {"particle carbon negative",
       {{"organicCarbonEdit5", "-0.1"}},
       3,
       &TitleNotValid,
       &MsgOrgCarb,
       "organicCarbonEdit5",
       true,
       {"organicCarbonEdit5"},
       2,
       2,
       "organicCarbonEdit5"},
      {"carbon at the largest magnitude",
       {{"organicCarbonEdit3", "3E+38"}},
       0,
       &TitleNotValid,
       &MsgOrgCarb,
       "organicCarbonEdit3",
       true,
       {"organicCarbonEdit3"},
       2,
       2,
       "organicCarbonEdit3"},
      {"sediment carbon empty",
       {{"organicCarbonEdit4", ""}},
       0,
       &TitleIncomplete,
       &kIncomplete,
       "organicCarbonEdit4",
       false,
       {"organicCarbonEdit4"},
       2,
       2,
       "organicCarbonEdit4"},
      {"lipid above 1",
       {{"lipidEdit", "2"}},
       0,
       &TitleNotValid,
       &MsgLipid,
       "lipidEdit",
       true,
       {"lipidEdit"},
       2,
       2,
       "lipidEdit"},
      {"air residence time zero",
       {{"residenceTimeEdit1", "0"}},
       0,
       &TitleZero,
       &MsgResTime,
       "residenceTimeEdit1",
       true,
       {"residenceTimeEdit1"},
       2,
       2,
       "residenceTimeEdit1"},
      {"burial time negative",
       {{"residenceTimeEdit4", "-24"}},
       1,
       &TitleNegative,
       &MsgNegative,
       "residenceTimeEdit4",
       true,
       {"residenceTimeEdit4"},
       2,
       2,
       "residenceTimeEdit4"},
      {"water residence time too small",
       {{"residenceTimeEdit2", "1E-40"}},
       0,
       &TitleBounds,
       &MsgExponent,
       "residenceTimeEdit2",
       true,
       {"residenceTimeEdit2"},
       0,
       2,
       "residenceTimeEdit2"},
      {"deposition negative",
       {{"transportVelocityEdit9", "-0.5"}},
       0,
       &TitleNegative,
       &MsgNegative,
       "transportVelocityEdit9",
       true,
       {"transportVelocityEdit9"},
       3,
       3,
       "transportVelocityEdit9"},
      {"velocity not a number",
       {{"transportVelocityEdit1", "fast"}},
       1,
       &TitleNonNumeric,
       &MsgNonNumeric,
       "transportVelocityEdit1",
       true,
       {"transportVelocityEdit1"},
       3,
       3,
       "transportVelocityEdit1"},
      {"scavenging negative",
       {{"scavengingRatioEdit", "-1"}},
       0,
       &TitleNegative,
       &MsgNegative,
       "scavengingRatioEdit",
       true,
       {"scavengingRatioEdit"},
       0,
       3,
       "scavengingRatioEdit"},
      {"scavenging empty",
       {{"scavengingRatioEdit", ""}},
       1,
       &TitleIncomplete,
       &kIncomplete,
       "scavengingRatioEdit",
       false,
       {"scavengingRatioEdit"},
       1,
       3,
       "scavengingRatioEdit"},
      {"lipid before residence time",
       {{"lipidEdit", "2"}, {"residenceTimeEdit1", "0"}},
       0,
       &TitleNotValid,
       &MsgLipid,
       "lipidEdit",
       true,
       {"lipidEdit"},
       2,
       2,
       "lipidEdit"},
      {"last velocity before scavenging",
       {{"transportVelocityEdit12", "-1"}, {"scavengingRatioEdit", ""}},
       0,
       &TitleNegative,
       &MsgNegative,
       "transportVelocityEdit12",
       true,
       {"transportVelocityEdit12"},
       3,
       3,
       "transportVelocityEdit12"},
      {"density before velocity",
       {{"densityEdit4", "0"}, {"transportVelocityEdit2", "-1"}},
       3,
       &TitleZero,
       &MsgZero,
       "densityEdit4",
       true,
       {"densityEdit4"},
       1,
       1,
       "densityEdit4"},
      {"water sum before soil sum",
       {{"volumeFractionEdit2", "0.6"}, {"volumeFractionEdit3", "0.6"}, {"volumeFractionEdit4", "0.9"}},
       3,
       &TitleBounds,
       &MsgVolFract,
       "volumeFractionEdit2",
       false,
       {"volumeFractionEdit2", "volumeFractionEdit3"},
       0,
       0,
       "volumeFractionEdit3"},
  };
}

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class CheckFaultTest : public EnvironmentTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CheckFaultTest, ReportsTheFirstFaultOnly) {
  const FaultCase& c = GetParam();
  OpenEditor();
  // Read before the edits. These texts and the names on the next line must be in the same order,
  // because the expected text is looked up below by the position of its name.
  const QStringList shown = BoxTexts();
  const std::vector<QString> names = ValueBoxNames();
  for (const auto& [box, text] : c.Edits) SetText(QString::fromLatin1(box), QString::fromLatin1(text));
  Tabs().setCurrentIndex(c.StartTab);
  // No tab has index -1, so the check below fails if the callback did not run.
  int tabAtMessage = -1;
  bool highlightedAtMessage = false;
  // Runs while the message is up. This is the one moment at which the order of message, tab change
  // and highlight can be seen; after the click both orders look alike.
  messages_.OnShow([&](const ShownMessage&) {
    tabAtMessage = Tabs().currentIndex();
    highlightedAtMessage = Highlighted(QString::fromLatin1(c.FaultBox));
  });
  // A programmed click does not take the focus, so it is set here first. "okButton" as the
  // expected focus then means that the fault moved it nowhere.
  Button("okButton")->setFocus();
  Button("okButton")->click();

  // Stops the test when there is no message, because the lines after it read the last one.
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, *c.Title);
  EXPECT_EQ(messages_.Last().Text, *c.Text);
  EXPECT_EQ(messages_.Last().Style, 48);
  EXPECT_EQ(tabAtMessage, c.TabAtMessage);
  EXPECT_EQ(Tabs().currentIndex(), c.TabAfter);
  EXPECT_EQ(FocusName(), c.Focus);
  // The water-area fault alone shows its message before the highlight.
  EXPECT_EQ(highlightedAtMessage, *c.Text != messages::MsgWaterArea);

  // The text expected in the fault box if it is not cleared: what the record showed, replaced by
  // the edit for that box if the case has one. FaultBox has to be one of the names listed by the
  // fixture, or the index runs past the end of the list.
  QString faultText = shown[static_cast<int>(
      std::find(names.begin(), names.end(), QString::fromLatin1(c.FaultBox)) - names.begin())];
  for (const auto& [box, text] : c.Edits)
    if (QString::fromLatin1(box) == c.FaultBox) faultText = QString::fromLatin1(text);
  EXPECT_EQ(Text(c.FaultBox), c.Cleared ? QString() : faultText);
  // Goes through all value boxes, not just those named in the case, so a stray highlight on
  // another tab is found too.
  for (const QString& name : names) {
    const bool expected = std::find_if(c.Highlighted.begin(), c.Highlighted.end(), [&](const char* h) {
                            return name == QString::fromLatin1(h);
                          }) != c.Highlighted.end();
    EXPECT_EQ(Highlighted(name), expected) << name.toStdString();
  }
  EXPECT_TRUE(context_.CheckRecord.HasFault());
  EXPECT_TRUE(editor_->isVisible());
  // A refused OK must not count as an accepted step, and the editor stays open on the same record.
  EXPECT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 0);
  EXPECT_EQ(Name(), "Default 1");
}

// No name generator is given, so the tests are numbered from 0. Inserting a row shifts the numbers
// of those after it, and a filter on one number then runs another case.
INSTANTIATE_TEST_SUITE_P(Faults, CheckFaultTest, ::testing::ValuesIn(FaultCases()));

struct PassCase {
  const char* Label;
  // An empty list means the record exactly as it is stored.
  EditList Edits;
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.Label; }

class CheckPassTest : public EnvironmentTest, public ::testing::WithParamInterface<PassCase> {};

// The fault recorded just before the click must be gone afterwards: an OK that merely adds no
// fault of its own would fail here.
TEST_P(CheckPassTest, AcceptsTheEnvironment) {
  OpenEditor();
  for (const auto& [box, text] : GetParam().Edits)
    SetText(QString::fromLatin1(box), QString::fromLatin1(text));
  // A fault that another window left: the editor's OK starts afresh.
  context_.CheckRecord.ReportFault();
  Button("okButton")->click();
  // The title is read only if there is a message, so that a passing case does not ask for the last
  // entry of an empty list.
  EXPECT_EQ(messages_.Count(), 0) << (messages_.Count() ? messages_.Last().Title.toStdString() : "");
  EXPECT_FALSE(context_.CheckRecord.HasFault());
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(steps_.Accepted(RecordingMainWindow::Call::Environment), 1);
}

// Several rows sit on the edge of single precision. 0.50000005 is stored as 0.5 + 2^-24; adding
// 0.5 lands halfway between 1 and the next single and rounds to 1, so the water sum passes. Three
// times 0.33333333 rounds to 1 as well, while 0.333 three times, in the table of faults, gives
// 0.999 and is refused. The magnitudes 3E-38 and 3E+38 pass, but 1E-40 does not. Blanks around a
// number are accepted, though a box of blanks alone is not a number.
INSTANTIATE_TEST_SUITE_P(
    Passes, CheckPassTest,
    ::testing::Values(
        PassCase{"the stored record", {}},
        PassCase{"water area equal to air area, no soil depth",
                 {{"areaEdit2", "1.00E+11"}, {"depthEdit3", "0"}}},
        PassCase{"soil thirds that round to 1",
                 {{"volumeFractionEdit4", "0.33333333"},
                  {"volumeFractionEdit5", "0.33333333"},
                  {"volumeFractionEdit6", "0.33333333"}}},
        PassCase{"soil sum just above 1", {{"volumeFractionEdit6", "0.50000005"}}},
        PassCase{
            "soil 0.1 0.2 0.7",
            {{"volumeFractionEdit4", "0.1"}, {"volumeFractionEdit5", "0.2"}, {"volumeFractionEdit6", "0.7"}}},
        PassCase{"no particles or fish", {{"volumeFractionEdit2", "0"}, {"volumeFractionEdit3", "0"}}},
        PassCase{"water halves", {{"volumeFractionEdit2", "0.5"}, {"volumeFractionEdit3", "0.5"}}},
        PassCase{"water sum rounding to 1",
                 {{"volumeFractionEdit2", "0.5"}, {"volumeFractionEdit3", "0.50000005"}}},
        PassCase{"fraction ends",
                 {{"volumeFractionEdit1", "1"}, {"volumeFractionEdit7", "0"}, {"volumeFractionEdit8", "1"}}},
        PassCase{"magnitude limits",
                 {{"residenceTimeEdit1", "1e+11"},
                  {"residenceTimeEdit2", "3E-38"},
                  {"residenceTimeEdit4", "3E+38"}}},
        PassCase{"carbon and lipid ends",
                 {{"organicCarbonEdit3", "0"},
                  {"organicCarbonEdit4", "1"},
                  {"organicCarbonEdit5", "0"},
                  {"lipidEdit", "1"}}},
        PassCase{"zero velocity and scavenging",
                 {{"transportVelocityEdit1", "0"}, {"scavengingRatioEdit", "0"}}},
        PassCase{"densities at the limits", {{"densityEdit1", "3E-38"}, {"densityEdit2", "3E+38"}}},
        PassCase{"blanks around numbers", {{"depthEdit1", " 1000 "}, {"lipidEdit", "0.05 "}}}));

TEST_F(EnvironmentTest, WaterAreaZeroWithDisabledDepthsPasses) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  // The focus goes into the water area's box and out again, as it would for a user passing
  // through. By then the depth box must be disabled, which the assertion below confirms before OK
  // is tried.
  Box("areaEdit2")->setFocus();
  Box("areaEdit1")->setFocus();
  ASSERT_FALSE(Box("depthEdit2")->isEnabled());
  Button("okButton")->click();
  EXPECT_EQ(messages_.Count(), 0);
  // A zero water depth is a fault while there is water, as in the table above. Here the water area
  // is 0, and the zeros for area, water depth and sediment depth are handed over.
  EXPECT_EQ(context_.State.EnvProp.Area[2], 0.0f);
  EXPECT_EQ(context_.State.EnvProp.Depth[2], 0.0f);
  EXPECT_EQ(context_.State.EnvProp.Depth[4], 0.0f);
}

// A disabled box is still checked: its -1 is reported, cleared and highlighted. But a disabled
// widget cannot take the focus in Qt, so the focus stays on the button that had it.
TEST_F(EnvironmentTest, DisabledDepthAtFaultKeepsTheFocusWhereItWas) {
  OpenEditor();
  ASSERT_NO_FATAL_FAILURE(Pick("Default 2"));
  Box("areaEdit2")->setFocus();
  Box("areaEdit1")->setFocus();
  Button("okButton")->setFocus();
  SetText("depthEdit4", "-1");  // written while the box is disabled
  Button("okButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleNegative);
  EXPECT_TRUE(Highlighted("depthEdit4"));
  EXPECT_EQ(Text("depthEdit4"), "");
  EXPECT_EQ(FocusName(), "okButton");
}

// The soil area is the air area less the water area, 3E+10 - 1E+10 = 2E+10, and the sediment area
// equals the water area, 1E+10. Both are in the state although the check ends in a fault, so a
// refused OK does not leave the state wholly untouched.
TEST_F(EnvironmentTest, DimensionCheckWritesSoilAndSedimentAreasEvenOnAFault) {
  OpenEditor();
  SetText("areaEdit1", "3E+10");
  SetText("areaEdit2", "1E+10");
  // The one bad entry: this fraction does not fit the sediment sum, so the fault comes after the
  // areas have been worked out.
  SetText("volumeFractionEdit8", "0.5");
  Button("okButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(context_.State.EnvProp.Area[3], 2E+10f);
  EXPECT_EQ(context_.State.EnvProp.Area[4], 1E+10f);
  EXPECT_EQ(context_.State.EnvProp.Area[1], 0.0f);  // nothing handed over
}

TEST_F(EnvironmentTest, SaveRunsTheSameChecks) {
  OpenEditor();
  TypeName("My Lake");
  SetText("densityEdit2", "0");
  // Save is pressed from the dimensions tab, so ending on the densities tab shows that the fault
  // switched it. No dialog may open: the check comes before Save asks the user anything.
  Tabs().setCurrentIndex(kTabDimensions);
  Button("saveButton")->click();
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Title, messages::TitleZero);
  EXPECT_EQ(Tabs().currentIndex(), kTabDensities);
  EXPECT_EQ(dialogs_.Shown().size(), 0u);
  EXPECT_TRUE(context_.CheckRecord.HasFault());
}

TEST_F(EnvironmentTest, HighlightResetOnChange) {
  OpenEditor();
  // 0.4 + 0.4 + 0.1 = 0.9, so OK refuses the soil sum and highlights its three boxes.
  SetText("volumeFractionEdit4", "0.4");
  SetText("volumeFractionEdit5", "0.4");
  SetText("volumeFractionEdit6", "0.1");
  Button("okButton")->click();
  ASSERT_TRUE(Highlighted("volumeFractionEdit4"));
  // Any fraction's change clears the highlight of all eight.
  Box("volumeFractionEdit5")->setFocus();
  // A real key press, unlike the writes by SetText elsewhere in this test, so the reset on typing
  // is covered too.
  QTest::keyClick(Box("volumeFractionEdit5"), Qt::Key_5);
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(Highlighted(QStringLiteral("volumeFractionEdit%1").arg(i)));

  // 0.4 + 0.5 + 0.1 = 1 puts the soil sum right. Otherwise the next OK would stop there again and
  // not get as far as the density.
  SetText("volumeFractionEdit5", "0.5");
  SetText("densityEdit3", "0");
  Button("okButton")->click();
  ASSERT_TRUE(Highlighted("densityEdit3"));
  // Densities differ from fractions here: typing in one density box leaves the highlight of
  // another alone.
  QTest::keyClick(Box("densityEdit2"), Qt::Key_0);
  EXPECT_TRUE(Highlighted("densityEdit3"));
  SetText("densityEdit3", "1000");  // a write by the program clears it too
  EXPECT_FALSE(Highlighted("densityEdit3"));
}

}  // namespace
}  // namespace kestrin::testing
