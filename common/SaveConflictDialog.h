#pragma once
// The save-conflict dialog of both records: Save found the editor's name
// stored with other values. The user chooses to CHANGE the stored record, or
// to RENAME, that is, add the values under a new name that is not stored yet
// (letter case ignored); the dialog returns that choice, and the editor asks
// for its confirmation. It has no default button; Esc does what its Cancel
// does. Each record gives it its words (SaveConflictWords), which its record
// type's ConflictWords() returns.

#include <QDialog>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

#include "common/DatabaseRequest.h"
#include "common/FieldChecks.h"
#include "common/RecordStore.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrin {

class TitleBand;

// The order in which Tab walks the dialog; the first widget of the order has
// the focus when the dialog opens.
enum class ConflictTabOrder {
  ButtonsFirst,  // OK, Help, the two options, the new name, Cancel
  ChoicesFirst,  // the two options, the new name, OK, Cancel, Help
};

// Where the "New Name" prompt stands in the frame, in twips.
struct PromptPlace {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// What one record's save-conflict dialog says and is named, and where its
// two records' dialogs have always stood apart.
struct SaveConflictWords {
  QString DialogName;  // the dialog's object name
  QString Title;       // the title band
  QString Explanation;
  QString RenameCaption;         // the RENAME option; the CHANGE option reads the same for both
  QString ChangedNameLabelName;  // the object name of the label that names the record under CHANGE
  QString PromptLabelName;       // the object name of the "New Name" prompt
  PromptPlace Prompt;
  int OptionWidth = 0;  // of both options, in twips
  ConflictTabOrder TabOrder = ConflictTabOrder::ButtonsFirst;
  NewNameRefusals Refusals;
  // A search of the new name that fails: the message's title, its text (%1
  // the new name) and the outcome paragraph (empty where the text says it).
  QString DatabaseTitle;
  QString Unsearchable;
  QString UnsearchableOutcome;
  QString HelpTopic;
};

class SaveConflictDialog : public QDialog {
  Q_OBJECT

 public:
  // The search of a new name among the stored ones, letter case ignored.
  using SearchNewName = std::function<SearchResult(const QString&)>;

  // name: the record's name as the editor shows it.
  SaveConflictDialog(const SaveConflictWords& words, SearchNewName search, const QString& name,
                     QWidget* parent = nullptr);
  // The dialog of a record's store (ChemicalStore, EnvironmentStore): its
  // words, and the store's search for a new name.
  template <class Record>
  SaveConflictDialog(DraftStore<Record>& store, const QString& name, QWidget* parent = nullptr)
      : SaveConflictDialog(
            Record::ConflictWords(),
            [&store](const QString& newName) { return store.Search(newName, Qt::CaseInsensitive); }, name,
            parent) {}

  // What OK chose; nothing after Cancel or an OK without a choice.
  const std::optional<SaveChoice>& Choice() const { return choice_; }

 private:
  void SetTabOrder();
  void OnOkClicked();
  void OnHelpClicked();
  // Whether the new name may not be used: refused, or not searched because
  // the search failed (reported).
  bool RefuseTypedName();

  SaveConflictWords words_;
  SearchNewName search_;
  std::optional<SaveChoice> choice_;

  TitleBand* titleBand_ = nullptr;
  QRadioButton* changeOption_ = nullptr;
  QRadioButton* renameOption_ = nullptr;
  QLineEdit* newNameEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* helpButton_ = nullptr;
};

}  // namespace kestrin
