#pragma once
// A text box for a number. It keeps its text whole: the checks, the draft,
// the comparisons and the writes read what was filled in or typed. While it
// is not being edited it draws that text in the form that fits it
// (FittedNumberText): a number cut at the box's edge would read as another.
// While it is the focus of the active window it shows the whole text to
// edit, as any line edit does.

#include <QLineEdit>

namespace kestrin {

class NumberEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // What the box draws: the form that fits, or the whole text while it is
  // being edited.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool IsBeingEdited() const;
};

}  // namespace kestrin
