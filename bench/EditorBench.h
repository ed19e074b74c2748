#pragma once
// What the benchmarks of both editors share: a pick in a name list as a click
// makes it, and the first opening of an editor.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QString>

#include <stdexcept>

namespace kestrin::bench {

// A pick of the entry that reads exactly name, as a click on it makes it.
inline void PickInList(QComboBox& box, const QString& name) {
  const int index = box.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) throw std::runtime_error("no entry " + name.toStdString());
  box.setCurrentIndex(index);
  emit box.activated(index);
}

// The editor loaded and shown, as the main window's first opening does.
template <typename Editor, typename Context>
void BM_EditorFirstOpen(benchmark::State& state) {
  Context context;
  for (auto _ : state) {
    Editor editor(context.app);
    editor.show();
    benchmark::DoNotOptimize(editor);
  }
}

}  // namespace kestrin::bench
