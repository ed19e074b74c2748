#include "platform/EntryField.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "platform/Twips.h"

namespace kestrin {

EntryField::EntryField(QLineEdit& edit, FaultMark mark)
    : QObject(&edit), widget_(&edit), edit_(&edit), combo_(nullptr), mark_(mark) {
  connect(&edit, &QLineEdit::textChanged, this, &EntryField::OnTextChanged);
}

EntryField::EntryField(QComboBox& editableCombo)
    : QObject(&editableCombo), widget_(&editableCombo), edit_(nullptr), combo_(&editableCombo) {
  connect(&editableCombo, &QComboBox::editTextChanged, this, &EntryField::OnTextChanged);
}

QString EntryField::Text() const { return edit_ != nullptr ? edit_->text() : combo_->currentText(); }

void EntryField::SetText(const QString& text) {
  if (edit_ != nullptr)
    edit_->setText(text);
  else
    combo_->setEditText(text);
}

void EntryField::SetFault() { SetBackColor(VbColor(kErrorBackColor)); }

void EntryField::SetNormal() { SetBackColor(QApplication::palette().color(QPalette::Base)); }

bool EntryField::IsFault() const { return BackColor() == VbColor(kErrorBackColor); }

QColor EntryField::BackColor() const { return widget_->palette().color(QPalette::Base); }

void EntryField::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void EntryField::OnTextChanged() {
  if (mark_ == FaultMark::ClearedByChange) SetNormal();
  emit Changed();
}

void EntryField::SetBackColor(const QColor& color) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Base, color);
  widget_->setPalette(palette);
  if (combo_ != nullptr && combo_->lineEdit() != nullptr) combo_->lineEdit()->setPalette(palette);
}

EntryField& EntryOf(QWidget* box) {
  return *box->findChild<EntryField*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace kestrin
