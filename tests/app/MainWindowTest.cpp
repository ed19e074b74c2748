// The main window: what is enabled when, the frame places, the steps'
// openings, New Simulation and Quit, Compute's refusal of non-finite results,
// and one whole session from the splash window to Compute.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "app/MainWindow.h"
#include "app/SplashScreen.h"
#include "chemical/ChemicalEditor.h"
#include "chemical/NewChemicalDialog.h"
#include "common/Messages.h"
#include "common/StartState.h"
#include "dialogs/EmissionsDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "environment/EnvironmentEditor.h"
#include "environment/EnvironmentTabs.h"
#include "environment/NewEnvironmentDialog.h"
#include "model/HandOver.h"
#include "model/MassBalance.h"
#include "model/NumberText.h"
#include "platform/DataConnectionScript.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/MousePointer.h"
#include "platform/NumberEdit.h"
#include "platform/ProgramFolder.h"
#include "platform/RoomScroll.h"
#include "platform/Screen.h"
#include "platform/Twips.h"
#include "report/ExportFile.h"
#include "report/PrintDialog.h"
#include "report/SaveToFile.h"
#include "support/ExampleChemical.h"
#include "support/ExampleEnvironment.h"
#include "support/NameListActions.h"
#include "support/WindowTestSupport.h"

namespace kestrin {
namespace {

using test::Child;
using test::FocusOf;

// The loops that check the step icons, after the session over the shipped database and after New
// Simulation, run through this array. The order is the one in which the steps are taken.
constexpr InputStep kInputSteps[] = {InputStep::SimulationId, InputStep::Chemical, InputStep::Environment,
                                     InputStep::Emissions};

// Object names, not captions, of the group boxes and buttons whose state the tests compare. Five
// of the 22 are groups, because a group is switched as well as the buttons in it. A control that
// is missing from this list drops out of each comparison unnoticed, so a new button of the main
// window needs its name here and in the expected sets below.
const char* const kAllControls[] = {"inputStepsGroup",
                                    "simulationIdButton",
                                    "chemicalButton",
                                    "environmentButton",
                                    "emissionsButton",
                                    "computeButton",
                                    "outputsGroup",
                                    "chemicalParametersButton",
                                    "environmentParametersButton",
                                    "resultsButton",
                                    "diagramButton",
                                    "chartsButton",
                                    "calculationsGroup",
                                    "calculationsButton",
                                    "simulationToolsGroup",
                                    "newSimulationButton",
                                    "printButton",
                                    "saveToFileButton",
                                    "programToolsGroup",
                                    "aboutButton",
                                    "helpButton",
                                    "quitButton"};

// Collects the names of the controls that are enabled now, so that one comparison covers the whole
// window and a mismatch prints names. isEnabled() gives the effective state: a button inside a
// disabled group counts as disabled, whatever its own flag says. A name that is not found is
// reported as a failure and the loop goes on with the rest.
std::set<std::string> EnabledControls(MainWindow& main) {
  std::set<std::string> enabled;
  for (const char* name : kAllControls) {
    QWidget* control = main.findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    if (control != nullptr && control->isEnabled()) enabled.insert(name);
  }
  return enabled;
}

// What a new window offers before a step is accepted, and again after New Simulation. The expected
// sets of the later stages are built from this one with Plus().
const std::set<std::string> kAtStart = {"inputStepsGroup",    "simulationIdButton", "calculationsGroup",
                                        "calculationsButton", "programToolsGroup",  "aboutButton",
                                        "helpButton",         "quitButton"};

// The set comes in by value, so a call such as Plus(kAtStart, ...) works on a copy and leaves the
// shared constant as it was. A name that is already in the set changes nothing.
std::set<std::string> Plus(std::set<std::string> set, std::initializer_list<const char*> more) {
  for (const char* name : more) set.insert(name);
  return set;
}

// Adds 14 names to the 8 of kAtStart, which makes all 22 of kAllControls: after a successful
// Compute nothing is disabled. The value is worked out when the program starts, in order of
// definition, so it has to stay below kAtStart, or Plus() would copy a set that is not built yet.
const std::set<std::string> kAfterCompute =
    Plus(kAtStart,
         {"chemicalButton", "environmentButton", "emissionsButton", "computeButton", "outputsGroup",
          "chemicalParametersButton", "environmentParametersButton", "resultsButton", "diagramButton",
          "chartsButton", "simulationToolsGroup", "newSimulationButton", "printButton", "saveToFileButton"});

// Each call fills a new context, so that a test which changes its window's state leaves nothing
// behind for the next one.
WindowContext StartState() {
  WindowContext start;
  SetStartValues(start);
  return start;
}

// The inputs of a known simulation, as the chemical and environment OKs
// hand them over.
ChemicalInput Hexachlorobenzene() { return test::ExampleChemical(); }

// The name given here comes back in the print dialog test, which looks for it in
// environmentNameLabel.
EnvironmentInput ExampleRegion() { return test::ExampleEnvironment("Example region"); }

// Steps 1 to 3 accepted: the Simulation ID through its dialog, the chemical
// and the environment by the hand-overs their editors' OKs make.
void AcceptFirstThreeSteps(MainWindow& main) {
  // The action is queued before the click, because the click opens the dialog and returns once it
  // is closed again. The script belongs to this function, so its end leaves a caller's own script
  // to serve the dialogs that follow.
  ModalScript script;
  script.QueueAs<SimulationIdDialog>(
      [](SimulationIdDialog& d) { Child<QPushButton>(d, "okButton")->click(); });
  Child<QPushButton>(main, "simulationIdButton")->click();
  // Two calls make one accepted step: the model call writes the values into the state, and the
  // window's call afterwards moves the steps on. The chemical goes first, since the air density
  // for the environment is read from the state that the chemical has just been written to.
  model::AcceptChemical(main.App().State, Hexachlorobenzene());
  main.ChemicalAccepted();
  model::AcceptEnvironment(main.App().State, ExampleRegion(), model::ShownAirDensity(main.App().State),
                           kWaterDensity);
  main.EnvironmentAccepted();
}

// Needs the first three steps accepted, because click() on a disabled button does nothing. The
// sample values are 1000 for rates 1 to 3 and 0 for rate 4, as the comparison with the model alone
// in the first session test shows.
void AcceptEmissionsWithSampleValues(MainWindow& main) {
  ModalScript script;
  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    Child<QPushButton>(d, "sampleValuesButton")->click();
    Child<QPushButton>(d, "okButton")->click();
  });
  Child<QPushButton>(main, "emissionsButton")->click();
}

TEST(MainWindowSession, FromTheSplashWindowToComputedResults) {
  // Holds for the whole test, so the splash window and the main window both see the same desktop
  // size.
  const ScreenSizeOverride screen(QSize(1280, 1024));
  ScriptedMessages messages;
  std::unique_ptr<MainWindow> main;
  // The splash window does not build the main window itself but hands the start values to this
  // callback. The callback writes to main by reference, so main is declared before splash and
  // outlives it. As long as main is null the callback has not run.
  SplashScreen splash([&](WindowContext start) {
    main = std::make_unique<MainWindow>(std::move(start));
    main->showMaximized();
  });
  splash.show();
  // The window is to stand for 3000 milliseconds. The timer is checked while it runs, and the busy
  // pointer with it, since the timeout has to end both.
  EXPECT_EQ(Child<QTimer>(splash, "splashTimer")->interval(), 3000);
  EXPECT_EQ(Child<QTimer>(splash, "splashTimer")->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(Child<QTimer>(splash, "splashTimer")->isActive());
  EXPECT_TRUE(PointerIsBusy());
  EXPECT_EQ(main, nullptr);

  // The timeout handler is called directly, so the test need not wait the three seconds. The timer
  // is still running at this point, so the check that it is inactive afterwards proves that the
  // handler stops it; otherwise it could fire again and build a second main window.
  splash.OnSplashTimerTimeout();
  // Fatal on purpose: the lines below dereference main and would crash if the callback had not
  // run.
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(Child<QTimer>(splash, "splashTimer")->isActive());
  EXPECT_FALSE(PointerIsBusy());
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
  // The five leading spaces belong to the title and are compared with the rest.
  EXPECT_EQ(main->windowTitle(), QStringLiteral("     KESTRIN"));
  EXPECT_EQ(main->App().ExportFileNumber, 1);
  EXPECT_EQ(main->App().State.Texts.VersionText, "Version 2.80.1");
  EXPECT_EQ(main->App().DatabasePath, ProgramFolder().toStdString() + "/DataFile/Zqdata.db");
  EXPECT_EQ(EnabledControls(*main), kAtStart);
  EXPECT_FALSE(main->StepIconVisible(InputStep::SimulationId));

  {
    // The block ends the script before the emissions step further down sets up one of its own.
    ModalScript script;
    script.QueueAs<SimulationIdDialog>([](SimulationIdDialog& d) {
      // The box has to be empty at the first opening. Both texts are set before OK, and the checks
      // after the block find them in the state.
      EXPECT_EQ(Child<QLineEdit>(d, "simulationIdEdit")->text(), QString());
      Child<QLineEdit>(d, "simulationIdEdit")->setText(QStringLiteral("Run 1"));
      Child<QLineEdit>(d, "commentsEdit")->setText(QStringLiteral("first try"));
      Child<QPushButton>(d, "okButton")->click();
    });
    Child<QPushButton>(*main, "simulationIdButton")->click();
    EXPECT_EQ(script.LeftOpen(), 0);
  }
  EXPECT_EQ(main->App().State.Sim.SimID, "Run 1");
  EXPECT_EQ(main->App().State.Sim.SimComments, "first try");
  EXPECT_TRUE(main->StepIconVisible(InputStep::SimulationId));
  // An accepted step enables just the one after it: the Simulation ID brings the chemical button
  // and no more. The focus goes to that button as well, so that the steps can be taken one after
  // the other with the keyboard.
  EXPECT_EQ(EnabledControls(*main), Plus(kAtStart, {"chemicalButton"}));
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "chemicalButton"));

  // The chemical and environment editors are bypassed here, which keeps this test free of a
  // database. The test over the shipped database below goes through the editors themselves.
  model::AcceptChemical(main->App().State, Hexachlorobenzene());
  main->ChemicalAccepted();
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "environmentButton"));
  model::AcceptEnvironment(main->App().State, ExampleRegion(), model::ShownAirDensity(main->App().State),
                           kWaterDensity);
  main->EnvironmentAccepted();
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "emissionsButton"));
  EXPECT_TRUE(main->StepIconVisible(InputStep::Chemical));
  EXPECT_TRUE(main->StepIconVisible(InputStep::Environment));

  AcceptEmissionsWithSampleValues(*main);
  EXPECT_TRUE(main->StepIconVisible(InputStep::Emissions));
  // The rates are counted from 1, so element 1 belongs to the first box of the dialog.
  EXPECT_EQ(main->App().State.Emis.EmisRate[1], 1000.0f);
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "computeButton"));
  // With the four steps accepted Compute is available, but the outputs and the simulation tools
  // still wait for a result.
  EXPECT_EQ(EnabledControls(*main),
            Plus(kAtStart, {"chemicalButton", "environmentButton", "emissionsButton", "computeButton"}));

  Child<QPushButton>(*main, "computeButton")->click();
  // A refusal by Compute would show a message, so a count of zero comes before the other checks
  // and says which way Compute went.
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(EnabledControls(*main), kAfterCompute);
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "chemicalParametersButton"));
  EXPECT_FALSE(PointerIsBusy());

  // The same inputs run through the model alone give the same results.
  SimulationState alone = StartState().State;
  model::AcceptChemical(alone, Hexachlorobenzene());
  model::AcceptEnvironment(alone, ExampleRegion(), model::ShownAirDensity(alone), kWaterDensity);
  // Element 0 of the rates is filler, because they are counted from 1: rates 1 to 3 are 1000 and
  // rate 4 is 0. These are the numbers that "Sample Values" put into the dialog, so the two runs
  // have equal inputs.
  model::AcceptEmissions(alone, {0, 1000, 1000, 1000, 0}, {0, 0, 0});
  model::Compute(alone);
  for (int c = 1; c <= 4; ++c) {
    // The check for more than zero keeps the equality below from passing on two states that were
    // both left at zero.
    EXPECT_GT(main->App().State.FugConcAmount.Fug[c], 0) << c;
    // Exact equality is right here, since both runs go through the same code with the same inputs.
    // A difference means that the window handed the model something else.
    EXPECT_EQ(main->App().State.FugConcAmount.Fug[c], alone.FugConcAmount.Fug[c]) << c;
  }
  // A fixed reference value, which catches a change in the model that would shift both runs alike.
  // The tolerance of 1e-17 is about 7e-13 of the value, room for rounding but not for a change in
  // the calculation.
  EXPECT_NEAR(main->App().State.FugConcAmount.Fug[1], 1.51200673121664e-05, 1e-17);
}

// A program folder of its own with a fresh copy of the shipped database,
// so that the editors never touch the database beside the built program.
struct ShippedDatabaseFolder {
  // Failures are reported with EXPECT, because the fatal ASSERT macros return from the function
  // and cannot be used in a constructor. A test over a folder that could not be filled therefore
  // still runs on and fails further down as well.
  ShippedDatabaseFolder() : programFolder(folder.path()) {
    QString error;
    // The subfolder has to exist first: SQLite creates a database file but not the directory it is
    // to stand in.
    EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("DataFile")));
    EXPECT_TRUE(CreateDatabaseFromScript(QStringLiteral(KESTRIN_SOURCE_DIR "/DataFile/Zqdata.sql"),
                                         folder.filePath(QStringLiteral("DataFile/Zqdata.db")), &error))
        << error.toStdString();
  }
  // The order of the two members matters. The directory is created before its path is given to the
  // override, and on the way out the override ends before the directory is deleted. A window whose
  // editors have the database open must be destroyed before this object.
  QTemporaryDir folder;
  ProgramFolderOverride programFolder;
};

// The four input steps through their dialogs over the shipped database: the
// Simulation ID and the emissions (their sample values) accepted, the
// chemical and the environment editor each as given.
void AcceptInputSteps(MainWindow& main, const std::function<void(ChemicalEditor&)>& chemical,
                      const std::function<void(EnvironmentEditor&)>& environment) {
  // One script serves all four dialogs. Its entries are queued in the order of the clicks below,
  // and each entry names the dialog type it expects.
  ModalScript script;
  script.QueueAs<SimulationIdDialog>(
      [](SimulationIdDialog& d) { Child<QPushButton>(d, "okButton")->click(); });
  script.QueueAs<ChemicalEditor>(chemical);
  script.QueueAs<EnvironmentEditor>(environment);
  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    Child<QPushButton>(d, "sampleValuesButton")->click();
    Child<QPushButton>(d, "okButton")->click();
  });
  // Each button is enabled by the step before it, so the order of the names cannot be changed. The
  // ASSERT ends just this helper when a button is disabled; the calling test goes on and fails at
  // its own checks.
  for (const char* name : {"simulationIdButton", "chemicalButton", "environmentButton", "emissionsButton"}) {
    QPushButton* step = Child<QPushButton>(main, name);
    ASSERT_TRUE(step->isEnabled()) << step->objectName().toStdString();
    step->click();
  }
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(script.Mismatched(), 0);
}

// The same session with the real chemical and environment editors over a
// fresh copy of the shipped database: each shows its first record, whose OK
// hands it over.
TEST(MainWindowSession, WithTheEditorsOverTheShippedDatabase) {
  // Declared before the window, so it is destroyed after it, when the editors no longer hold the
  // database file open.
  const ShippedDatabaseFolder folder;
  const ScreenSizeOverride screen(QSize(1024, 768));
  ScriptedMessages messages;
  MainWindow main(StartState());

  AcceptInputSteps(
      main,
      [](ChemicalEditor& d) {
        // The editor opens with a record already chosen; the test does not pick one, it just makes
        // sure that the name is there before OK.
        EXPECT_FALSE(test::Child<QComboBox>(d, "chemicalNameCombo")->currentText().isEmpty());
        test::Child<QPushButton>(d, "okButton")->click();
      },
      [](EnvironmentEditor& d) {
        EXPECT_FALSE(test::Child<QComboBox>(d, "environmentNameCombo")->currentText().isEmpty());
        test::Child<QPushButton>(d, "okButton")->click();
      });
  // Reports each unexpected message by its title, which tells more than a count that is not zero.
  for (const ShownMessage& m : messages.Shown()) ADD_FAILURE() << m.Title.toStdString();
  for (const InputStep step : kInputSteps) EXPECT_TRUE(main.StepIconVisible(step)) << static_cast<int>(step);
  EXPECT_FALSE(main.App().State.Sim.CurrentChemName.empty());
  EXPECT_FALSE(main.App().State.Sim.CurrentEnvName.empty());
  EXPECT_GT(main.App().State.EnvProp.Density[1][1], 1.0f);

  Child<QPushButton>(main, "computeButton")->click();
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(EnabledControls(main), kAfterCompute);
  EXPECT_EQ(FocusOf(main), Child<QPushButton>(main, "chemicalParametersButton"));
  for (int c = 1; c <= 3; ++c) EXPECT_GT(main.App().State.FugConcAmount.Fug[c], 0) << c;
}

// A choice in an editor's open name list, as a click on the entry does it.
void PickName(QComboBox& names, const QString& name) {
  // The match is for the whole name with its case, so a longer name that merely contains the text
  // is not taken. findText gives -1 for a missing name. The ASSERT then leaves this function
  // alone, and the caller's next checks run on the record that was shown before.
  const int index = names.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_GE(index, 0) << name.toStdString();
  test::ChooseEntry(names, index);
}

// Stored values too wide for their boxes, picked in both editors: the boxes
// show them rounded to the digits that fit, and the export after Compute
// carries them as the records hold them.
TEST(MainWindowSession, ValuesRoundedInTheirBoxesReachTheExportWhole) {
  const ShippedDatabaseFolder folder;
  {
    // A connection with a name of its own leaves Qt's default connection alone. The block around
    // it matters: the database object and the query have to be gone before removeDatabase is
    // called, which otherwise warns that the connection is still in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wide"));
    db.setDatabaseName(folder.folder.filePath(QStringLiteral("DataFile/Zqdata.db")));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    // Each pair of statements copies a shipped record and then changes the copy, so that the
    // columns not named here keep valid values. The copy still has the old name after the INSERT,
    // so it is found by the highest rowid, which SQLite gives to the row added last.
    for (const char* sql :
         {"INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Benzene'",
          "UPDATE Chemicals SET ChemName = 'Wide', MW = 123456789012, HLWater_h = 1.2345678E-05 "
          "WHERE rowid = (SELECT max(rowid) FROM Chemicals)",
          "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Default 1'",
          "UPDATE Environment SET EnvName = 'Wide', TransVel_3 = '0.000123456789012' "
          "WHERE rowid = (SELECT max(rowid) FROM Environment)"})
      ASSERT_TRUE(query.exec(QLatin1String(sql))) << query.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("wide"));
  const ScreenSizeOverride screen(QSize(1024, 768));
  ScriptedMessages messages;
  MainWindow main(StartState());

  AcceptInputSteps(
      main,
      [](ChemicalEditor& d) {
        PickName(*Child<QComboBox>(d, "chemicalNameCombo"), QStringLiteral("Wide"));
        // The stored 123456789012 is 1.23456789012E+11 and is shown with four digits as 1.235E+11;
        // 1.2345678E-05 is shown with five as 1.2346E-05. ShownText() is what the box displays,
        // and the export at the end of the test shows that the value behind it was not cut.
        EXPECT_EQ(Child<NumberEdit>(d, "molarMassEdit")->ShownText(), QStringLiteral("1.235E+11"));
        EXPECT_EQ(Child<NumberEdit>(d, "halfLifeEdit2")->ShownText(), QStringLiteral("1.2346E-05"));
        Child<QPushButton>(d, "okButton")->click();
      },
      [](EnvironmentEditor& d) {
        PickName(*Child<QComboBox>(d, "environmentNameCombo"), QStringLiteral("Wide"));
        // Seven digits of 0.000123456789012 are shown, the last one rounded up from 7 to 8.
        EXPECT_EQ(Child<NumberEdit>(d, "transportVelocityEdit3")->ShownText(),
                  QStringLiteral("0.0001234568"));
        Child<QPushButton>(d, "okButton")->click();
      });
  Child<QPushButton>(main, "computeButton")->click();
  for (const ShownMessage& m : messages.Shown()) ADD_FAILURE() << m.Title.toStdString();

  const std::string exported = ExportFileText(main.App().State, QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
  // Molar mass and half-life are expected in single precision, the rain rate in double. The single
  // nearest to 123456789012 is 123456790528, so the expected text is made from the single and not
  // from the digits in the database. The line break in front of each label ties the match to the
  // start of a line.
  for (const std::string& line : {"\r\nMolar Mass," + PlainSingle(123456789012.0f) + ",g/mol\r\n",
                                  "\r\nWater (no susp. part.)," + PlainSingle(1.2345678E-05f) + ",",
                                  "\r\nRain rate," + PlainDouble(0.000123456789012) + ","})
    EXPECT_NE(exported.find(line), std::string::npos) << line;
}

// Values stored to the last of their 17 digits, picked and accepted in both
// editors and computed; then each editor opened again and left with Esc after
// a change, and opened once more: Save finds each record stored, and OK and
// Compute give the same export as before.
TEST(MainWindowSession, CancelGivesBackLongValuesAndComputeTheSameResults) {
  const ShippedDatabaseFolder folder;
  {
    // Connection, block and removal follow the same pattern as in the test above.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("long"));
    db.setDatabaseName(folder.folder.filePath(QStringLiteral("DataFile/Zqdata.db")));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    // Seventeen significant digits identify a double exactly, so a value that is formatted and
    // read back with fewer digits comes out different somewhere below, in a box, in the Save
    // comparison or in the export.
    for (const char* sql :
         {"INSERT INTO Chemicals SELECT * FROM Chemicals WHERE ChemName = 'Benzene'",
          "UPDATE Chemicals SET ChemName = 'Long', MW = 123456789012, LogKow = 2.1234567890123457, "
          "PropertyTemp = 25.123456789012345 WHERE rowid = (SELECT max(rowid) FROM Chemicals)",
          "INSERT INTO Environment SELECT * FROM Environment WHERE EnvName = 'Default 1'",
          "UPDATE Environment SET EnvName = 'Long', Depth_Wat = '20.123456789012345', "
          "TransVel_2 = '0.051234567890123457' WHERE rowid = (SELECT max(rowid) FROM Environment)"})
      ASSERT_TRUE(query.exec(QLatin1String(sql))) << query.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("long"));
  const ScreenSizeOverride screen(QSize(1024, 768));
  ScriptedMessages messages;
  MainWindow main(StartState());
  // The one time stamp goes into both exports, so a difference between the two texts can come from
  // the simulation alone.
  const QDateTime stamp(QDate(2024, 1, 1), QTime(12, 0));

  AcceptInputSteps(
      main,
      [](ChemicalEditor& d) {
        PickName(*Child<QComboBox>(d, "chemicalNameCombo"), QStringLiteral("Long"));
        EXPECT_EQ(Child<QLineEdit>(d, "typeOneEdit2")->text(), QStringLiteral("2.1234567890123457"));
        Child<QPushButton>(d, "okButton")->click();
      },
      [](EnvironmentEditor& d) {
        PickName(*Child<QComboBox>(d, "environmentNameCombo"), QStringLiteral("Long"));
        Child<QPushButton>(d, "okButton")->click();
      });
  Child<QPushButton>(main, "computeButton")->click();
  // The list of titles near the end expects exactly two messages, both from Save. A message from
  // the first round would spoil that comparison, so the test stops here if there is one.
  ASSERT_EQ(messages.Count(), 0);
  const std::string computed = ExportFileText(main.App().State, stamp);

  ModalScript script;
  QStringList chemicalShown, environmentShown;
  // Records the text of each line edit as the editor opens, before the change, for the comparison
  // at the third opening. The lists are captured by reference and are declared in the test, so
  // they live longer than the queued actions.
  script.QueueAs<ChemicalEditor>([&](ChemicalEditor& d) {
    for (QLineEdit* box : d.findChildren<QLineEdit*>()) chemicalShown << box->text();
    Child<QLineEdit>(d, "molarMassEdit")->setText(QStringLiteral("1"));
    // Esc is sent to the box that was just changed, as when the user is still typing in it, and
    // has to reach the dialog from there.
    QTest::keyClick(Child<QLineEdit>(d, "molarMassEdit"), Qt::Key_Escape);
  });
  script.QueueAs<EnvironmentEditor>([&](EnvironmentEditor& d) {
    for (QLineEdit* box : d.findChildren<QLineEdit*>()) environmentShown << box->text();
    Child<QLineEdit>(d, "depthEdit2")->setText(QStringLiteral("1"));
    QTest::keyClick(Child<QLineEdit>(d, "depthEdit2"), Qt::Key_Escape);
  });
  // Save with nothing typed: the record is stored as shown, nothing written.
  script.QueueAs<ChemicalEditor>([&](ChemicalEditor& d) {
    // The box that was left at 1 has to show its record's value again. Only then does Save compare
    // the boxes with the stored record, and a digit lost on the way would make it see a change.
    QStringList shown;
    for (QLineEdit* box : d.findChildren<QLineEdit*>()) shown << box->text();
    EXPECT_EQ(shown, chemicalShown);
    // Save answers with a message, whose title is checked below, and leaves the editor open, so OK
    // can still accept the values.
    Child<QPushButton>(d, "saveButton")->click();
    Child<QPushButton>(d, "okButton")->click();
  });
  script.QueueAs<EnvironmentEditor>([&](EnvironmentEditor& d) {
    QStringList shown;
    for (QLineEdit* box : d.findChildren<QLineEdit*>()) shown << box->text();
    EXPECT_EQ(shown, environmentShown);
    Child<QPushButton>(d, "saveButton")->click();
    Child<QPushButton>(d, "okButton")->click();
  });
  // The order pairs each click with its queued entry: first both editors with Esc, then both with
  // Save and OK.
  for (const char* name : {"chemicalButton", "environmentButton", "chemicalButton", "environmentButton"})
    Child<QPushButton>(main, name)->click();
  EXPECT_EQ(script.LeftOpen(), 0);
  std::vector<QString> titles;
  for (const ShownMessage& m : messages.Shown()) titles.push_back(m.Title);
  // One message for each editor, in the order of the clicks. The two openings that ended with Esc
  // add none.
  EXPECT_EQ(titles, (std::vector<QString>{messages::TitleCannotSaveChem, messages::TitleCannotSaveEnv}));
  // Four openings and no fifth dialog, so Save did not ask anything in between.
  EXPECT_EQ(script.Shown().size(), 4u) << "no save-conflict or confirmation dialog";
  EXPECT_EQ(script.Mismatched(), 0);

  // Opening a step has disabled the outputs, so the results are computed anew from the values
  // accepted last and not just read again.
  Child<QPushButton>(main, "computeButton")->click();
  EXPECT_EQ(ExportFileText(main.App().State, stamp), computed);
}

// Base of the tests that drive a window without the splash screen. The window does not exist until
// a test calls Make(), so that a test can set up a database folder first. The messages are
// declared before the window and so outlast it.
class MainWindowTest : public ::testing::Test {
 protected:
  // The override ends when this function returns, so the given size counts while the window is
  // being built and no longer. A second call replaces the window with one in its start state.
  void Make(QSize screenSize = QSize(1280, 1024)) {
    const ScreenSizeOverride screen(screenSize);
    main = std::make_unique<MainWindow>(StartState());
  }
  ScriptedMessages messages;
  std::unique_ptr<MainWindow> main;
};

TEST_F(MainWindowTest, OpeningAnyInputStepDisablesTheOutputsUntilTheNextCompute) {
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  Child<QPushButton>(*main, "computeButton")->click();
  ASSERT_EQ(EnabledControls(*main), kAfterCompute);

  ModalScript script;
  // The dialog is accepted without a change, which shows that opening the step is enough to
  // withdraw the outputs; it does not depend on different values.
  script.QueueAs<SimulationIdDialog>(
      [](SimulationIdDialog& d) { Child<QPushButton>(d, "okButton")->click(); });
  Child<QPushButton>(*main, "simulationIdButton")->click();
  // Just the outputs and the simulation tools are withdrawn. The four steps stay accepted, so
  // Compute can be clicked again at once.
  EXPECT_EQ(EnabledControls(*main),
            Plus(kAtStart, {"chemicalButton", "environmentButton", "emissionsButton", "computeButton"}));
  Child<QPushButton>(*main, "computeButton")->click();
  EXPECT_EQ(EnabledControls(*main), kAfterCompute);
}

TEST_F(MainWindowTest, ReopeningTheEmissionsStepStoresTheSnapshotForCancel) {
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  ModalScript script;
  // The first opening accepts 1.50 and the second types 77 and cancels. The snapshot therefore has
  // to come from the second opening: one kept from the first would bring back the sample value
  // 1000.
  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "emissionRateEdit1")->text(), QStringLiteral("1000"));
    Child<QLineEdit>(d, "emissionRateEdit1")->setText(QStringLiteral("1.50"));
    Child<QPushButton>(d, "okButton")->click();
  });
  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    Child<QLineEdit>(d, "emissionRateEdit1")->setText(QStringLiteral("77"));
    Child<QPushButton>(d, "cancelButton")->click();
  });
  Child<QPushButton>(*main, "emissionsButton")->click();
  Child<QPushButton>(*main, "emissionsButton")->click();
  // The dialog stays loaded after it closes, so its box can be read here. The text comes back as
  // typed, "1.50" and not "1.5", while the state below holds the number.
  EXPECT_EQ(Child<QLineEdit>(*main->LoadedEmissionsDialog(), "emissionRateEdit1")->text(),
            QStringLiteral("1.50"));
  EXPECT_EQ(main->App().State.Emis.EmisRate[1], 1.5f);
  // Cancel moves the focus on to Compute, just as OK does.
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "computeButton"));
}

// "Sample Values" and Cancel after the step was accepted: the dialog shows,
// and Compute uses, the emissions accepted before, not the typed or the
// sample ones.
TEST_F(MainWindowTest, CancelAfterSampleValuesShowsAndComputesTheAcceptedEmissions) {
  Make();
  AcceptFirstThreeSteps(*main);
  ModalScript script;
  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    Child<QLineEdit>(d, "emissionRateEdit1")->setText(QStringLiteral("1.5"));
    Child<QPushButton>(d, "okButton")->click();
  });
  Child<QPushButton>(*main, "emissionsButton")->click();
  Child<QPushButton>(*main, "computeButton")->click();
  // A copy of the whole state, taken before the second opening, so that later changes in the
  // window do not reach it.
  const SimulationState accepted = main->App().State;

  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    // Leaves two wrong values to choose from: the typed 42 and the sample value 1000 that replaces
    // it. The accepted 1.5 must win over both.
    Child<QLineEdit>(d, "emissionRateEdit1")->setText(QStringLiteral("42"));
    Child<QPushButton>(d, "sampleValuesButton")->click();
    Child<QPushButton>(d, "cancelButton")->click();
  });
  Child<QPushButton>(*main, "emissionsButton")->click();
  // Fatal because click() does nothing on a disabled button. The old results would then still be
  // in the state, and the comparison of the fugacities would pass without a calculation.
  ASSERT_TRUE(Child<QPushButton>(*main, "computeButton")->isEnabled());
  Child<QPushButton>(*main, "computeButton")->click();
  EXPECT_EQ(main->App().State.Emis.EmisRate, accepted.Emis.EmisRate);
  EXPECT_EQ(main->App().State.FugConcAmount.Fug, accepted.FugConcAmount.Fug);

  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "emissionRateEdit1")->text(), QStringLiteral("1.5"));
    // The sample values would have put 1000 into boxes 2 and 3, so a "0" there shows that Cancel
    // took back the whole set and not just the box that was typed in.
    for (int c = 2; c <= 4; ++c)
      EXPECT_EQ(Child<QLineEdit>(d, QStringLiteral("emissionRateEdit%1").arg(c))->text(), QStringLiteral("0"))
          << c;
    Child<QPushButton>(d, "okButton")->click();
  });
  Child<QPushButton>(*main, "emissionsButton")->click();
  Child<QPushButton>(*main, "computeButton")->click();
  EXPECT_EQ(main->App().State.FugConcAmount.Fug, accepted.FugConcAmount.Fug);
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(messages.Count(), 0);
}

// Set "AAA", print-dialog Cancel, set "BBB", Print with nothing ticked: the
// dialog shows the identifier and names of each opening, and the export
// carries "BBB".
TEST_F(MainWindowTest, ThePrintDialogShowsTheCurrentSimulationAndTheExportCarriesIt) {
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  ModalScript script;
  // Sets an identifier the way a user does and then computes. Compute is needed each time, because
  // opening the step disables the print and save buttons.
  auto acceptIdentifier = [&](const char* id) {
    script.QueueAs<SimulationIdDialog>([id](SimulationIdDialog& d) {
      Child<QLineEdit>(d, "simulationIdEdit")->setText(QString::fromLatin1(id));
      Child<QPushButton>(d, "okButton")->click();
    });
    Child<QPushButton>(*main, "simulationIdButton")->click();
    Child<QPushButton>(*main, "computeButton")->click();
  };

  acceptIdentifier("AAA");
  // The first opening ends with Cancel, so the dialog is already loaded when the second one comes.
  // If it kept its old texts, the second opening would show "AAA".
  script.QueueAs<PrintDialog>([](PrintDialog& d) {
    EXPECT_EQ(test::Child<QLineEdit>(d, "simulationIdEdit")->text(), QStringLiteral("AAA"));
    EXPECT_EQ(test::Child<QLabel>(d, "chemicalNameLabel")->text(), QStringLiteral("Hexachlorobenzene"));
    test::Child<QPushButton>(d, "cancelButton")->click();
  });
  Child<QPushButton>(*main, "printButton")->click();

  acceptIdentifier("BBB");
  // The new name goes straight into the state without the editor, so the dialog can only get it by
  // reading the state when it opens.
  ChemicalInput renamed = Hexachlorobenzene();
  renamed.Name = "HCB, second run";
  model::AcceptChemical(main->App().State, renamed);
  Child<QPushButton>(*main, "computeButton")->click();
  script.QueueAs<PrintDialog>([](PrintDialog& d) {
    EXPECT_EQ(test::Child<QLineEdit>(d, "simulationIdEdit")->text(), QStringLiteral("BBB"));
    EXPECT_EQ(test::Child<QLabel>(d, "chemicalNameLabel")->text(), QStringLiteral("HCB, second run"));
    EXPECT_EQ(test::Child<QLabel>(d, "environmentNameLabel")->text(), QStringLiteral("Example region"));
    test::Child<QPushButton>(d, "printButton")->click();  // nothing ticked: a message, nothing printed
    test::Child<QPushButton>(d, "cancelButton")->click();
  });
  Child<QPushButton>(*main, "printButton")->click();
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral("Print Selection Required"));
  EXPECT_EQ(main->App().State.Sim.SimID, "BBB");

  QTemporaryDir dir;
  ScriptedFileDialog files;
  // The path is queued before the click, since the save button asks for a file while the click is
  // being handled.
  files.QueuePath(dir.filePath(QStringLiteral("Sim1.csv")));
  Child<QPushButton>(*main, "saveToFileButton")->click();
  QFile exported(dir.filePath(QStringLiteral("Sim1.csv")));
  ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
  // The file is read as bytes and without the text flag, so the CR LF line ends are compared as
  // they were written. The line breaks on both sides make the match cover the whole line.
  EXPECT_TRUE(exported.readAll().contains("\r\nSimulation ID:,BBB\r\n"));
  EXPECT_EQ(script.LeftOpen(), 0);
}

// A failed check of any input dialog, then its Cancel: the accepted values
// are back, so Compute and Save To File go ahead.
TEST_F(MainWindowTest, CancelAfterAFailedCheckLetsSaveToFileWrite) {
  const ShippedDatabaseFolder folder;
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  QTemporaryDir dir;
  ScriptedFileDialog files;
  ModalScript script;
  // One input dialog to try. failAndCancel does not open anything: it queues what is to happen in
  // the dialog, and the click on the button afterwards sets it off.
  struct Step {
    const char* label;
    const char* button;
    std::function<void()> failAndCancel;
  };
  const Step steps[] = {
      {"emissions", "emissionsButton",
       [&] {
         script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
           // An emptied box makes OK fail with a message and leaves the dialog open, so that
           // Cancel can still be clicked in it.
           Child<QLineEdit>(d, "emissionRateEdit2")->clear();
           Child<QPushButton>(d, "okButton")->click();
           Child<QPushButton>(d, "cancelButton")->click();
         });
       }},
      {"chemical", "chemicalButton",
       [&] {
         script.QueueAs<ChemicalEditor>([](ChemicalEditor& d) {
           test::Child<QLineEdit>(d, "molarMassEdit")->clear();
           test::Child<QPushButton>(d, "okButton")->click();
           test::Child<QPushButton>(d, "cancelButton")->click();
         });
       }},
      {"environment", "environmentButton",
       [&] {
         script.QueueAs<EnvironmentEditor>([](EnvironmentEditor& d) {
           test::Child<QLineEdit>(d, "areaEdit1")->clear();
           test::Child<QPushButton>(d, "okButton")->click();
           test::Child<QPushButton>(d, "cancelButton")->click();
         });
       }},
  };
  int saved = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    // The messages of the round before are dropped, so that each round can count from zero.
    messages.Clear();
    step.failAndCancel();
    Child<QPushButton>(*main, step.button)->click();
    // The failed OK gives one message and Cancel adds none.
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().Title, QStringLiteral("Incomplete Field"));
    EXPECT_FALSE(main->App().CheckRecord.HasFault());

    // The step was opened, so the save button is disabled until Compute has run again.
    Child<QPushButton>(*main, "computeButton")->click();
    // The rounds write Sim1.csv, Sim2.csv and Sim3.csv. With one name for all, the file of the
    // first round would satisfy the check in the later ones.
    const QString file = dir.filePath(QStringLiteral("Sim%1.csv").arg(++saved));
    files.QueuePath(file);
    Child<QPushButton>(*main, "saveToFileButton")->click();
    // Still the one message of the failed OK, so neither Compute nor Save To File has added one.
    EXPECT_EQ(messages.Count(), 1) << messages.Last().Text.toStdString();
    EXPECT_TRUE(QFile::exists(file));
  }
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(script.Mismatched(), 0);
  // The window belongs to the fixture and would outlive the folder, which is local to this test,
  // so it is destroyed here by hand.
  main.reset();  // the editors close their database before the folder goes
}

// While the last check that a window ran stands failed, Save To File only
// says so; the window's Cancel clears it. The New Chemical and New
// Environment dialogs' Cancel leaves their fault, which the editor's Cancel
// then clears. Save To File is run while the dialogs are up, as the check
// record stands at that moment.
TEST_F(MainWindowTest, SaveToFileRefusesWhileTheLastCheckStandsFailed) {
  const ShippedDatabaseFolder folder;
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  ScriptedFileDialog files;
  // The answers of trySave in the order they were given. The cases add to it while their dialogs
  // are up, and it is cleared before each case.
  std::vector<std::string> seen;
  // What Save To File does now: "refuses" with its message, or "asks" for a file.
  auto trySave = [&] {
    // A recorder of its own for this one call, so that the refusal can be told from the messages
    // the dialogs themselves show, which go to the fixture's recorder.
    const ScriptedMessages refusal;
    const std::size_t asked = files.Asked().size();
    // Called directly and not through the button, because a dialog is open over the main window at
    // this moment.
    SaveToFile(main->App(), main.get());
    const bool refused = refusal.Count() == 1 && refusal.Last().Text == kSaveCheckFailed &&
                         refusal.Last().Style == kStyleInformation;
    // "asks" means that exactly one more file was asked for. Other outcomes, such as a message
    // with a different text, become "?" and fail the comparison, so they cannot pass for a
    // refusal.
    seen.push_back(refused ? "refuses" : files.Asked().size() == asked + 1 ? "asks" : "?");
  };
  auto click = [](QWidget& window, const char* button) { Child<QPushButton>(window, button)->click(); };
  // The expected list holds one answer for each trySave in the dialogs and a last one for the call
  // after the step has closed.
  struct Case {
    const char* label;
    const char* stepButton;
    std::function<void(ModalScript&)> queue;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"emissions OK",
       "emissionsButton",
       [&](ModalScript& script) {
         script.QueueAs<EmissionsDialog>([&](EmissionsDialog& d) {
           Child<QLineEdit>(d, "emissionRateEdit2")->clear();
           click(d, "okButton");
           trySave();
           click(d, "cancelButton");
         });
       },
       {"refuses", "asks"}},
      {"chemical editor OK and Save",
       "chemicalButton",
       [&](ModalScript& script) {
         script.QueueAs<ChemicalEditor>([&](ChemicalEditor& d) {
           Child<QLineEdit>(d, "molarMassEdit")->clear();
           click(d, "okButton");
           trySave();
           // Save runs the check again on the box that is still empty, so the fault stands and the
           // second answer is a refusal too.
           click(d, "saveButton");
           trySave();
           click(d, "cancelButton");
         });
       },
       {"refuses", "refuses", "asks"}},
      {"New Chemical OK",
       "chemicalButton",
       [&](ModalScript& script) {
         // Two dialogs are open at once here. The click on newChemicalButton opens the inner
         // dialog and does not return before it closes, so the entry queued second runs in the
         // middle of the first. The answers are thus the inner refusal, then the editor's refusal
         // after the inner Cancel, then "asks" once the editor's own Cancel has cleared the fault.
         script.QueueAs<ChemicalEditor>([&](ChemicalEditor& d) {
           click(d, "newChemicalButton");
           trySave();
           click(d, "cancelButton");
         });
         script.QueueAs<NewChemicalDialog>([&](NewChemicalDialog& d) {
           Child<QRadioButton>(d, "typeOption1")->click();
           click(d, "okButton");  // no name
           trySave();
           click(d, "cancelButton");
         });
       },
       {"refuses", "refuses", "asks"}},
      {"environment editor OK",
       "environmentButton",
       [&](ModalScript& script) {
         script.QueueAs<EnvironmentEditor>([&](EnvironmentEditor& d) {
           Child<QLineEdit>(d, "areaEdit1")->clear();
           click(d, "okButton");
           trySave();
           click(d, "cancelButton");
         });
       },
       {"refuses", "asks"}},
      {"New Environment OK",
       "environmentButton",
       [&](ModalScript& script) {
         // Nested as in the New Chemical case: the inner dialog gives the first answer, the editor
         // the second.
         script.QueueAs<EnvironmentEditor>([&](EnvironmentEditor& d) {
           click(d, "newEnvironmentButton");
           trySave();
           click(d, "cancelButton");
         });
         script.QueueAs<NewEnvironmentDialog>([&](NewEnvironmentDialog& d) {
           click(d, "okButton");  // no name
           trySave();
           click(d, "cancelButton");
         });
       },
       {"refuses", "refuses", "asks"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    seen.clear();
    {
      // A script for each case, ended before the next one starts, so an entry left over cannot be
      // taken by a later dialog.
      ModalScript script;
      c.queue(script);
      Child<QPushButton>(*main, c.stepButton)->click();
      EXPECT_EQ(script.LeftOpen(), 0);
      EXPECT_EQ(script.Mismatched(), 0);
      // Nothing may be left in the queue. In the nested cases this shows that the inner dialog did
      // open.
      EXPECT_EQ(script.Pending(), 0);
    }
    // The answer after the step has closed, which is the last one in each expected list.
    trySave();
    EXPECT_EQ(seen, c.expected);
  }
  main.reset();  // the editors close their database before the folder goes
}

TEST_F(MainWindowTest, ReopeningTheEnvironmentSnapshotsBeforeItWritesTheNewAirDensity) {
  const ShippedDatabaseFolder folder;
  Make();
  AcceptFirstThreeSteps(*main);
  ModalScript script;
  script.QueueAs<EnvironmentEditor>(
      [](EnvironmentEditor& d) { test::Child<QPushButton>(d, "okButton")->click(); });
  // The first opening loads the editor and accepts its values, so that there is an older air
  // density for the second opening to snapshot.
  Child<QPushButton>(*main, "environmentButton")->click();
  const QString shownBefore =
      test::Child<QLabel>(*main->LoadedEnvironmentEditor(), "airDensityLabel")->text();

  ChemicalInput colder = Hexachlorobenzene();
  colder.PropertyTemp = -20;
  // Goes past the editor and the main window, so the label of the loaded editor stays as it is
  // until the step is opened again.
  model::AcceptChemical(main->App().State, colder);
  const QString colderLabel = QString::fromStdString(model::AirDensityLabel(main->App().State));
  // Without a difference between the two labels the checks below would pass whatever the order of
  // snapshot and update, so the test stops here.
  ASSERT_NE(colderLabel, shownBefore);
  QString shownAtOpening[2];
  script.QueueAs<EnvironmentEditor>([&](EnvironmentEditor& d) {
    // The labels are read while the editor is up and before Cancel, since Cancel may put back what
    // the snapshot holds.
    shownAtOpening[0] = test::Child<QLabel>(d, "airDensityLabel")->text();
    shownAtOpening[1] = test::Child<QLabel>(d, "soilAirDensityLabel")->text();
    test::Child<QPushButton>(d, "cancelButton")->click();
  });
  Child<QPushButton>(*main, "environmentButton")->click();

  EXPECT_EQ(shownAtOpening[0], colderLabel);
  EXPECT_EQ(shownAtOpening[1], colderLabel);
  // The snapshot has the older label although the editor already showed the new one. Had the
  // density been written first, the snapshot would hold colderLabel.
  EXPECT_EQ(main->App().Snapshots.Environment.AirDensity, shownBefore);
  EXPECT_EQ(script.LeftOpen(), 0);
  // The folder is local and the window is not, so the window has to go first.
  main.reset();  // the editor closes its database before the folder goes
}

TEST_F(MainWindowTest, NewSimulationWithOkStartsTheStepsAgainAndKeepsTheState) {
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  Child<QPushButton>(*main, "computeButton")->click();
  // Kept for the comparison after the reset, which has to leave the results in the state.
  const double fugacity = main->App().State.FugConcAmount.Fug[1];
  // The answer is queued before the click, since the question is asked while the click is being
  // handled.
  messages.QueueAnswer(kAnswerOK);

  Child<QPushButton>(*main, "newSimulationButton")->click();

  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Title, QStringLiteral(" New Simulation "));
  EXPECT_EQ(messages.Last().Style, 33);
  EXPECT_EQ(messages.Last().Text.toStdString(),
            "\"New Simulation\" results in all program \r\n"
            "forms resetting to their default values\r\n"
            "in order to begin a new simulation.\r\n"
            "Select \"OK\" to proceed.");
  EXPECT_EQ(EnabledControls(*main), kAtStart);
  for (const InputStep step : kInputSteps)
    EXPECT_FALSE(main->StepIconVisible(step)) << static_cast<int>(step);
  // The loaded dialog is thrown away, not just cleared, so the next opening builds a new one.
  EXPECT_EQ(main->LoadedEmissionsDialog(), nullptr);
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "simulationIdButton"));
  // The steps and the identifier start again, but the computed result is still in the state. The
  // outputs are disabled, so it cannot be opened from the window.
  EXPECT_EQ(main->App().State.FugConcAmount.Fug[1], fugacity);
  EXPECT_EQ(main->App().State.Sim.SimID, "");

  ModalScript script;
  // Queued before the three steps are repeated and waiting through them, because
  // AcceptFirstThreeSteps serves the Simulation ID dialog with a script of its own. The box shows
  // "0" where the dialog used before had the sample value 1000.
  script.QueueAs<EmissionsDialog>([](EmissionsDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "emissionRateEdit1")->text(), QStringLiteral("0")) << "loaded afresh";
    Child<QPushButton>(d, "cancelButton")->click();
  });
  AcceptFirstThreeSteps(*main);
  Child<QPushButton>(*main, "emissionsButton")->click();
  EXPECT_EQ(script.Pending(), 0);
}

TEST_F(MainWindowTest, NewSimulationWithCancelOnlyMovesTheFocus) {
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  Child<QPushButton>(*main, "computeButton")->click();
  messages.QueueAnswer(kAnswerCancel);
  Child<QPushButton>(*main, "newSimulationButton")->click();
  // Cancel takes nothing back: the outputs stay enabled and the steps accepted, and no new Compute
  // is needed.
  EXPECT_EQ(EnabledControls(*main), kAfterCompute);
  EXPECT_TRUE(main->StepIconVisible(InputStep::Emissions));
  EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "printButton"));
}

TEST_F(MainWindowTest, QuitAsksAndEndsOnlyOnOk) {
  Make();
  // The window has to be shown first, otherwise the checks on isVisible() could not tell a window
  // that was closed from one that was never open.
  main->show();
  messages.QueueAnswer(kAnswerCancel);
  Child<QPushButton>(*main, "quitButton")->click();
  EXPECT_EQ(messages.Last().Text, QStringLiteral(" Do you wish to exit the Kestrin Program? "));
  EXPECT_EQ(messages.Last().Title, QStringLiteral(" Program Exit "));
  EXPECT_EQ(messages.Last().Style, 33);
  EXPECT_TRUE(main->isVisible());

  // The same question again, now with the other answer. The Cancel before it must not have used up
  // or disabled the button.
  messages.QueueAnswer(kAnswerOK);
  Child<QPushButton>(*main, "quitButton")->click();
  EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgramWithoutAsking) {
  Make();
  main->show();
  // Closing the window takes a different way from the Quit button, which asks first: no question
  // may come up here.
  main->close();
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(messages.Count(), 0);
}

TEST_F(MainWindowTest, NonFiniteResultsAreRefusedAndTheOutputsStayDisabled) {
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  // Written into the state behind the dialog's back, so the infinite rate does not have to get
  // past the dialog's checks.
  main->App().State.Emis.EmisRate[1] = std::numeric_limits<float>::infinity();
  Child<QPushButton>(*main, "computeButton")->click();
  // Makes sure that the infinity did get through the model. If the results were finite, the
  // missing message would point to the wrong place.
  ASSERT_TRUE(model::HasNonFiniteResults(main->App().State));
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Last().Text,
            QStringLiteral("The model could not compute finite results for these inputs."));
  EXPECT_EQ(messages.Last().Style, 48);
  // The same set as before the first Compute: the steps stay open, so the inputs can be corrected
  // and computed again.
  EXPECT_EQ(EnabledControls(*main),
            Plus(kAtStart, {"chemicalButton", "environmentButton", "emissionsButton", "computeButton"}));
  // The refusal has to give the normal pointer back too, not just the successful path.
  EXPECT_FALSE(PointerIsBusy());
}

// The About button pressed by a click or by Enter while it has the focus:
// the about box shows, and its Close gives the focus to Help.
TEST_F(MainWindowTest, TheAboutBoxOpensByClickOrEnterAndItsCloseFocusesHelp) {
  // A way to press the button, with the label that names it in a failure.
  struct Press {
    const char* label;
    std::function<void(MainWindow&)> press;
  };
  const Press presses[] = {
      {"click", [](MainWindow& m) { Child<QPushButton>(m, "aboutButton")->click(); }},
      {"Enter on the focused button",
       [](MainWindow& m) {
         // The key goes to a button that holds the focus, and a button can take it properly only
         // in a window that is shown.
         m.show();
         Child<QPushButton>(m, "aboutButton")->setFocus();
         QTest::keyClick(Child<QPushButton>(m, "aboutButton"), Qt::Key_Return);
       }},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.label);
    // A new window for each way, so that the focus on Help cannot be left over from the round
    // before.
    Make();
    ModalScript script;
    // Queued without a dialog type, so the entry would accept another dialog as well. The class
    // name in Shown() is what proves that it was the about box.
    script.Queue([](QDialog& d) { Child<QPushButton>(d, "closeButton")->click(); });
    p.press(*main);
    EXPECT_EQ(script.Shown(), std::vector<QString>{QStringLiteral("kestrin::AboutDialog")});
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(FocusOf(*main), Child<QPushButton>(*main, "helpButton"));
  }
}

TEST_F(MainWindowTest, SimulationIdShowsTheKeptTextsAndAcceptsThemUnchanged) {
  Make();
  // Written straight into the state, so the dialog has to read its boxes from there when it opens.
  main->App().State.Sim.SimID = "kept";
  main->App().State.Sim.SimComments = "notes";
  ModalScript script;
  script.QueueAs<SimulationIdDialog>([](SimulationIdDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(d, "simulationIdEdit")->text(), QStringLiteral("kept"));
    EXPECT_EQ(Child<QLineEdit>(d, "commentsEdit")->text(), QStringLiteral("notes"));
    Child<QLineEdit>(d, "simulationIdEdit")->setFocus();
    // Enter in a box accepts the dialog as OK does, which the step icon confirms.
    QTest::keyClick(Child<QLineEdit>(d, "simulationIdEdit"), Qt::Key_Return);
  });
  Child<QPushButton>(*main, "simulationIdButton")->click();
  EXPECT_EQ(script.LeftOpen(), 0);
  EXPECT_EQ(main->App().State.Sim.SimID, "kept");
  EXPECT_TRUE(main->StepIconVisible(InputStep::SimulationId));
}

TEST_F(MainWindowTest, EachOutputButtonOpensItsWindow) {
  Make();
  AcceptFirstThreeSteps(*main);
  AcceptEmissionsWithSampleValues(*main);
  Child<QPushButton>(*main, "computeButton")->click();
  ModalScript script;
  // The order of the buttons is the order of the class names expected below. Opening an output
  // leaves the others enabled, so no Compute is needed in between.
  for (const char* button : {"chemicalParametersButton", "environmentParametersButton", "resultsButton",
                             "diagramButton", "chartsButton", "printButton", "calculationsButton"}) {
    // Hiding a dialog ends its modal loop, so the click returns without a close button having to
    // be found in each window.
    script.Queue([](QDialog& window) { window.hide(); });
    Child<QPushButton>(*main, button)->click();
  }
  EXPECT_EQ(script.Shown(),
            (std::vector<QString>{"kestrin::ChemicalParametersWindow", "kestrin::EnvironmentParametersWindow",
                                  "kestrin::ResultsWindow", "kestrin::DiagramWindow", "kestrin::ChartsWindow",
                                  "kestrin::PrintDialog", "kestrin::CalculationsWindow"}));
  EXPECT_NE(main->LoadedPrintDialog(), nullptr) << "the print dialog stays loaded";
  messages.QueueAnswer(kAnswerOK);
  Child<QPushButton>(*main, "newSimulationButton")->click();
  // New Simulation throws the loaded print dialog away, as it does with the emissions dialog.
  EXPECT_EQ(main->LoadedPrintDialog(), nullptr);
}

// A desktop size and the places expected on it. Each pair is x then y, in twips and not in pixels;
// the test converts it with Twips().
struct Placement {
  QSize screen;
  int inputSteps[2], compute[2], outputs[2], calculations[2], simulationTools[2], programTools[2];
};

class FramePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(FramePlacement, SixControlsTakeTheirPlacesForTheDesktop) {
  const Placement& p = GetParam();
  // Set before the window is built and kept until the test ends. The window is local and goes
  // first.
  const ScreenSizeOverride screen(p.screen);
  MainWindow main(StartState());
  auto at = [](const int place[2]) { return QPoint(Twips(place[0]), Twips(place[1])); };
  EXPECT_EQ(Child<QGroupBox>(main, "inputStepsGroup")->pos(), at(p.inputSteps));
  EXPECT_EQ(Child<QPushButton>(main, "computeButton")->pos(), at(p.compute));
  EXPECT_EQ(Child<QGroupBox>(main, "outputsGroup")->pos(), at(p.outputs));
  EXPECT_EQ(Child<QGroupBox>(main, "calculationsGroup")->pos(), at(p.calculations));
  EXPECT_EQ(Child<QGroupBox>(main, "simulationToolsGroup")->pos(), at(p.simulationTools));
  EXPECT_EQ(Child<QGroupBox>(main, "programToolsGroup")->pos(), at(p.programTools));
}

// On a desktop smaller than the places drawn for it (1024x768 at a scale
// factor of 2, 800x600 at 1.5 and 2), every button of the main window is
// reached: the window stays on the desktop, its frames stand on a canvas
// that scrolls in it, and a button that takes the focus is scrolled into
// view.
TEST(MainWindowOnASmallDesktop, EveryButtonIsReached) {
  // The scaled desktops in whole units: 1024x768 divided by 2 is 512x384, 800x600 by 1.5 is
  // 533x400 and by 2 is 400x300.
  for (const QSize size : {QSize(512, 384), QSize(533, 400), QSize(400, 300)}) {
    SCOPED_TRACE(size.width());
    const ScreenSizeOverride screen(size);
    MainWindow main(StartState());
    main.EnableOutputs();
    main.show();
    main.activateWindow();
    // Focus changes take effect in the active window, and the scrolling below hangs on the focus,
    // so the test does not go on without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // frameGeometry() includes the title bar and borders, so the window has to fit the desktop
    // with them and not just with its contents.
    EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(main.frameGeometry()));
    const RoomScroll* room = RoomScroll::Of(main);
    ASSERT_NE(room, nullptr);
    int buttons = 0;
    for (QPushButton* button : main.findChildren<QPushButton*>()) {
      SCOPED_TRACE(button->objectName().toStdString());
      EXPECT_TRUE(room->Canvas().isAncestorOf(button));
      // mapTo gives the button's place on the canvas, however deep it is nested in a group. A
      // button that stuck out of the canvas could not be reached by scrolling.
      EXPECT_TRUE(room->Canvas().rect().contains(
          QRect(button->mapTo(&room->Canvas(), QPoint(0, 0)), button->size())));
      // A disabled widget does not take the focus, and in this window some steps have not been
      // enabled yet.
      button->setEnabled(true);
      button->setFocus();
      // The whole button has to be in view, not just a corner of it. Nothing scrolls by hand here:
      // the move comes from setFocus() above.
      EXPECT_TRUE(room->viewport()->rect().contains(
          QRect(button->mapTo(room->viewport(), QPoint(0, 0)), button->size())));
      ++buttons;
    }
    // The 22 names of kAllControls less its five groups make 17. The count also catches a search
    // that finds no buttons, in which case the loop would check nothing and pass.
    EXPECT_EQ(buttons, 17);
  }
}

// The first four desktops have places of their own. 1366x768 and 640x480 share one further set
// although one is wider than 1024x768 and the other narrower than 800x600, so a size without its
// own places gets these and not those of its nearest neighbour.
INSTANTIATE_TEST_SUITE_P(
    Desktops, FramePlacement,
    ::testing::Values(
        Placement{
            {800, 600}, {840, 1440}, {4200, 3800}, {5520, 1440}, {9000, 1540}, {9000, 2955}, {9000, 5400}},
        Placement{{1024, 768},
                  {1400, 2660},
                  {5500, 5430},
                  {7500, 2660},
                  {12000, 2660},
                  {12000, 4095},
                  {12000, 6615}},
        Placement{{1152, 864},
                  {2100, 3250},
                  {6200, 5900},
                  {8500, 3250},
                  {13500, 3250},
                  {13500, 4685},
                  {13500, 7205}},
        Placement{{1280, 1024},
                  {3000, 4500},
                  {7150, 7000},
                  {9500, 4500},
                  {14300, 4500},
                  {14300, 5935},
                  {14300, 8455}},
        Placement{
            {1366, 768}, {105, 315}, {3375, 3045}, {4620, 315}, {7455, 370}, {7455, 1800}, {7455, 4275}},
        Placement{
            {640, 480}, {105, 315}, {3375, 3045}, {4620, 315}, {7455, 370}, {7455, 1800}, {7455, 4275}}));

}  // namespace
}  // namespace kestrin
