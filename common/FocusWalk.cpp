/*
 * Works out which widget an Up or Down step lands on, leaving the focus itself to the caller.
 */
#include "common/FocusWalk.h"

namespace kestrin {

QWidget* StepTarget(const std::vector<QWidget*>& chain, std::size_t at, StepDirection direction,
                    BlockedStep blocked, QWidget* beyond,
                    const std::function<bool(const QWidget&)>& canTakeFocus) {
  const int step = direction == StepDirection::Down ? 1 : -1;
  // The index is signed so that a step up from 0 gives -1, which the range test catches.
  for (int index = static_cast<int>(at) + step;; index += step) {
    if (index < 0 || index >= static_cast<int>(chain.size())) return beyond;
    QWidget* widget = chain[static_cast<std::size_t>(index)];
    if (widget == nullptr) return nullptr;
    if (canTakeFocus(*widget)) return widget;
    if (blocked == BlockedStep::Stay) return nullptr;
  }
}

}  // namespace kestrin
