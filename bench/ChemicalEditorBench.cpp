// The chemical editor over 10,000 and over 100,000 chemicals: the first opening, a pick, the
// Save search on an unchanged record and the reload after a change.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QPushButton>

#include <memory>

#include "EditorBench.h"
#include "EditorOpening.h"
#include "LargeDatabase.h"
#include "chemical/ChemicalEditor.h"
#include "common/WindowContext.h"
#include "platform/MessageBoxes.h"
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

// The reload that follows a change of a stored record.
void BM_ChemicalEditorReloadAfterChange(benchmark::State& state) {
  ChemicalEditorContext context(static_cast<int>(state.range(0)));
  context.OpenEditor();
  context.Pick(kFirstPick);
  const auto changed = context.editor->ShownRow();
  for (auto _ : state) context.editor->Reload(changed);
}
BENCHMARK(BM_ChemicalEditorReloadAfterChange)->Apply(OverTableSizes);

}  // namespace
}  // namespace kestrin::bench
