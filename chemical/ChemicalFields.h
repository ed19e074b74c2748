#pragma once
// The entry fields of a chemical, shared by the chemical editor and the New
// Chemical dialog: the molar mass and data temperature rows, the three groups
// of partitioning data, the seven half-lives with their "Negligible" boxes,
// and the Up and Down keys that walk them. The two dialogs place the first
// rows apart and word a few labels apart; the variant says which. A
// half-life's change sets its tick; what a click on a tick does is the
// dialog's own.

#include <QString>

#include <array>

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
  // groups and the half-life group onto the dialog. The type groups start
  // hidden.
  void BuildPropertyRows(QGroupBox& group);
  void BuildGroups(QDialog& dialog);

  // Shows the group of type 1, 2 or 3 and hides the other two; no type
  // changes nothing.
  void ShowTypeGroup(ChemicalType type);
  void HideTypeGroups();

  // Up and Down from one of the fields to the next in screen order: above
  // leads to the molar mass, then the data temperature, the edits of the
  // shown type, the half-lives and below. A target that cannot take the focus
  // is skipped and the key does nothing. False for a widget that is none of
  // the fields.
  bool MoveFocusByKey(const QObject* field, int key, ChemicalType type, QWidget& above, QWidget& below,
                      const QWidget& dialog) const;

  // The partitioning edits of type 1, 2 or 3, first and last; null for no type.
  QLineEdit* FirstEditOfType(ChemicalType type) const;
  QLineEdit* LastEditOfType(ChemicalType type) const;

  // The box of a field, where the field table places it.
  QLineEdit* Edit(ChemicalField field) const;
  // Draws a text into its field's box and the draft, the box's change
  // handling included: a half-life's text sets its tick as typing it would.
  void ShowText(ChemicalField field, const QString& text);
  // Draws a number's plain text the same way, in a form that fits the box
  // (platform/BoxText): a cut number would read as another.
  void ShowNumber(ChemicalField field, const QString& plainText);
  // Sets the tick of medium 1..7 in the draft and its box, raising no click.
  void ShowTick(int medium, bool ticked);

  QLineEdit* MolarMassEdit() const { return molarMassEdit_; }
  QLabel* TemperatureLabel() const { return temperatureLabel_; }
  QLineEdit* TemperatureEdit() const { return temperatureEdit_; }
  QGroupBox* HalfLifeGroup() const { return halfLifeGroup_; }
  const std::array<QLabel*, 4>& TypeOneLabels() const { return typeOneLabels_; }
  const std::array<QLineEdit*, 4>& TypeOneEdits() const { return typeOneEdits_; }
  const std::array<QLineEdit*, 6>& TypeTwoEdits() const { return typeTwoEdits_; }
  const std::array<QLineEdit*, 6>& TypeThreeEdits() const { return typeThreeEdits_; }
  const std::array<QLineEdit*, 8>& HalfLifeEdits() const { return halfLifeEdits_; }                 // 1..7
  const std::array<NegligibleCheckBox*, 8>& NegligibleChecks() const { return negligibleChecks_; }  // 1..7

  // The half-life text that unticking box i writes back, 1..7. A half-life's
  // change keeps here its last text below 1E+11.
  const QString& UntickText(int i) const { return untickTexts_[i]; }
  void SetUntickText(int i, const QString& text) { untickTexts_[i] = text; }

 private:
  void BuildTypeGroups(QDialog& dialog);
  void BuildHalfLives(QDialog& dialog);
  void FollowEdits(QDialog& dialog);
  void OnHalfLifeChanged(int medium);

  Variant variant_;
  const ProgTexts& texts_;
  ChemicalDraft& draft_;
  std::array<QString, 9> untickTexts_;

  QLabel* molarMassLabel_ = nullptr;
  QLineEdit* molarMassEdit_ = nullptr;
  QLabel* temperatureLabel_ = nullptr;
  QLineEdit* temperatureEdit_ = nullptr;
  std::array<QGroupBox*, 4> typeGroups_{};  // 1..3
  std::array<QLabel*, 4> typeOneLabels_{};
  std::array<QLineEdit*, 4> typeOneEdits_{};
  std::array<QLabel*, 6> typeTwoLabels_{};
  std::array<QLineEdit*, 6> typeTwoEdits_{};
  std::array<QLabel*, 6> typeThreeLabels_{};
  std::array<QLineEdit*, 6> typeThreeEdits_{};
  QLabel* typeThreeNoteLabel_ = nullptr;
  QGroupBox* halfLifeGroup_ = nullptr;
  std::array<QLabel*, 8> halfLifeLabels_{};                // 1..7
  std::array<QLineEdit*, 8> halfLifeEdits_{};              // 1..7
  std::array<NegligibleCheckBox*, 8> negligibleChecks_{};  // 1..7
  std::array<QLabel*, 8> negligibleLabels_{};              // 1..7
};

}  // namespace kestrin
