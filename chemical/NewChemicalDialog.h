#pragma once
// The new-chemical dialog: a chemical typed from scratch, of the type the user
// chooses. OK checks every field and copies the texts, exactly as typed, into
// the chemical editor; the table and the simulation state are left alone until
// the user acts in the editor.

#include <QDialog>

#include <array>

#include "chemical/ChemicalFields.h"
#include "common/WindowContext.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrin {

class EntryField;
class NegligibleCheckBox;
class TitleBand;
class ChemicalEditor;

class NewChemicalDialog : public QDialog {
  Q_OBJECT

 public:
  NewChemicalDialog(WindowContext& app, ChemicalEditor& editor);

  TitleBand* lblTitle;
  QLabel* Label2;
  QLineEdit* Text1;  // the name
  QGroupBox* Frame2;
  QLabel* Label3;
  QRadioButton* optType1;
  QRadioButton* optType2;
  QRadioButton* optType3;
  QLineEdit* txtMolarMass;
  QLabel* lblTemperature;
  QLineEdit* txtChemTemperature;
  QGroupBox* Frame1;  // type 1
  QGroupBox* Frame3;  // type 2
  QGroupBox* Frame4;  // type 3
  QGroupBox* Frame5;  // half-lives
  std::array<QLabel*, 4> type1Labels{};  // Label7, Label8, Label9, Label4
  std::array<QLineEdit*, 4> txtChemT1Data{};
  std::array<QLineEdit*, 6> txtChemT2Data{};
  std::array<QLineEdit*, 6> txtChemT3Data{};
  std::array<QLineEdit*, 8> txtHL{};      // 1..7
  std::array<NegligibleCheckBox*, 8> chkHL{};  // 1..7
  QPushButton* cmdNC_OK;
  QPushButton* cmdNC_Canc;
  QPushButton* cmdNC_Help;

  // The last text below 1E+11 of each half-life box, 1..7.
  std::array<QString, 9> PrevHL;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseType(int type);
  int ChosenType() const;
  void cmdNC_OK_Click();
  void cmdNC_Canc_Click();
  void cmdNC_Help_Click();
  void CheckErr();
  void UpdateChemProp();
  void chkHL_Click(int i);
  bool MoveFocusByKey(QObject* field, int key);

  // The entry fields it shares with the chemical editor; the controls above
  // name them.
  ChemicalFields fields_;
  WindowContext& app_;
  ChemicalEditor& editor_;
};

}  // namespace kestrin
