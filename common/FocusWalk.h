#pragma once
// The Up and Down keys of the entry dialogs: a chain of widgets that the keys
// walk one step at a time, the same for the chemical's fields and the
// environment's tabs.

#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace kestrin {

enum class StepDirection { Up, Down };

// What a step does when the widget it reaches cannot take the focus: it
// stays where it is, or passes over to the next one.
enum class BlockedStep { Stay, PassOver };

// The widget a step from chain[at] leads to. A null in the chain, and a
// widget that canTakeFocus refuses under BlockedStep::Stay, end the step where
// it is (the result is null); beyond either end of the chain the step leads
// to beyond.
QWidget* StepTarget(const std::vector<QWidget*>& chain, std::size_t at, StepDirection direction,
                    BlockedStep blocked, QWidget* beyond,
                    const std::function<bool(const QWidget&)>& canTakeFocus);

}  // namespace kestrin
