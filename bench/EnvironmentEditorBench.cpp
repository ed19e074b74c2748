// The environment editor over 10,000 and over 100,000 environments: the first opening, a pick
// from the name list, Save on an unchanged record (the search that finds it
// stored) and a change carried out through the dialogs with the reload after it.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "EditorBench.h"
#include "EditorOpening.h"
#include "LargeDatabase.h"
#include "common/SaveConflictDialog.h"
#include "common/WindowContext.h"
#include "environment/EnvironmentConfirmDialog.h"
#include "environment/EnvironmentEditor.h"
#include "environment/EnvironmentTabs.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "support/RecordingMainWindow.h"
#include "support/WindowTestSupport.h"

namespace kestrin::bench {
namespace {

using test::Child;

struct EnvironmentEditorContext {
  explicit EnvironmentEditorContext(int copies) {
    app.DatabasePath = SharedLargeDatabase(copies).Path().toStdString();
    app.State.Texts.SuperscriptTwo = "\u00B2";
    app.State.Texts.SuperscriptThree = "\u00B3";
    app.State.EnvProp.Density[1][1] = 1.18512f;
    app.Steps = &steps;
  }
  WindowContext app;
  test::RecordingMainWindow steps;
  ScriptedMessages messages;
  ModalScript dialogs;
};

QComboBox& NameCombo(EnvironmentEditor& editor) { return *Child<QComboBox>(editor, "environmentNameCombo"); }
QPushButton& SaveButton(EnvironmentEditor& editor) { return *Child<QPushButton>(editor, "saveButton"); }

void Pick(EnvironmentEditor& editor, const QString& name) { PickInList(NameCombo(editor), name); }

// A name from the end of the list, so that no search is short.
const QString kLateName = QStringLiteral("Vrelle Environment 9994");

BENCHMARK_CAPTURE(BM_EditorOpening, environment, OpenedEditor::Environment)
    ->Name("BM_EnvironmentEditorFirstOpen")
    ->Apply(OverTableSizes)
    ->UseManualTime()
    ->Iterations(6);

void BM_EnvironmentEditorPick(benchmark::State& state) {
  EnvironmentEditorContext context(static_cast<int>(state.range(0)));
  EnvironmentEditor editor(context.app);
  editor.show();
  bool late = false;
  for (auto _ : state) {
    Pick(editor, late ? kLateName : QStringLiteral("Default 2 5000"));
    late = !late;
  }
}
BENCHMARK(BM_EnvironmentEditorPick)->Apply(OverTableSizes);

void BM_EnvironmentEditorSaveUnchanged(benchmark::State& state) {
  EnvironmentEditorContext context(static_cast<int>(state.range(0)));
  EnvironmentEditor editor(context.app);
  editor.show();
  Pick(editor, kLateName);
  QPushButton& save = SaveButton(editor);
  for (auto _ : state) {
    save.click();  // "This environment already exists"
  }
  if (context.messages.Count() != static_cast<int>(state.iterations()) || context.dialogs.Shown().size() != 0)
    state.SkipWithError("Save did not find the record unchanged");
}
BENCHMARK(BM_EnvironmentEditorSaveUnchanged)->Apply(OverTableSizes);

// Save of an edited record, CHANGE in the save-conflict dialog and the
// confirmation's OK: the write and the reload of the list and the record.
void BM_EnvironmentEditorChangeAndReload(benchmark::State& state) {
  EnvironmentEditorContext context(static_cast<int>(state.range(0)));
  EnvironmentEditor editor(context.app);
  editor.show();
  Pick(editor, kLateName);
  // Each round stores a lipid fraction other than the one before, also
  // across the runs of the benchmark.
  static int round = 0;
  QLineEdit& lipid = *Child<QLineEdit>(editor, "lipidEdit");
  QPushButton& save = SaveButton(editor);
  for (auto _ : state) {
    lipid.setText(QString::number(0.01 + 0.0001 * (++round % 500), 'f', 4));
    context.dialogs.QueueAs<SaveConflictDialog>([](SaveConflictDialog& conflict) {
      Child<QRadioButton>(conflict, "changeOption")->setChecked(true);
      Child<QPushButton>(conflict, "okButton")->click();
    });
    context.dialogs.QueueAs<EnvironmentConfirmDialog>(
        [](EnvironmentConfirmDialog& confirm) { Child<QPushButton>(confirm, "okButton")->click(); });
    save.click();
  }
  if (context.dialogs.Pending() != 0 || context.messages.Count() != 0 ||
      NameCombo(editor).currentText() != kLateName)
    state.SkipWithError("the change did not go through");
}
BENCHMARK(BM_EnvironmentEditorChangeAndReload)->Apply(OverTableSizes);

}  // namespace
}  // namespace kestrin::bench
