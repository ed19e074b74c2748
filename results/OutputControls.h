#pragma once
// The controls the output windows are built of, named as the layouts name
// them so that tests can find them.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace kestrin {

class Grid;

// A plain-text label with its text at the top, aligned as given.
QLabel* NewLabel(QWidget* parent, const QString& name, Qt::Alignment alignment = Qt::AlignLeft);

// A grid without cells; its loader sets it up.
Grid* NewGrid(QWidget* parent, const QString& name);

// An "O&K" or "&Help" button: 975 x 375 twips at left, top, in the bold dialog font.
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, int left, int top);

}  // namespace kestrin
