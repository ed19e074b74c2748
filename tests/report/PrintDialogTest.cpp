// The print dialog: what it shows, the identifier and comments written back,
// one print job for each ticked printout in their order, the message when
// nothing is ticked, a job that cannot be made, Cancel and Help.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "support/ReportPdf.h"
#include "support/StateFromJson.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingMainWindow.h"
#include "platform/FileDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalRunner.h"
#include "platform/PrintTarget.h"
#include "platform/ProgramFolder.h"
#include "platform/TitleBand.h"
#include "report/PrintDialog.h"
#include "common/HelpViewer.h"

namespace kestrin::test {
namespace {

class PrintDialogTest : public testing::Test {
 protected:
  PrintDialogTest() : folder_(KESTRIN_SOURCE_DIR) {
    app_.State = LoadReportState("type2-comments");
    app_.Main = &main_;
  }

  // Opens the dialog as the main window does and runs the action while it is up.
  void Open(PrintDialog& dialog, std::function<void(PrintDialog&)> action) {
    script_.QueueAs<PrintDialog>(std::move(action));
    RunModal(dialog);
  }
  static void Tick(PrintDialog& dialog, std::initializer_list<int> boxes) {
    for (int box : boxes) dialog.chkPrint[static_cast<std::size_t>(box)]->setChecked(true);
  }

  QTemporaryDir dir_;
  ProgramFolderOverride folder_;
  ModalScript script_;
  ScriptedMessages messages_;
  RecordingMainWindow main_;
  WindowContext app_;
};

TEST_F(PrintDialogTest, ShowsTheNamesTextsAndDateCaptionWhenItOpens) {
  PrintDialog dialog(app_);
  dialog.show();
  EXPECT_EQ(dialog.lblTitle->text(), "Print Simulation");
  EXPECT_EQ(dialog.lblName[0]->text(), "Phenol, 2°C µ-grade");
  EXPECT_EQ(dialog.lblName[1]->text(), "Lake, 5 km²");
  EXPECT_EQ(dialog.Text2->text(), "Phenol, run 2");
  EXPECT_EQ(dialog.Text1->text(), "Inflows at 25 °C, 5 µg/L; check");
  EXPECT_TRUE(dialog.chkDate->isChecked());
  EXPECT_TRUE(QRegularExpression(R"(^Print   Date \(\d{4}-\d\d-\d\d\) and Time \(\d\d:\d\d:\d\d\) Stamp$)")
                  .match(dialog.chkDate->text())
                  .hasMatch())
      << dialog.chkDate->text().toStdString();
  for (QCheckBox* box : dialog.chkPrint) EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(dialog.chkPrint[0]->text(), "Tables");
  EXPECT_EQ(dialog.chkPrint[1]->text(), "Diagram");
  EXPECT_EQ(dialog.chkPrint[2]->text(), "Charts");
}

TEST_F(PrintDialogTest, NothingTickedAsksForASelectionAndPrintsNothing) {
  PrintTargetOverride target(dir_.filePath("out.pdf"));
  PrintDialog dialog(app_);
  Open(dialog, [](PrintDialog& d) {
    d.Text2->setText("New identifier");
    d.Text1->setText("");
    d.cmdPS_Print->click();
  });
  ASSERT_EQ(messages_.Count(), 1);
  EXPECT_EQ(messages_.Last().Text, "Please select the information to be printed.");
  EXPECT_EQ(messages_.Last().Title, "Print Selection Required");
  EXPECT_EQ(messages_.Last().Style, 48);
  EXPECT_EQ(target.JobsBegun(), 0);
  EXPECT_EQ(script_.LeftOpen(), 1);  // the dialog stayed open
  EXPECT_TRUE(main_.focused.empty());
  // Nothing was printed, so nothing was written back.
  EXPECT_EQ(app_.State.Sim.SimID, "Phenol, run 2");
  EXPECT_EQ(app_.State.Sim.SimComments, "Inflows at 25 °C, 5 µg/L; check");
}

// The edited identifier and comments head the printout and stay in the
// simulation once it is made.
TEST_F(PrintDialogTest, APrintoutWritesTheEditedTextsBackAndPrintsThem) {
  const QString pdf = dir_.filePath("out.pdf");
  PrintTargetOverride target(pdf);
  PrintDialog dialog(app_);
  Open(dialog, [](PrintDialog& d) {
    d.Text2->setText("Edited identifier");
    d.Text1->setText("Edited comments");
    Tick(d, {1});
    d.cmdPS_Print->click();
  });
  EXPECT_EQ(app_.State.Sim.SimID, "Edited identifier");
  EXPECT_EQ(app_.State.Sim.SimComments, "Edited comments");
  const auto pages = ReadPdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].PlainText().contains("Edited identifier"));
  EXPECT_TRUE(pages[0].PlainText().contains("Edited comments"));
}

TEST_F(PrintDialogTest, EachTickedPrintoutIsAJobOfItsOwn) {
  PrintTargetOverride target(dir_.filePath("out.pdf"));
  PrintDialog dialog(app_);
  Open(dialog, [](PrintDialog& d) {
    Tick(d, {0, 1, 2});
    d.cmdPS_Print->click();
  });
  EXPECT_EQ(target.JobsBegun(), 3);
  EXPECT_EQ(messages_.Count(), 0);
  EXPECT_EQ(script_.LeftOpen(), 0);  // hidden by Print
  EXPECT_EQ(main_.focused, std::vector<MainButton>{MainButton::File});
  // The last job was the chart page.
  const auto pages = ReadPdf(dir_.filePath("out.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].PlainText().contains("Relative Amount (%)"));
}

TEST_F(PrintDialogTest, OnlyTheTickedPrintoutsArePrinted) {
  struct Selection {
    std::vector<int> boxes;
    int jobs;
    const char* lastJobText;
    std::size_t lastJobPages;
  };
  const Selection selections[] = {{{1}, 1, "Total Emissions =", 1},
                                  {{0}, 1, "Page 5 of 5", 5},
                                  {{0, 1}, 2, "Total Emissions =", 1},
                                  {{0, 2}, 2, "Relative Amount (%)", 1}};
  for (const Selection& selection : selections) {
    const QString pdf = dir_.filePath(QStringLiteral("selection-%1.pdf").arg(selection.jobs * 10 + selection.boxes.back()));
    PrintTargetOverride target(pdf);
    PrintDialog dialog(app_);
    Open(dialog, [&](PrintDialog& d) {
      for (int box : selection.boxes) d.chkPrint[static_cast<std::size_t>(box)]->setChecked(true);
      d.cmdPS_Print->click();
    });
    EXPECT_EQ(target.JobsBegun(), selection.jobs);
    const auto pages = ReadPdf(pdf);
    ASSERT_EQ(pages.size(), selection.lastJobPages);
    QString all;
    for (const auto& page : pages) all += page.PlainText();
    EXPECT_TRUE(all.contains(QString::fromUtf8(selection.lastJobText))) << selection.lastJobText;
  }
}

// No printer and no PDF file chosen: the person is told, nothing is claimed,
// and the dialog stays open for another try.
TEST_F(PrintDialogTest, AJobThatCannotBeMadeKeepsTheDialogOpen) {
  PrintTargetOverride noPrinter(kNoPrinter);
  ScriptedFileDialog files;
  files.QueueCancel();
  PrintDialog dialog(app_);
  Open(dialog, [](PrintDialog& d) {
    Tick(d, {0, 1});
    d.cmdPS_Print->click();
  });
  EXPECT_EQ(noPrinter.JobsBegun(), 0);
  ASSERT_EQ(files.Asked().size(), 1u);  // asked once: the diagram was not tried after the failure
  EXPECT_EQ(messages_.Count(), 1);
  EXPECT_EQ(script_.LeftOpen(), 1);
  EXPECT_TRUE(main_.focused.empty());
}

// A PDF file whose writing fails (the disk fills up, the folder is missing):
// the system's reason is reported, nothing is claimed or written back, and
// an earlier file there is byte for byte as it was.
TEST_F(PrintDialogTest, AFailedPdfWriteIsReportedAndLeavesTheEarlierFile) {
  struct Failure {
    const char* label;
    QString pdf;
    rlim_t sizeLimit;  // 0: none
    int error;
  };
  const Failure failures[] = {{"full disk", dir_.filePath("earlier.pdf"), 4096, EFBIG},
                              {"missing folder", dir_.filePath("missing/out.pdf"), 0, ENOENT}};
  const QByteArray earlier = "%PDF-1.4 an earlier printout\n%%EOF\n";
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.label);
    QFile old(dir_.filePath("earlier.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(earlier);
    old.close();
    PrintTargetOverride target(failure.pdf);
    PrintDialog dialog(app_);
    const int leftOpenBefore = script_.LeftOpen();
    Open(dialog, [&](PrintDialog& d) {
      d.Text2->setText("Edited");
      Tick(d, {0, 1});
      std::optional<FileSizeLimit> full;
      if (failure.sizeLimit != 0) full.emplace(failure.sizeLimit);
      d.cmdPS_Print->click();
    });
    ASSERT_EQ(messages_.Count(), 1);
    const QString text = messages_.Last().Text;
    EXPECT_EQ(messages_.Last().Style, kStyleExclamation);
    EXPECT_TRUE(text.contains("could not be written")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(failure.pdf))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(failure.error)))) << text.toStdString();
    EXPECT_EQ(target.JobsBegun(), 1);  // the diagram was not tried after the failure
    EXPECT_EQ(script_.LeftOpen(), leftOpenBefore + 1);  // the dialog stayed open
    EXPECT_TRUE(main_.focused.empty());
    EXPECT_EQ(app_.State.Sim.SimID, "Phenol, run 2");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), earlier);
    old.close();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"earlier.pdf"});
    messages_.Clear();
  }
}

TEST_F(PrintDialogTest, CancelHidesWithoutWritingBack) {
  PrintDialog dialog(app_);
  Open(dialog, [](PrintDialog& d) {
    d.Text2->setText("Edited");
    d.cmdPS_Canc->click();
  });
  EXPECT_EQ(script_.LeftOpen(), 0);
  EXPECT_EQ(app_.State.Sim.SimID, "Phenol, run 2");
  EXPECT_EQ(main_.focused, std::vector<MainButton>{MainButton::File});
}

// The dialog is kept between openings; each opening shows the simulation as
// it stands then, and the ticks as they were left.
TEST_F(PrintDialogTest, EveryOpeningShowsTheCurrentSimulationAndKeepsTheTicks) {
  PrintDialog dialog(app_);
  QString firstCaption;
  Open(dialog, [&](PrintDialog& d) {
    firstCaption = d.chkDate->text();
    d.Text2->setText("Edited");
    Tick(d, {1});
    d.chkDate->setChecked(false);
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(script_.LeftOpen(), 0);

  app_.State.Sim.SimID = "Set in between";
  app_.State.Sim.SimComments = "New comments";
  app_.State.Sim.CurrentChemName = "Benzene";
  app_.State.Sim.CurrentEnvName = "Default 2";
  QTest::qWait(1100);  // the date caption shows the seconds
  Open(dialog, [&](PrintDialog& d) {
    EXPECT_EQ(d.Text2->text(), "Set in between");
    EXPECT_EQ(d.Text1->text(), "New comments");
    EXPECT_EQ(d.lblName[0]->text(), "Benzene");
    EXPECT_EQ(d.lblName[1]->text(), "Default 2");
    EXPECT_NE(d.chkDate->text(), firstCaption);
    EXPECT_TRUE(d.chkDate->text().startsWith("Print   Date ("));
    EXPECT_TRUE(d.chkPrint[1]->isChecked());
    EXPECT_FALSE(d.chkDate->isChecked());
    d.cmdPS_Canc->click();
  });
  EXPECT_EQ(app_.State.Sim.SimID, "Set in between");
}

TEST_F(PrintDialogTest, HelpGreysTheBandAndShowsThePrintHelp) {
  PrintDialog dialog(app_);
  bool bandWasGrey = false;
  std::string topic;
  Open(dialog, [&](PrintDialog& d) {
    script_.Queue([&](QDialog& viewer) {
      bandWasGrey = d.lblTitle->IsGrey();
      topic = dynamic_cast<HelpViewerDialog&>(viewer).Topic().toStdString();
    });
    d.cmdPS_Help->click();
    EXPECT_EQ(d.focusWidget(), d.cmdPS_Print);
    d.cmdPS_Canc->click();
  });
  EXPECT_TRUE(bandWasGrey);
  EXPECT_EQ(topic, "PRINT");
  EXPECT_EQ(script_.Shown().size(), 2u);
}

}  // namespace
}  // namespace kestrin::test
