#include "environment/EnvironmentFocusChain.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "environment/EnvironmentTabs.h"

namespace kestrin {

EnvironmentFocusChain::EnvironmentFocusChain(EnvironmentTabs& tabs, QWidget& nameBox, QWidget& okButton)
    : QObject(&tabs), tabs_(tabs), okButton_(okButton) {
  chain_.push_back(&nameBox);
  for (EnvironmentField field : environments::EntryOrder()) chain_.push_back(tabs.Edit(field));

  for (QWidget* widget : chain_) widget->installEventFilter(this);
  // An editable combo box hands its keys to its line edit.
  if (auto* combo = qobject_cast<QComboBox*>(&nameBox); combo != nullptr && combo->lineEdit())
    combo->lineEdit()->installEventFilter(this);
}

int EnvironmentFocusChain::IndexOf(const QWidget* widget) const {
  // The line edit inside an editable combo box stands for the name box.
  if (widget != nullptr && widget->parentWidget() == chain_[0] && qobject_cast<const QLineEdit*>(widget))
    return 0;
  for (std::size_t i = 0; i < chain_.size(); ++i)
    if (chain_[i] == widget) return static_cast<int>(i);
  return -1;
}

int EnvironmentFocusChain::TabOf(const QWidget* widget) const {
  const auto* box = qobject_cast<const QLineEdit*>(widget);
  return box != nullptr ? tabs_.TabOf(box) : -1;
}

QWidget* EnvironmentFocusChain::Target(const QWidget* box, StepDirection direction) const {
  const int index = IndexOf(box);
  if (index < 0) return nullptr;
  return StepTarget(chain_, static_cast<std::size_t>(index), direction, BlockedStep::PassOver, &okButton_,
                    [](const QWidget& widget) { return widget.isEnabled(); });
}

void EnvironmentFocusChain::Move(QWidget* from, StepDirection direction) {
  QWidget* target = Target(from, direction);
  if (target == nullptr) return;
  const int tab = TabOf(target);
  if (tab >= 0 && tab != TabOf(chain_[IndexOf(from)])) tabs_.setCurrentIndex(tab);
  target->setFocus(Qt::OtherFocusReason);
}

bool EnvironmentFocusChain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      // Consumed: a single-line box has no use for the two keys, and the
      // name list must not step to another record under the user's hands.
      Move(static_cast<QWidget*>(watched), key == Qt::Key_Down ? StepDirection::Down : StepDirection::Up);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kestrin
