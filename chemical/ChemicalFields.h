#pragma once
// The entry fields of a chemical, shared by the chemical editor and the New
// Chemical dialog: a box and its label for every field of the field table
// (the molar mass and data temperature rows, the three groups of
// partitioning data, the seven half-lives with their "Negligible" boxes), and
// the Up and Down keys that walk them. The two dialogs place the first rows
// apart and label a few fields apart; the variant says which. A half-life's
// change sets its tick, and a click on a tick gives the text it writes, by
// the one "Negligible" rule (chemical/NegligibleTicks.h); how the dialog
// shows that text and where the focus goes are the dialog's own.

#include <QString>

#include <array>
#include <vector>

#include "chemical/NegligibleTicks.h"
#include "common/ChemicalSnapshot.h"

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace kestrin {

class NegligibleCheckBox;
struct ProgTexts;

class ChemicalFields {
 public:
  enum class Variant { Editor, NewChemical };

  // draft: the dialog's, which outlives the fields.
  ChemicalFields(Variant variant, const ProgTexts& texts, ChemicalDraft& draft);

  // The fields are built in two steps, so that each dialog keeps its own
  // order of creation (and with it its order of the Tab key): the molar mass
  // and data temperature rows into the dialog's own group, then the type
  // groups, their top at typeGroupsTop (in twips), and the half-life group
  // onto the dialog. The type groups start hidden.
  void BuildPropertyRows(QGroupBox& group);
  void BuildGroups(QDialog& dialog, int typeGroupsTop);

  // What the rows of the field table take, in twips: the height of the
  // dialog's properties group (its first line, the type, is the dialog's
  // own), and the bottoms of the lowest type group and of the half-life
  // group once they are built.
  int PropertiesGroupHeight() const;
  int TypeGroupsBottom() const { return typeGroupsBottom_; }
  int HalfLifeGroupBottom() const { return halfLifeGroupBottom_; }

  // Shows the group of type 1, 2 or 3 and hides the other two; no type
  // changes nothing.
  void ShowTypeGroup(ChemicalType type);
  void HideTypeGroups();

  // Up and Down from one of the fields to the next in screen order: above
  // leads to the first property, down the properties, the boxes of the type
  // shown (of the field's own type within a type's group), the half-lives
  // and below. A target that cannot take the focus, or none (no type shown),
  // leaves the focus where it is. False for a widget that is none of the
  // fields.
  bool MoveFocusByKey(const QObject* field, int key, ChemicalType type, QWidget& above, QWidget& below,
                      const QWidget& dialog) const;

  // Every box, row by row from the properties to the half-lives, each row
  // from its top box: the order of the Tab key.
  std::vector<QLineEdit*> EditsInBoxOrder() const;

  QLineEdit* Edit(ChemicalField field) const { return edits_[static_cast<std::size_t>(field)]; }
  QLabel* Label(ChemicalField field) const { return labels_[static_cast<std::size_t>(field)]; }
  // Writes over their labels the captions the table gives the fields that a
  // chemical of the type uses.
  void WriteCaptions(ChemicalType type);

  // Draws a text into its field's box and the draft, the box's change
  // handling included: a half-life's text sets its tick as typing it would.
  // The box shows a number in a form that fits it (platform/NumberEdit).
  void ShowText(ChemicalField field, const QString& text);
  // Sets the tick of a medium's half-life in the draft and its box, emitting
  // no click.
  void ShowTick(int medium, bool ticked);

  QGroupBox* HalfLifeGroup() const { return halfLifeGroup_; }
  // The half-life box and the "Negligible" box of a medium, 1 to
  // kHalfLifeCount.
  QLineEdit* HalfLifeEdit(int medium) const;
  NegligibleCheckBox* NegligibleCheck(int medium) const { return negligibleChecks_[medium]; }
  // The half-life box below that of the medium, the first below the last.
  QLineEdit* NextHalfLifeEdit(int medium) const { return HalfLifeEdit(medium % kHalfLifeCount + 1); }

  // The half-life text that unticking the box of medium i writes back.
  const QString& UntickText(int i) const { return negligible_.UntickText(i); }
  // The text a click on the "Negligible" box of a medium writes into its
  // half-life, once the draft's tick has followed the click: the tick's
  // text, or what the untick puts back.
  QString ClickedText(int medium);
  // The half-lives on show become what unticking their boxes writes back.
  void KeepUntickTexts();

 private:
  void BuildTypeGroups(QDialog& dialog, int top);
  void BuildHalfLives(QDialog& dialog);
  void FollowEdits(QDialog& dialog);
  void OnHalfLifeChanged(int medium);
  QString LabelOf(ChemicalField field) const;

  Variant variant_;
  const ProgTexts& texts_;
  ChemicalDraft& draft_;
  NegligibleTicks negligible_;

  std::array<QLineEdit*, kChemicalFieldCount> edits_{};
  std::array<QLabel*, kChemicalFieldCount> labels_{};
  std::array<QGroupBox*, kChemicalTypeCount + 1> typeGroups_{};  // by type
  QLabel* typeThreeNoteLabel_ = nullptr;
  QGroupBox* halfLifeGroup_ = nullptr;
  std::array<NegligibleCheckBox*, kHalfLifeCount + 1> negligibleChecks_{};  // by medium
  std::array<QLabel*, kHalfLifeCount + 1> negligibleLabels_{};              // by medium
  int typeGroupsBottom_ = 0;
  int halfLifeGroupBottom_ = 0;
};

}  // namespace kestrin
