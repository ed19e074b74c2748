/*
 * Builds labels and text boxes at twip positions under a parent widget, and finds a box's entry
 * field again through Qt's child tree, so callers keep no second pointer.
 */
#include "chemical/ChemicalControls.h"

#include <QLineEdit>

#include "chemical/ChemicalsTable.h"
#include "chemical/NegligibleCheckBox.h"
#include "model/NumberText.h"
#include "platform/EntryField.h"
#include "platform/Twips.h"

namespace kestrin {

QLabel* MakeLabel(const QString& caption, QWidget* parent, int left, int top, int width, int height) {
  auto* label = new QLabel(caption, parent);
  // Qt would otherwise guess the format and could render a caption as markup.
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

QLineEdit* MakeEdit(const QString& name, QWidget* parent, int left, int top, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  PlaceTwips(*edit, left, top, width, 285);
  // The pointer is not kept, as EntryOf looks the field up among the box's direct children.
  new EntryField(*edit);
  return edit;
}

// The box must already have its entry field; the reference is valid only while that field lives.
EntryField& EntryOf(QWidget* edit) {
  return *edit->findChild<EntryField*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace kestrin
