#include "platform/EntryField.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QValidator>

#include "platform/Twips.h"

namespace kestrin {

namespace {

// The text with each line break (CR LF, CR or LF) in it made one blank.
QString OneLine(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
}

// An entry field holds one line, and its box draws a line break as a blank:
// a break that comes in with a paste, a drop or a text set by the program
// becomes that blank, so that what the windows read, keep and write out is
// what the box shows. The cursor keeps its place in the text.
class LineBreaksAsBlanks final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& position) const override {
    if (text.contains(u'\r') || text.contains(u'\n')) {
      position = static_cast<int>(OneLine(text.left(position)).size());
      text = OneLine(text);
    }
    return Acceptable;
  }
};

void TakeOneLine(QLineEdit& edit) { edit.setValidator(new LineBreaksAsBlanks(&edit)); }

}  // namespace

EntryField::EntryField(QLineEdit& edit, FaultMark mark)
    : QObject(&edit), widget_(&edit), edit_(&edit), combo_(nullptr), mark_(mark) {
  TakeOneLine(edit);
  connect(&edit, &QLineEdit::textChanged, this, &EntryField::OnTextChanged);
}

EntryField::EntryField(QComboBox& editableCombo)
    : QObject(&editableCombo), widget_(&editableCombo), edit_(nullptr), combo_(&editableCombo) {
  TakeOneLine(*editableCombo.lineEdit());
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
