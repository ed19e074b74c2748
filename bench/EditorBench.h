#pragma once
// What the benchmarks of both editors share: a pick in a name list as a click
// makes it, and the table sizes they run at.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QString>

#include <stdexcept>

#include "LargeDatabase.h"

namespace kestrin::bench {

// A pick of the entry that reads exactly name, as a click on it makes it.
inline void PickInList(QComboBox& box, const QString& name) {
  const int index = box.findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) throw std::runtime_error("no entry " + name.toStdString());
  box.setCurrentIndex(index);
  emit box.activated(index);
}

// Every editor benchmark runs over the small and the large database.
inline void OverTableSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("records")->Arg(kSmallTable)->Arg(kLargeTable)->Unit(benchmark::kMillisecond);
}

}  // namespace kestrin::bench
