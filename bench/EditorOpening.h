#pragma once
// The first opening of an editor as the person at the screen has it: in a
// program just started, from the click on the main window's button until the
// editor's window has been painted. Each opening runs in a process of its
// own (this benchmark program, started again), so that no memory and no cache
// of an earlier opening is at hand, as none is on the first opening of a
// session.

#include <benchmark/benchmark.h>

#include <optional>

namespace kestrin::bench {

enum class OpenedEditor { Chemical, Environment };

// In the process started for one opening: opens the editor that the arguments
// name over their database file, writes the milliseconds from the click to
// the painted window on standard output and returns the exit status. Nothing
// when the arguments ask for no opening.
std::optional<int> OpenEditorIfAsked(int argc, char** argv);

// Times the openings, each in a process of its own, over a database of
// state.range(0) copies in each table.
void BM_EditorOpening(benchmark::State& state, OpenedEditor editor);

}  // namespace kestrin::bench
