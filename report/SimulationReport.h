#pragma once
// The five-page simulation report: page 1 the header and the chemical
// parameters, page 2 the environment and the transport velocities, page 3
// the mass balance, the fugacities (aquivalences for a type-2 chemical) and
// the phase properties, page 4 advection, reaction and intermedia transport,
// page 5 the process D values.
//
// Every line follows the same conventions: "Arial" throughout, 14 point for
// the title, 12 for the main heads, 10 for everything else; labels at 500
// twips from the left; columns at Tab(n) of the current font; sub-heads
// underlined and followed by an empty line; the user's inputs in italics.

#include <QDateTime>
#include <QString>
#include <vector>

#include "model/SimulationState.h"
#include "output/EnvironmentOutputRows.h"
#include "report/ReportTable.h"
#include "report/StampText.h"

namespace kestrin {

class PrinterSurface;

class SimulationReport {
 public:
  // dateStamp: whether page 1 carries the date and time of stamp.
  SimulationReport(PrinterSurface& printer, const SimulationState& state, DateStamp dateStamp,
                   const QDateTime& stamp);

  // Prints the pages: five, and more where long texts push a table off its
  // page; false when the printer failed at a page break. The job is neither
  // started nor ended here.
  bool PrintReport();

  // The sections, each at the printer's current position.
  void PrintHeader();
  void PrintChemical();
  void PrintEnvironment();
  void PrintTransportVelocities();
  ReportTable::Cell FigureCell(int column, const EnvironmentOutputRow& row, ElementNumber number) const;
  void PrintMassBalance();
  void PrintFugacity();
  void PrintPhaseProperties();
  void PrintAdvection();
  void PrintReaction();
  void PrintIntermediaTransport();
  void PrintProcessDValues();

 private:
  // An empty line or a head, printed with what follows it.
  struct PendingLine {
    QString Text;
    double Points;
    bool Underline;
    double Height;
  };

  bool PrintPages();
  void StartPage();
  void StartNextPage();
  void KeepTogether(double height);
  double PendingHeight() const;
  void PrintPending();
  void AddPendingLine(const QString& text, bool underline = false);
  void MoveToLeftMargin();
  void PrintText(const QString& text);
  void EndLine();
  void PrintEmptyLines(int count);
  void PrintMainHead(const QString& head);
  void PrintSubHead(const QString& head);
  void PrintTable(const ReportTable& table);
  void PrintTable(const ReportTable& table, const ReportTable::ColumnPlaces& places);
  // The label at the left margin, then (at Tab(column) when column is not 0)
  // the user's value in italics, wrapped within the printable width, its
  // further lines under its first.
  void PrintLabelledInput(const QString& label, int column, const QString& value);

  void PrintPartitionCoefficients();
  void PrintHalfLives();
  ReportTable BuildAdvectionTable() const;
  ReportTable BuildReactionTable() const;
  void StartSection(const QString& subHead);
  QString DValueUnit() const;

  PrinterSurface& printer_;
  const SimulationState& state_;
  DateStamp dateStamp_;
  QDateTime stamp_;
  int page_ = 1;
  int pageCount_ = 5;
  // Where the first line of the page's content stands: what is printed there
  // is never moved on, whatever its height.
  double pageContentTop_ = 0;
  bool failed_ = false;
  std::vector<PendingLine> pending_;
};

}  // namespace kestrin
