#include "chemical/ChemicalControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/EntryField.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

namespace kestrin {

QLabel* MakeLabel(const QString& caption, QWidget* parent, int left, int top, int width, int height) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  if (width > 0) {
    PlaceTwips(*label, left, top, width, height);
  } else {
    MoveTwips(*label, left, top);
    label->adjustSize();
  }
  return label;
}

QLabel* MakeValueLabel(const QString& name, QWidget* parent, int left, int top, int width) {
  QLabel* label = MakeLabel(QString(), parent, left, top, width);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QLineEdit* MakeBox(const QString& name, QWidget* parent, int left, int top, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  PlaceTwips(*box, left, top, width, 285);
  new EntryField(*box);
  return box;
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent, int left, int top,
                        int width, bool bold) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(DialogFont(bold));
  PlaceTwips(*button, left, top, width, 375);
  return button;
}

QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

EntryField& EntryOf(QWidget* box) { return *box->findChild<EntryField*>(QString(), Qt::FindDirectChildrenOnly); }

}  // namespace kestrin
