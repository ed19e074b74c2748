#include "results/OutputControls.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/Grid.h"

namespace kestrin {

QLabel* NewLabel(QWidget* parent, const QString& name, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignTop);
  return label;
}

Grid* NewGrid(QWidget* parent, const QString& name) {
  auto* grid = new Grid(parent);
  grid->setObjectName(name);
  return grid;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
  return AddButton(*parent, name, caption, left, top, 975, kButtonHeight, true);
}

}  // namespace kestrin
