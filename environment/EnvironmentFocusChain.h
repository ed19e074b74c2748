#pragma once
// The Up and Down arrow keys of an environment entry dialog: one chain from
// the name box through the value boxes of the four tabs, in the field
// table's entry order, to the OK button. Where a move enters a tab from
// outside it, that tab is brought to the front first. A disabled box in the
// way is passed over in the direction of the move (common/FocusWalk). Shift,
// Ctrl and Alt are ignored; every other key is left alone.

#include <QObject>
#include <vector>

#include "common/FocusWalk.h"

class QWidget;

namespace kestrin {

class EnvironmentTabs;

class EnvironmentFocusChain : public QObject {
  Q_OBJECT

 public:
  // nameBox heads the chain; okButton ends it in both directions.
  EnvironmentFocusChain(EnvironmentTabs& tabs, QWidget& nameBox, QWidget& okButton);

  // The box that Down (or Up) from box leads to, tabs not yet turned.
  QWidget* Target(const QWidget* box, StepDirection direction) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int IndexOf(const QWidget* widget) const;
  int TabOf(const QWidget* widget) const;
  void Move(QWidget* from, StepDirection direction);

  EnvironmentTabs& tabs_;
  QWidget& okButton_;
  std::vector<QWidget*> chain_;  // name box, then the value boxes in chain order
};

}  // namespace kestrin
