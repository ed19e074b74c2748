// The chemical editor over 10,000 and over 100,000 chemicals: the first opening, a pick, the
// Save search on an unchanged record and a change carried out through the dialogs with the
// reload after it.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "EditorBench.h"
#include "EditorOpening.h"
#include "LargeDatabase.h"
#include "chemical/ChemicalConfirmDialog.h"
#include "chemical/ChemicalEditor.h"
#include "common/SaveConflictDialog.h"
#include "common/WindowContext.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "support/RecordingMainWindow.h"
#include "support/WindowTestSupport.h"

namespace kestrin::bench {
namespace {

struct ChemicalEditorContext {
  explicit ChemicalEditorContext(int copies) {
    app.DatabasePath = SharedLargeDatabase(copies).Path().toStdString();
    app.State.Texts.DegreeSign = "\u00B0";
    app.State.Texts.SuperscriptThree = "\u00B3";
    app.Steps = &steps;
  }

  // An editor opened once, as the main window's first opening does.
  ChemicalEditor& OpenEditor() {
    editor = std::make_unique<ChemicalEditor>(app);
    editor->show();
    return *editor;
  }

  void Pick(const QString& name) {
    PickInList(*test::Child<QComboBox>(*editor, QStringLiteral("chemicalNameCombo")), name);
  }

  WindowContext app;
  test::RecordingMainWindow steps;
  ScriptedMessages messages;
  ModalScript dialogs;
  std::unique_ptr<ChemicalEditor> editor;
};

// Two names far apart in the table and in the list.
const QString kFirstPick = QStringLiteral("Toluene 9992");
const QString kSecondPick = QStringLiteral("Benzene 5001");

BENCHMARK_CAPTURE(BM_EditorOpening, chemical, OpenedEditor::Chemical)
    ->Name("BM_ChemicalEditorFirstOpen")
    ->Apply(OverTableSizes)
    ->UseManualTime()
    ->Iterations(6);

// The first opening over 100,000 near-twins (letter case and trailing
// blanks, or a shared start of 397 letters), which should cost what as many
// distinct names do.
void BM_ChemicalEditorOpenNearTwins(benchmark::State& state, NearTwins twins) {
  const NearTwinsDatabase database(twins);
  WindowContext app;
  app.DatabasePath = database.Path().toStdString();
  app.State.Texts.DegreeSign = "\u00B0";
  app.State.Texts.SuperscriptThree = "\u00B3";
  ScriptedMessages messages;
  for (auto _ : state) {
    ChemicalEditor editor(app);
    editor.show();
    benchmark::DoNotOptimize(editor.isVisible());
  }
}
BENCHMARK_CAPTURE(BM_ChemicalEditorOpenNearTwins, letterCaseAndBlanks, NearTwins::LetterCaseAndBlanks)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChemicalEditorOpenNearTwins, longSharedStart, NearTwins::LongSharedStart)
    ->Unit(benchmark::kMillisecond);

void BM_ChemicalEditorPick(benchmark::State& state) {
  ChemicalEditorContext context(static_cast<int>(state.range(0)));
  context.OpenEditor();
  bool first = true;
  for (auto _ : state) {
    context.Pick(first ? kFirstPick : kSecondPick);
    first = !first;
  }
}
BENCHMARK(BM_ChemicalEditorPick)->Apply(OverTableSizes);

// Save of a record as stored: the search finds it, the comparison finds it
// unchanged and "already exists" is shown.
void BM_ChemicalEditorSaveUnchanged(benchmark::State& state) {
  ChemicalEditorContext context(static_cast<int>(state.range(0)));
  context.OpenEditor();
  context.Pick(kFirstPick);
  QPushButton* save = test::Child<QPushButton>(*context.editor, QStringLiteral("saveButton"));
  for (auto _ : state) {
    save->click();
    context.messages.Clear();
  }
}
BENCHMARK(BM_ChemicalEditorSaveUnchanged)->Apply(OverTableSizes);

// Save of an edited record, CHANGE in the save-conflict dialog and the
// confirmation's OK: the write and the reload of the list and the record.
void BM_ChemicalEditorChangeAndReload(benchmark::State& state) {
  ChemicalEditorContext context(static_cast<int>(state.range(0)));
  context.OpenEditor();
  context.Pick(kFirstPick);
  // Each round stores a molar mass other than the one before, also across
  // the runs of the benchmark.
  static int round = 0;
  QLineEdit& molarMass = *test::Child<QLineEdit>(*context.editor, QStringLiteral("molarMassEdit"));
  QPushButton& save = *test::Child<QPushButton>(*context.editor, QStringLiteral("saveButton"));
  for (auto _ : state) {
    molarMass.setText(QString::number(90 + 0.01 * (++round % 500), 'f', 2));
    context.dialogs.QueueAs<SaveConflictDialog>([](SaveConflictDialog& conflict) {
      test::Child<QRadioButton>(conflict, QStringLiteral("changeOption"))->setChecked(true);
      test::Child<QPushButton>(conflict, QStringLiteral("okButton"))->click();
    });
    context.dialogs.QueueAs<ChemicalConfirmDialog>([](ChemicalConfirmDialog& confirm) {
      test::Child<QPushButton>(confirm, QStringLiteral("okButton"))->click();
    });
    save.click();
  }
  const QString shown =
      test::Child<QComboBox>(*context.editor, QStringLiteral("chemicalNameCombo"))->currentText();
  if (context.dialogs.Pending() != 0 || context.messages.Count() != 0 || shown != kFirstPick)
    state.SkipWithError("the change did not go through");
}
BENCHMARK(BM_ChemicalEditorChangeAndReload)->Apply(OverTableSizes);

}  // namespace
}  // namespace kestrin::bench
