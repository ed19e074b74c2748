#include "results/OutputControls.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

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
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(DialogFont(true));
  PlaceTwips(*button, left, top, 975, 375);
  return button;
}

}  // namespace kestrin
