#pragma once
// The walk through every dialog of the chemical and of the environment, in
// each state that shows other widgets (a type's group, a tab page, a
// request), through the output windows and the print dialog that show the
// simulation's names, and through the main window, with today's names and
// values and, where asked, with the longest a user may give: the dialogs'
// layout test and their geometry test look at the same windows in the same
// states.

#include <QSize>
#include <QWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/RecordWindowsProgram.h"
#include "results/ResultsSupport.h"

namespace kestrin::test {

// Built over the first output case.
struct DialogProgram : RecordWindowsProgram {
  DialogProgram() : RecordWindowsProgram(OutputCases().front()) {}
};

// The screen the dialogs are shown on, all of it available.
inline const QSize kDialogScreen(1600, 1200);

// Which names and values the dialogs show.
enum class DialogTexts {
  Today,           // a shipped name and value
  TodayAndLongest  // and the longest names and the widest values besides
};

// Looks at a window in one of its states, told apart by the words of state.
using StateCheck = std::function<void(QWidget& window, const std::string& state)>;

struct DialogWalk {
  const char* Name;
  // Builds the dialog and hands it to the check in each state it can take.
  std::function<void(DialogProgram&, DialogTexts, const StateCheck&)> Walk;
};

// A walk is named by its dialog in the tests' names and messages.
inline void PrintTo(const DialogWalk& walk, std::ostream* os) { *os << walk.Name; }

// One walk for each dialog of both records, each output window that shows
// the names, the print dialog and the main window.
const std::vector<DialogWalk>& DialogWalks();
// Those, and every other window of the program, each in the one state it
// opens in: the layout test walks them all.
const std::vector<DialogWalk>& EveryWindowWalk();

}  // namespace kestrin::test
