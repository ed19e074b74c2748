#pragma once
// An entry field as the input checks see it: a line edit or an editable
// combo box with its text, its background (normal or the fault colour
// &HC0C000) and the focus. Every change of the text, typed or set by code,
// emits Changed and, unless the field keeps its mark, gives the field its
// normal background back. The field holds one line: a line break that comes
// into it (a paste, a drop, a text set by the program) is a blank, as the box
// shows it.

#include <QColor>
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kestrin {

// What a change of the text does to the fault colour: an input field loses
// it; a new name the save-conflict dialogs refused keeps it while they are up.
enum class FaultMark { ClearedByChange, KeptOnChange };

class EntryField : public QObject {
  Q_OBJECT

 public:
  // The field lives as long as its widget (it is the widget's child).
  explicit EntryField(QLineEdit& edit, FaultMark mark = FaultMark::ClearedByChange);
  explicit EntryField(QComboBox& editableCombo);

  QString Text() const;
  void SetText(const QString& text);

  void SetFault();
  void SetNormal();
  bool IsFault() const;
  QColor BackColor() const;

  void SetFocus();
  QWidget& Widget() const { return *widget_; }

 signals:
  void Changed();

 private:
  void OnTextChanged();
  void SetBackColor(const QColor& color);

  QWidget* widget_;
  QLineEdit* edit_;
  QComboBox* combo_;
  FaultMark mark_ = FaultMark::ClearedByChange;
};

// The entry field of a box or an editable combo box given one.
EntryField& EntryOf(QWidget* box);

}  // namespace kestrin
