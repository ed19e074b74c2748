/*
 * Builds the program's windows one state at a time and hands each to a StateCheck with words
 * naming the state, so that one set of walks serves both the geometry list and the layout test. A
 * walk puts its data in place, makes the window from it, brings a state forward and calls the
 * check while the window still lives. The walks of one run may share a DialogProgram, so the
 * output walks put its simulation back, while the walk that writes long numbers into stored
 * chemicals leaves them there. DialogTexts::Today keeps to short names and stored numbers;
 * TodayAndLongest adds the extreme ones.
 */
#include "app/DialogWalks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/MainWindow.h"
#include "app/SplashScreen.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/ChemicalEditor.h"
#include "chemical/NewChemicalDialog.h"
#include "common/ChemicalFieldTable.h"
#include "common/HelpViewer.h"
#include "common/SaveConflictDialog.h"
#include "common/StartState.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/CalculationsWindow.h"
#include "dialogs/EmissionsDialog.h"
#include "dialogs/SimulationIdDialog.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentEditor.h"
#include "environment/EnvironmentRecord.h"
#include "environment/NewEnvironmentDialog.h"
#include "platform/DataConnection.h"
#include "platform/FileDialog.h"
#include "report/PrintDialog.h"
#include "report/SaveToFile.h"
#include "results/ChartsWindow.h"
#include "results/ChemicalParametersWindow.h"
#include "results/DiagramWindow.h"
#include "results/EnvironmentParametersWindow.h"
#include "results/ResultsWindow.h"
#include "support/NameListActions.h"
#include "support/WholeTextChecks.h"
#include "support/WindowTestSupport.h"

namespace kestrin::test {
namespace {

// The first stored chemical of the type.
std::optional<StoredRecord> StoredChemicalOfType(DialogProgram& p, ChemicalType type) {
  // The connection gets a name of its own, so calls that follow one another, or a connection still
  // open elsewhere, do not meet under one name.
  DataConnection data(DataConnection::UniqueName(QStringLiteral("DialogWalk")));
  data.Bind(QString::fromStdString(p.App().DatabasePath), QStringLiteral("Chemicals"));
  // The loop has no upper bound: it ends at the first match or at the first row that gives no
  // record. ADD_FAILURE marks the test as failed but does not stop it, so callers still have to
  // cope with the nullopt.
  for (RowId row = 1;; ++row) {
    const std::optional<StoredRecord> record = data.ReadRecord(row);
    if (!record) {
      ADD_FAILURE() << "no stored chemical of type " << static_cast<int>(type);
      return std::nullopt;
    }
    // A record without a Type field counts as type 0 here instead of ending the search.
    if (record->Field(QStringLiteral("Type")).value_or(QVariant()).toInt() == static_cast<int>(type))
      return record;
  }
}

// The names a dialog shows: one of today's and, where asked, the longest a
// user has typed, each with the words by which the states are told apart.
struct ShownName {
  QString Name;
  // Appended to the end of a state's words, so it brings its own leading comma and is empty for
  // the ordinary name.
  std::string State;
};
std::vector<ShownName> Names(DialogTexts texts) {
  std::vector<ShownName> names = {{QStringLiteral("Hexachlorobenzene"), ""}};
  if (texts == DialogTexts::TodayAndLongest)
    names.push_back({LongName(10000), ", a name of 10000 characters"});
  return names;
}

// Numbers wider than every value label, each as the user types it and as a
// record stores it: negative with an exponent, the smallest and a tiny
// double, and a double of 17 digits.
std::vector<const char*> LongValues(DialogTexts texts) {
  // With no values the callers' loops over them do not run, and under Today no stored chemical is
  // overwritten.
  if (texts == DialogTexts::Today) return {};
  // Each text must also be a valid SQL number, since StoreInEveryField puts it into its statement
  // as it stands.
  return {"-1.23456789E-07", "4.94065645841247E-324", "9.99999999999999E-300", "2.1234567890123457"};
}

// A chemical of the type with the same number in every box.
ChemicalDraft ChemicalOf(ChemicalType type, const QString& name, const QString& value) {
  ChemicalDraft draft;
  draft.Name = name;
  draft.Type = type;
  for (QString& text : draft.Texts) text = value;
  return draft;
}

// The stored chemical of the row with value in every field, read again.
std::optional<StoredRecord> StoreInEveryField(DialogProgram& p, const StoredRecord& stored,
                                              const char* value) {
  // The column goes in double quotes as an identifier and the value bare as a number, giving for
  // example "Column" = -1.23456789E-07; quoted, the value would be handed over as text.
  QStringList columns;
  for (const ChemicalFieldEntry& entry : kChemicalFields)
    columns << QStringLiteral("\"%1\" = %2").arg(QLatin1String(entry.Column), QLatin1String(value));
  // The row keeps these numbers after the return. Of the record passed in only Row is used, to
  // find the row again.
  p.db.Exec(
      QStringLiteral("UPDATE Chemicals SET %1 WHERE rowid = %2").arg(columns.join(u',')).arg(stored.Row));
  // Reading the row back gives the dialog the number as the database returns it, which need not be
  // spelled like the text that was written.
  DataConnection data(DataConnection::UniqueName(QStringLiteral("DialogWalkStored")));
  data.Bind(QString::fromStdString(p.App().DatabasePath), QStringLiteral("Chemicals"));
  return data.ReadRecord(stored.Row);
}

// An environment record, as shown and as stored, with the name and with
// value (none: the texts as they are) in every value field.
EnvironmentRequest EnvironmentRequestOf(DialogProgram& p, DatabaseRequest request, const QString& name,
                                        const char* value) {
  StoredRecord stored = p.FirstRecord(QStringLiteral("Environment"));
  EnvironmentDraft shown;
  shown[EnvironmentField::Name] = name;
  // FieldNames and Values run in parallel, so a column's position in one is its value's position
  // in the other. indexOf gives -1 for a column the record lacks, and that field is then left out.
  const auto set = [&stored](EnvironmentField field, const QString& text) {
    const qsizetype position = stored.FieldNames.indexOf(environments::EnvironmentColumn(field));
    if (position >= 0) stored.Values[position] = text;
  };
  set(EnvironmentField::Name, name);
  // With a null value only the name is set: the draft's value fields stay as constructed and the
  // stored record keeps the numbers it was read with.
  if (value != nullptr) {
    for (const EnvironmentField field : environments::ValueFields()) {
      shown[field] = QLatin1String(value);
      set(field, QLatin1String(value));
    }
  }
  return {request, shown, stored};
}

// WalkChemicalEditor also takes the length of this array as the number of types it must have met.
constexpr ChemicalType kTypes[] = {ChemicalType::One, ChemicalType::Two, ChemicalType::Three};
struct NamedRequest {
  DatabaseRequest Request;
  const char* Name;
};
// The words begin the state's name, which is part of the key of each line in the geometry list, so
// a new wording there reads as widgets gone and others added.
constexpr NamedRequest kRequests[] = {
    {DatabaseRequest::Add, "addition"},
    {DatabaseRequest::Rename, "addition under a new name"},
    {DatabaseRequest::Change, "change"},
    {DatabaseRequest::DeleteFromDatabase, "deletion from the database"},
    {DatabaseRequest::DeleteFromSimulation, "deletion from the simulation"}};

// The number is the enum's own value, the same one that ends the option's object name and is
// compared with the Type column.
std::string TypeName(ChemicalType type) { return "type " + std::to_string(static_cast<int>(type)); }

// Each page of the window's property tabs in front.
void EveryTab(QWidget& window, const std::string& state, const StateCheck& check) {
  // The state passed in has to end in its own separator: "change, " becomes "change, tab " and the
  // page's title. The check runs before the next page is turned, so it sees the page just named.
  auto* tabs = Child<QTabWidget>(window, QStringLiteral("propertyTabs"));
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    check(window, state + "tab " + tabs->tabText(page).toStdString());
  }
}

void WalkChemicalEditor(DialogProgram& p, DialogTexts, const StateCheck& check) {
  ChemicalEditor editor(p.App());
  // A stored chemical of each type shows its type's group.
  auto* names = Child<QComboBox>(editor, QStringLiteral("chemicalNameCombo"));
  // Types are told apart by the text of the type label, and only the first chemical of each is
  // checked; the others would show the same group again.
  std::vector<QString> seen;
  for (int entry = 0; entry < names->count(); ++entry) {
    ChooseEntry(*names, entry);
    const QString type = Child<QLabel>(editor, QStringLiteral("chemicalTypeLabel"))->text();
    if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
    seen.push_back(type);
    check(editor, names->currentText().toStdString() + " of type " + type.toStdString());
  }
  // Fails when the list of names lacks a chemical of some type, since that type's group would
  // otherwise go unchecked without a word.
  EXPECT_EQ(seen.size(), std::size(kTypes));
}

void WalkNewChemicalDialog(DialogProgram& p, DialogTexts, const StateCheck& check) {
  NewChemicalDialog dialog(p.App());
  check(dialog, "no type chosen");
  for (const ChemicalType type : kTypes) {
    // One dialog goes through all the types, so each group after the first is checked as it looks
    // after a switch from the type before it.
    Child<QRadioButton>(dialog, QStringLiteral("typeOption%1").arg(static_cast<int>(type)))->click();
    check(dialog, TypeName(type));
  }
}

void WalkChemicalSaveConflictDialog(DialogProgram& p, DialogTexts texts, const StateCheck& check) {
  for (const ShownName& name : Names(texts)) {
    SaveConflictDialog dialog(p.chemicals, name.Name);
    check(dialog, name.State);
  }
}

void WalkChemicalConfirmDialog(DialogProgram& p, DialogTexts texts, const StateCheck& check) {
  // Today gives 1 name x 5 requests x 3 types = 15 dialogs. With the longest texts this part makes
  // 30, and the loop over values below another 4 x 3 x 2 x 5 = 120.
  for (const ShownName& name : Names(texts)) {
    for (const NamedRequest& request : kRequests) {
      for (const ChemicalType type : kTypes) {
        ChemicalConfirmDialog dialog(
            p.App(),
            {request.Request, ChemicalOf(type, name.Name, "1.23456789E-10"), StoredChemicalOfType(p, type)},
            p.chemicals);
        check(dialog, std::string(request.Name) + " of " + TypeName(type) + name.State);
      }
    }
  }
  // Has to come after the loop above, which shows the stored numbers as they were, because each
  // round here writes over the chemicals' rows.
  for (const char* value : LongValues(texts)) {
    for (const ChemicalType type : kTypes) {
      const std::optional<StoredRecord> shipped = StoredChemicalOfType(p, type);
      // StoredChemicalOfType has already reported the failure, and there is no row to store into.
      if (!shipped) return;
      const std::optional<StoredRecord> stored = StoreInEveryField(p, *shipped, value);
      for (const ShownName& name : Names(texts)) {
        for (const NamedRequest& request : kRequests) {
          ChemicalConfirmDialog dialog(
              p.App(), {request.Request, ChemicalOf(type, name.Name, QLatin1String(value)), stored},
              p.chemicals);
          check(dialog,
                std::string(request.Name) + " of " + TypeName(type) + " holding " + value + name.State);
        }
      }
    }
  }
}

void WalkEnvironmentEditor(DialogProgram& p, DialogTexts, const StateCheck& check) {
  EnvironmentEditor editor(p.App());
  EveryTab(editor, "", check);
}

void WalkNewEnvironmentDialog(DialogProgram& p, DialogTexts, const StateCheck& check) {
  NewEnvironmentDialog dialog(p.App());
  EveryTab(dialog, "", check);
}

void WalkEnvironmentSaveConflictDialog(DialogProgram& p, DialogTexts texts, const StateCheck& check) {
  // The empty name stands for a conflict without a long name, and gives the state no words.
  std::vector<QString> names = {QString()};
  if (texts == DialogTexts::TodayAndLongest) names.push_back(LongName(10000));
  for (const QString& name : names) {
    SaveConflictDialog dialog(p.environments, name);
    check(dialog, name.isEmpty() ? "" : "a name of 10000 characters");
  }
}

void WalkEnvironmentConfirmDialog(DialogProgram& p, DialogTexts texts, const StateCheck& check) {
  for (const NamedRequest& request : kRequests) {
    // The draft is left empty here, so these states show the stored record beside fields nobody
    // has filled in.
    EnvironmentConfirmDialog dialog(p.App(),
                                    {request.Request, {}, p.FirstRecord(QStringLiteral("Environment"))});
    EveryTab(dialog, std::string(request.Name) + ", ", check);
  }
  // The null entry means the stored numbers as they are. With the longest texts that makes 5
  // values x 2 names, less the one pair skipped below, so 9 x 5 requests = 45 dialogs after the 5
  // above; under Today the only pair is skipped and the 5 are all.
  std::vector<const char*> values = {nullptr};
  for (const char* value : LongValues(texts)) values.push_back(value);
  for (const ShownName& name : Names(texts)) {
    for (const char* value : values) {
      if (value == nullptr && name.State.empty()) continue;  // the walk above
      for (const NamedRequest& request : kRequests) {
        EnvironmentConfirmDialog dialog(p.App(), EnvironmentRequestOf(p, request.Request, name.Name, value));
        EveryTab(dialog,
                 std::string(request.Name) + (value != nullptr ? std::string(" holding ") + value : "") +
                     name.State + ", ",
                 check);
      }
    }
  }
}

// The chemical's and the environment's names an output window shows: the
// case's own and, where asked, names of the length users give (a chemist's
// name of a technical product and a scenario's long description), and a name
// of 10000 characters beside each.
struct SimulationNames {
  QString Chemical;
  QString Environment;
  std::string State;
};
std::vector<SimulationNames> SimulationNamesOf(DialogProgram& p, DialogTexts texts) {
  const SimState& sim = p.App().State.Sim;
  // The first pair is copied from the simulation as it stands at the call, so this has to run
  // before a caller writes other names into it.
  std::vector<SimulationNames> names = {
      {QString::fromStdString(sim.CurrentChemName), QString::fromStdString(sim.CurrentEnvName), ""}};
  if (texts == DialogTexts::Today) return names;
  const QString& chemical = kLongChemicalName;
  const QString& environment = kLongEnvironmentName;
  names.push_back({chemical, environment, "long names"});
  names.push_back({LongName(10000), environment, "a chemical's name of 10000 characters"});
  names.push_back({chemical, LongName(10000), "an environment's name of 10000 characters"});
  names.push_back({LongName(10000), LongName(10000), "both names of 10000 characters"});
  return names;
}

// An output window over the simulation of each pair of names; the case's
// names are put back after the walk.
template <typename Window>
void WalkOutputWindow(DialogProgram& p, DialogTexts texts, const StateCheck& check) {
  SimState& sim = p.App().State.Sim;
  // The whole state is kept, not just the two names, so whatever else a window changes in it is
  // undone as well.
  const SimState kept = sim;
  // The range is worked out once, before the body first changes the names, so the case's own pair
  // comes first and unspoilt.
  for (const SimulationNames& names : SimulationNamesOf(p, texts)) {
    // The names are set before the window is made, since it is given nothing but the program's
    // context to find them in.
    sim.CurrentChemName = names.Chemical.toStdString();
    sim.CurrentEnvName = names.Environment.toStdString();
    Window window(p.App());
    check(window, names.State);
  }
  sim = kept;
}

// A window of the program in the state it opens in.
template <typename Window>
void WalkWindow(DialogProgram& p, DialogTexts, const StateCheck& check) {
  Window window(p.App());
  check(window, "");
}

template <typename Viewer>
void WalkHelpViewer(DialogProgram&, DialogTexts, const StateCheck& check) {
  Viewer viewer(QStringLiteral("MAIN"));
  check(viewer, "");
}

// The file dialog itself, not the tests' stand-in for it, as Save To File
// and a print to a PDF file ask with it: looked at while it is up, then
// cancelled.
void WalkFileDialog(DialogProgram&, DialogTexts, const StateCheck& check) {
  struct Asked {
    std::string State;
    SaveFileRequest Request;
  };
  const Asked kAsked[] = {
      {"Save To File",
       {kSaveTitle, QStringLiteral("CSV (*.csv)|*.csv"), QStringLiteral("csv"), QDir::tempPath(),
        QStringLiteral("Sim1"), true}},
      {"a PDF file",
       {QStringLiteral("Save the printout as a PDF file"), QStringLiteral("PDF Files (*.pdf)|*.pdf"),
        QStringLiteral("pdf"), QDir::tempPath(), QStringLiteral("Kestrin report"), true}},
  };
  for (const Asked& asked : kAsked) {
    bool looked = false;
    // Queued before AskSaveFileName is called, because that call returns only once the dialog has
    // closed: the timer fires in the dialog's own event loop. The captured references stay good
    // for the same reason.
    QTimer::singleShot(0, [&check, &asked, &looked] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        check(*files, asked.State);
        looked = true;
      }
      // Whatever modal dialog is up is rejected, even one that is not a file dialog. The call
      // below then returns and the test fails on looked, where it would otherwise wait for a user.
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    EXPECT_EQ(AskSaveFileName(asked.Request), std::nullopt) << asked.State;
    EXPECT_TRUE(looked) << "no file dialog came up for " << asked.State;
  }
}

// The splash window, kept up while it is looked at.
void WalkSplashScreen(DialogProgram&, DialogTexts, const StateCheck& check) {
  SplashScreen splash(nullptr);
  // The check lets events run, and a running timer could fire in the midst of it.
  splash.findChild<QTimer*>(QStringLiteral("splashTimer"))->stop();
  check(splash, "");
}

void WalkMainWindow(DialogProgram&, DialogTexts, const StateCheck& check) {
  // The main window gets a context of its own, filled before the window is made and declared first
  // so that it outlives it; the shared program's state stays untouched.
  WindowContext start;
  SetStartValues(start);
  MainWindow main(start);
  check(main, "");
}

}  // namespace

// These are the walks of the geometry list. They run one after the other on a single
// DialogProgram, so under Today each must leave it as the next expects to find it. The order does
// not show in the list, whose lines are sorted.
const std::vector<DialogWalk>& DialogWalks() {
  // A name opens its dialog's lines in the geometry list and also goes into a test's name, so it
  // must be unique and hold only letters, digits and underscores.
  static const std::vector<DialogWalk> kWalks = {
      {"ChemicalEditor", WalkChemicalEditor},
      {"NewChemicalDialog", WalkNewChemicalDialog},
      {"ChemicalSaveConflictDialog", WalkChemicalSaveConflictDialog},
      {"ChemicalConfirmDialog", WalkChemicalConfirmDialog},
      {"EnvironmentEditor", WalkEnvironmentEditor},
      {"NewEnvironmentDialog", WalkNewEnvironmentDialog},
      {"EnvironmentSaveConflictDialog", WalkEnvironmentSaveConflictDialog},
      {"EnvironmentConfirmDialog", WalkEnvironmentConfirmDialog},
      {"ResultsWindow", WalkOutputWindow<ResultsWindow>},
      {"ChemicalParametersWindow", WalkOutputWindow<ChemicalParametersWindow>},
      {"EnvironmentParametersWindow", WalkOutputWindow<EnvironmentParametersWindow>},
      {"DiagramWindow", WalkOutputWindow<DiagramWindow>},
      {"PrintDialog", WalkOutputWindow<PrintDialog>},
      {"MainWindow", WalkMainWindow},
  };
  return kWalks;
}

// Adds 9 windows to the 14 walks above, 23 in all; on the 11 screens of the layout test that makes
// 253 cases.
const std::vector<DialogWalk>& EveryWindowWalk() {
  static const std::vector<DialogWalk> kWalks = [] {
    // Works on a copy, so the added windows do not find their way into the geometry list.
    std::vector<DialogWalk> walks = DialogWalks();
    walks.insert(walks.end(), {
                                  {"SimulationIdDialog", WalkWindow<SimulationIdDialog>},
                                  {"EmissionsDialog", WalkWindow<EmissionsDialog>},
                                  {"AboutDialog", WalkWindow<AboutDialog>},
                                  {"SplashScreen", WalkSplashScreen},
                                  {"CalculationsWindow", WalkWindow<CalculationsWindow>},
                                  {"ChartsWindow", WalkWindow<ChartsWindow>},
                                  {"SmallHelpViewer", WalkHelpViewer<SmallHelpViewer>},
                                  {"LargeHelpViewer", WalkHelpViewer<LargeHelpViewer>},
                                  {"FileDialog", WalkFileDialog},
                              });
    return walks;
  }();
  return kWalks;
}

}  // namespace kestrin::test
