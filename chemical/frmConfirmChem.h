#pragma once
// The confirmation of a chemical database request: it shows what the request
// in DBAction will do and the chemical it concerns ("ADD", "Rename Chemical",
// "Change Chemical" and "DELETE_SIM" show the editor's texts, "DELETE_DB" the
// stored record), and its OK carries the request out, the one writer of the
// "Chemicals" table, and reloads the editor. A write that fails is reported,
// and the editor keeps what the user typed.

#include <QDialog>

#include <array>
#include <optional>

#include "shell/AppContext.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrin {

class TitleBand;
class frmChemProp;

class frmConfirmChem : public QDialog {
  Q_OBJECT

 public:
  frmConfirmChem(AppContext& app, frmChemProp& editor);

  TitleBand* lblTitle;
  QLabel* Image1;
  QLabel* lblDbOp;
  QLabel* lblInfo;
  QGroupBox* fmEnvName;
  QLabel* lblNamePrompt;
  QLabel* lblChemName;
  QGroupBox* Frame1;
  QLabel* lblChemType;
  QLabel* lblMolarMass;
  std::array<QLabel*, 2> lblChemTemperature{};
  QGroupBox* FrameHL;
  std::array<QLabel*, 8> lblHL{};  // 1..7
  QGroupBox* FrameT1;
  QLabel* Label11;  // the solubility caption
  QLabel* Label18;  // the melting point caption
  std::array<QLabel*, 4> type1Values{};  // Label12, Label14, Label16, Label19
  QGroupBox* FrameT2;
  std::array<QLabel*, 6> type2Values{};  // Label25 .. Label35
  QGroupBox* FrameT3;
  std::array<QLabel*, 6> type3Values{};  // Label41 .. Label51
  QPushButton* cmdDB_OK;
  QPushButton* cmdDB_Canc;
  QPushButton* cmdDB_Help;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormSettings();
  void SetFrames();
  void SetFrames_DEL();
  bool Search_DB();
  void ShowTypeFrame(int type);
  void cmdDB_OK_Click();
  void cmdDB_Canc_Click();
  void cmdDB_Help_Click();

  // The writes; each returns the reason it failed, nothing on success.
  std::optional<QString> AddRecord();
  std::optional<QString> ChangeRecord();
  std::optional<QString> DeleteRecord();

  AppContext& app_;
  frmChemProp& editor_;
};

}  // namespace kestrin
