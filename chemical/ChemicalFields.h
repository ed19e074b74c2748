#pragma once
// The entry fields of a chemical, shared by the chemical editor and the New
// Chemical dialog: the molar mass and data temperature rows, the three frames
// of partitioning data, the seven half-lives with their "Negligible" boxes,
// and the Up and Down keys that walk them. The two dialogs place the first
// rows apart and word and name a few labels apart; the variant says which.
// A half-life's change sets its tick; what a click on a tick does is the
// dialog's own.

#include <QString>

#include <array>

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

  // untickTexts are the dialog's: the half-life texts that unticking a
  // "Negligible" box writes back, 1..7. A half-life's change keeps there its
  // last text below 1E+11.
  ChemicalFields(Variant variant, const ProgTexts& texts, std::array<QString, 9>& untickTexts);

  // The fields are built in two steps, so that each dialog keeps its own
  // order of creation (and with it its order of the Tab key): the molar mass
  // and data temperature rows into the dialog's own frame, then the type
  // frames and the half-life frame onto the dialog. The type frames start
  // hidden.
  void BuildPropertyRows(QGroupBox& frame);
  void BuildFrames(QDialog& dialog);

  // Shows the frame of type 1, 2 or 3 and hides the other two; any other type
  // changes nothing.
  void ShowTypeFrame(int type);
  void HideTypeFrames();

  // Up and Down from one of the fields to the next in screen order: above
  // leads to the molar mass, then the data temperature, the boxes of the
  // shown type, the half-lives and below. A target that cannot take the focus
  // is skipped and the key does nothing. False for a widget that is none of
  // the fields.
  bool MoveFocusByKey(const QObject* field, int key, int type, QWidget& above, QWidget& below,
                      const QWidget& dialog) const;

  // The partitioning boxes of type 1, 2 or 3, first and last; null for any
  // other type.
  QLineEdit* FirstBoxOfType(int type) const;
  QLineEdit* LastBoxOfType(int type) const;

  QLabel* molarMassLabel = nullptr;
  QLineEdit* molarMass = nullptr;
  QLabel* temperatureLabel = nullptr;
  QLineEdit* temperature = nullptr;
  std::array<QGroupBox*, 4> typeFrames{};  // 1..3
  std::array<QLabel*, 4> type1Labels{};
  std::array<QLineEdit*, 4> type1Boxes{};
  std::array<QLabel*, 6> type2Labels{};
  std::array<QLineEdit*, 6> type2Boxes{};
  std::array<QLabel*, 6> type3Labels{};
  std::array<QLineEdit*, 6> type3Boxes{};
  QLabel* type3Note = nullptr;
  QGroupBox* halfLifeFrame = nullptr;
  std::array<QLabel*, 8> halfLifeLabels{};     // 1..7
  std::array<QLineEdit*, 8> halfLives{};       // 1..7
  std::array<NegligibleCheckBox*, 8> negligible{};  // 1..7
  std::array<QLabel*, 8> negligibleLabels{};   // 1..7

 private:
  void BuildTypeFrames(QDialog& dialog);
  void BuildHalfLives(QDialog& dialog);

  Variant variant_;
  const ProgTexts& texts_;
  std::array<QString, 9>& untickTexts_;
};

}  // namespace kestrin
