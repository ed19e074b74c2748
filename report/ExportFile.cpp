/*
 * Turns a simulation state into comma-separated text by appending line after line to one string,
 * then saves it as a file. ExportFileText puts a short-lived ExportWriter on the state and the
 * stamp, and its MakeText runs the block writers in the order the blocks stand in the file. They
 * only read the state and share nothing but the growing text. A cell's column depends solely on
 * the commas before it, so a missing value needs a placeholder wherever others follow. SaveFile
 * finishes the whole text before it writes the file.
 */
#include "report/ExportFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Compartments.h"
#include "model/NumberText.h"
#include "model/ProgramTexts.h"
#include "output/EnvironmentOutputRows.h"
#include "output/OutputCaptions.h"
#include "platform/WholeFile.h"
#include "report/ComputedValues.h"
#include "report/StampText.h"

namespace kestrin {

namespace {

// The row captions of the compartment tables: "Air:  Bulk", "       Aerosol".
constexpr RowCaptionStyle kRowCaptions{"", "  ", "       "};
// The loss tables start their bulk rows with a blank.
constexpr RowCaptionStyle kLossRowCaptions{" ", "  ", "       "};

// Raw numbers are written in their plain text, the values of the
// mass-balance block through the display formatter (the environment's rows
// name their own form).
std::string Raw(float value) { return PlainSingle(value); }
// The two overloads keep each value in its own precision: a float of 0.1 widened to double is
// 0.10000000149..., and its text could then show digits that the state's value does not carry.
std::string Raw(double value) { return PlainDouble(value); }
template <typename T>
std::string Displayed(T value) {
  return FormatNumber(value);
}

// A text of the state as one cell of a spreadsheet. The spreadsheet splits a
// text at its commas and line breaks unless it stands in double quotes (its
// own quotes doubled), and runs a text that begins with =, +, - or @ as a
// formula unless an apostrophe leads it; a number is left as it is.
std::string Cell(const std::string& text) {
  // The first character alone decides, and a text that reads as a number is exempt: -5 stays as it
  // is, while "=A1" becomes "'=A1". The test for an empty text has to come first, as an empty
  // string has no front().
  constexpr std::string_view kFormulaStarts = "=+-@";
  const bool readAsFormula =
      !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos && !IsDecimalText(text);
  // The apostrophe goes on before the quoting, so that it ends up inside the quotes as the first
  // character of the cell: =A1,B1 becomes '=A1,B1 and then "'=A1,B1".
  const std::string guarded = readAsFormula ? "'" + text : text;
  if (guarded.find_first_of(",\"\r\n") == std::string::npos) return guarded;
  std::string quoted = "\"";
  // The text 5" pipe, old becomes "5"" pipe, old". Line breaks are copied as they are, since the
  // outer quotes hold them in the cell.
  for (const char c : guarded) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Holds the state and the stamp by reference, so both must outlive the writer. One writer makes
// one text: MakeText moves its string out at the end, and what remains in the member is
// unspecified.
class ExportWriter {
 public:
  ExportWriter(const SimulationState& s, const QDateTime& stamp) : state_(s), stamp_(stamp) {}

  // The spacing belongs to this order: the blocks before the phase properties end with two empty
  // lines, the advection block and those after it begin with two. Moving a block therefore also
  // changes the gaps around its neighbours.
  std::string MakeText() {
    WriteIdentification();
    WriteChemicalParameters();
    WriteEnvironmentalParameters();
    WriteMassBalance();
    WriteFugacity();
    WritePhaseProperties();
    WriteAdvection();
    WriteReaction();
    WriteIntermediaTransport();
    WriteProcessDValues();
    return std::move(text_);
  }

 private:
  // Takes a finished line. Commas in it separate cells and nothing is escaped here, so free text
  // has to pass through Cell first. Without an argument it gives an empty line.
  void WriteLine(const std::string& text = {}) {
    text_ += text;
    text_ += "\r\n";
  }
  void WriteEmptyLines(int count) {
    for (int i = 0; i < count; ++i) WriteLine();
  }

  // The chemical type splits the output in two ways: the partition coefficients have one table
  // each for type 1, type 2 and the rest, while the blocks from the fugacity on ask only whether
  // it is type 2, which changes their units.
  bool IsTypeOne() const { return state_.ChemProp.ChemType == 1; }
  bool IsTypeTwo() const { return state_.ChemProp.ChemType == 2; }
  const std::string& DegreeSign() const { return state_.Texts.DegreeSign; }
  const std::string& SuperscriptThree() const { return state_.Texts.SuperscriptThree; }

  void WriteIdentification() {
    const auto& sim = state_.Sim;
    WriteLine("Kestrin MODEL");
    WriteLine(state_.Texts.VersionText + "  " + state_.Texts.ReleaseText);
    WriteLine();
    WriteLine("Simulation ID:," + Cell(sim.SimID));
    // With empty comments the whole line is left out and everything below moves up by one, so no
    // later line has a fixed number in the file. The identifier's line is written even when it is
    // empty.
    if (!sim.SimComments.empty()) WriteLine("Addition Description/Comments:," + Cell(sim.SimComments));
    WriteLine("Date:," + DateText(stamp_).toStdString() + ",Time:," + TimeText(stamp_).toStdString());
    WriteEmptyLines(2);
    WriteLine("CHEMICAL NAME:," + Cell(sim.CurrentChemName));
    WriteLine("ENVIRONMENT NAME:," + Cell(sim.CurrentEnvName));
    WriteEmptyLines(2);
  }

  void WriteChemicalParameters() {
    const auto& cp = state_.ChemProp;
    const auto& pa = state_.ChemPara;
    WriteLine("CHEMICAL PARAMETERS");
    WriteLine();
    WriteLine("Partitioning Properties");
    WriteLine();
    WriteLine("Chemical Type," + Raw(cp.ChemType));
    WriteLine("Molar Mass," + Raw(cp.MW) + ",g/mol");
    WriteLine("Data Temperature," + Raw(cp.PropertyTemp) + "," + DegreeSign() + "C," +
              Raw(pa.PropertyTemp_K) + ",K");
    if (IsTypeOne()) {
      WriteLine();
      WriteLine("LogKow," + Raw(cp.LogKow));
      WriteLine("Water Solubility," + Raw(cp.S) + ",g/m" + SuperscriptThree() + "," + Raw(pa.S_mol) +
                ",mol/m" + SuperscriptThree());
      WriteLine("Vapour Pressure," + Raw(cp.VP) + ",Pa");
      WriteLine("Melting Point," + Raw(cp.MP) + "," + DegreeSign() + "C," + Raw(pa.MP_K) + ",K");
      WriteLine("Fugacity Ratio," + Raw(pa.FugRatio));
      WriteLine("Sub-cooled Liquid VP," + Raw(pa.SubcoolVP) + ",Pa");
      WriteLine("Henry's Law Constant," + Raw(pa.HenryConst) + ",Pa.m" + SuperscriptThree() + "/mol");
    }
    WriteLine();
    WriteLine("Partition Coefficients");
    if (IsTypeOne()) {
      // Four columns: caption, symbol, dimensionless value and L/kg value. A dash fills the one a
      // coefficient lacks, so Kow stands in the third cell with a dash after it, and Koc in the
      // fourth with a dash before it.
      WriteLine(",,Dimensionless,L/kg");
      WriteLine("Log Octanol-Water,LogKow," + Raw(cp.LogKow) + ",-");
      WriteLine("Octanol-Water,Kow," + Raw(pa.Kow) + ",-");
      WriteLine("Organic Carbon-Water,Koc,-," + Raw(pa.Koc));
      WriteLine("Air-Water,Kaw," + Raw(cp.Kaw) + ",-");
      WriteWaterCoefficients();
      WriteLine("Fish-Water,Kfw," + Raw(pa.KFish_wat_T1) + "," + Raw(cp.BCF_Fish));
      WriteLine("Aerosol-Air,Kqa," + Raw(cp.Kaer_air) + ",-");
    } else if (IsTypeTwo()) {
      WriteLine(",,Dimensionless,L/kg");
      WriteLine("Air-Water,Kaw," + Raw(cp.Kaw) + ",-");
      WriteWaterCoefficients();
      WriteLine("Fish-Water,Kfw," + Raw(pa.KFish_wat_dimless) + "," + Raw(cp.BCF_Fish));
      WriteLine("Aerosol-Water,Kqw," + Raw(cp.Kaer_wat) + ",-");
    } else {
      WriteLine(",Dimensionless");
      WriteLine("Water-Air,," + Raw(cp.KWat_air));
      WriteLine("Soil Solids-Air,," + Raw(cp.Ksoil_air));
      WriteLine("Sediment Solids-Air,," + Raw(cp.Ksed_air));
      WriteLine("Suspended Particles-Air,," + Raw(cp.Kpart_air));
      WriteLine("Fish-Air,," + Raw(cp.KFish_air));
      WriteLine("Aerosol-Air,Kqa," + Raw(cp.Kaer_air));
    }
    WriteLine();
    WriteLine("Half-lives");
    WriteLine(",h,d");
    for (int k = Medium::Air; k <= Medium::Aerosol; ++k)
      WriteLine(std::string(kMediumNames[k]) + "," + Raw(cp.HL[k]) + "," + Raw(pa.HL_d[k]));
    WriteEmptyLines(2);
  }

  // The solid-water coefficients that types 1 and 2 share.
  void WriteWaterCoefficients() {
    // The second cell stays empty because these rows show no symbol; without it both values would
    // slide one column to the left.
    const auto& cp = state_.ChemProp;
    const auto& pa = state_.ChemPara;
    WriteLine("Soil Solids-Water,," + Raw(pa.Ksoil_wat_dimless) + "," + Raw(cp.Ksoil_wat));
    WriteLine("Sediment Solids-Water,," + Raw(pa.Ksed_wat_dimless) + "," + Raw(cp.Ksed_wat));
    WriteLine("Suspended Particles-Water,," + Raw(pa.Kpart_wat_dimless) + "," + Raw(cp.Kpart_wat));
  }

  void WriteEnvironmentalParameters() {
    WriteLine("ENVIRONMENTAL PARAMETERS");
    WriteLine();
    WriteLine("Dimensions and Densities");
    std::string headings;
    std::string units;
    // Headings, units and the values below are all drawn from kDimensionColumns, which keeps them
    // in step when a column is added. Each entry brings its own leading comma, so the first cell
    // of both heading lines stays empty above the row captions.
    for (const DimensionColumn& column : kDimensionColumns) {
      headings += "," + std::string(column.Heading);
      units += "," + model::WithProgramSigns(column.Unit, state_.Texts);
    }
    WriteLine(headings);
    WriteLine(units);
    for (const CompartmentRow& row : kCompartmentRows) {
      std::string line = RowCaption(row, kRowCaptions);
      for (const DimensionColumn& column : kDimensionColumns) {
        const std::optional<OutputNumber> value = column.Value(state_, row);
        line += "," + (value ? PlainText(*value) : std::string("-"));
      }
      WriteLine(line);
    }
    WriteEmptyLines(2);

    // The organic carbon fractions and, beside them, the residence times
    // under their units.
    WriteLine("Organic Carbon and Advection");
    WriteLine();
    WriteLine("Organic Carbon Mass Fractions,g/g,,Advection Residence Times");
    // Two lists that may differ in length share the lines, so both are prepared first. The left
    // one takes three cells (caption, value, unit) and the right one starts in the fourth, under
    // its title. The unit line is the first entry on the right, which sets the residence times one
    // line lower than the fractions.
    const std::vector<std::optional<EnvironmentOutputRow>> fractions =
        LinesOf(EnvironmentBlock::OrganicCarbon);
    std::vector<std::string> times = {",h,d"};
    for (const std::optional<EnvironmentOutputRow>& row : LinesOf(EnvironmentBlock::ResidenceTime))
      times.push_back(row ? std::string(row->Caption) + "," + Figure(*row, row->Value) + "," +
                                Figure(*row, row->Derived)
                          : std::string(",,"));
    for (std::size_t line = 0; line < std::max(fractions.size(), times.size()); ++line) {
      const std::optional<EnvironmentOutputRow> fraction =
          line < fractions.size() ? fractions[line] : std::nullopt;
      const std::string left = fraction ? std::string(fraction->Caption) + "," +
                                              Figure(*fraction, fraction->Value) + "," + fraction->Unit
                                        : std::string(",,");
      WriteLine(line < times.size() ? left + "," + times[line] : left);
    }
    WriteLine();

    WriteLine("Transport Velocities");
    WriteLine(", m/h, m/y");
    WriteLine();
    WriteLabelledLines(EnvironmentBlock::TransportVelocity);
    WriteLine();
    WriteLabelledLines(EnvironmentBlock::Scavenging);
    WriteEmptyLines(2);
  }

  // A row's figure as the export writes that row's figures, "-" where it has none.
  std::string Figure(const EnvironmentOutputRow& row, ElementNumber number) const {
    // A null function stands for a figure the row does not have, and must be caught before the
    // call below.
    if (number == nullptr) return "-";
    const OutputNumber value = number(state_, row.Element);
    return row.Export == ExportForm::Plain ? PlainText(value) : DisplayedText(value);
  }

  // Each row of a block on a line: its caption and its figures.
  void WriteLabelledLines(EnvironmentBlock block) {
    for (const std::optional<EnvironmentOutputRow>& row : LinesOf(block)) {
      if (!row) {
        WriteLine();
        continue;
      }
      std::string line = std::string(row->Caption) + "," + Figure(*row, row->Value);
      // Figure would accept the null too, but would give a dash; in these blocks the line simply
      // ends after the first figure.
      if (row->Derived != nullptr) line += "," + Figure(*row, row->Derived);
      WriteLine(line);
    }
  }

  // Writes through Displayed, unlike the result blocks after it, and sets tables side by side:
  // emissions and inflow rates in cells 1 to 3, concentrations and the total amount from cell 5
  // on. The emission indices are 1 air, 2 water, 3 soil and 4 sediment.
  void WriteMassBalance() {
    const auto& em = state_.Emis;
    const auto& fa = state_.FugConcAmount;
    const auto& lr = state_.LossRate;
    const auto& rt = state_.ResTime;
    WriteLine("RESULTS");
    WriteEmptyLines(2);
    WriteLine("Mass Balance");
    WriteLine();
    WriteLine("Emission Rate");
    WriteLine(",kg/h,mol/h");
    WriteLine("     Air," + Displayed(em.EmisRate[1]) + "," + Displayed(em.EmisRate_mol[1]) +
              ",,Inflow Concentration of Chemical");
    // Five commas after the third cell put the kg unit in cell 8 and the mol unit in cell 9. The
    // next two lines fill the same cells: the medium in 5, its concentration in 6, the unit in 7,
    // then the kg and mol values in 8 and 9.
    WriteLine("     Water," + Displayed(em.EmisRate[2]) + "," + Displayed(em.EmisRate_mol[2]) + ",,,,,kg/m" +
              SuperscriptThree() + ",mol/m" + SuperscriptThree());
    WriteLine("     Soil," + Displayed(em.EmisRate[3]) + "," + Displayed(em.EmisRate_mol[3]) + ",,   Air," +
              Displayed(em.AdvConc[1]) + ",ng/m" + SuperscriptThree() + "," + Displayed(em.AdvConc_kg[1]) +
              "," + Displayed(em.AdvConc_mol[1]));
    WriteLine("     Sediment," + Displayed(em.EmisRate[4]) + "," + Displayed(em.EmisRate_mol[4]) +
              ",,   Water," + Displayed(em.AdvConc[2]) + ",ng/L," + Displayed(em.AdvConc_kg[2]) + "," +
              Displayed(em.AdvConc_mol[2]));
    WriteLine("Inflow Rate");
    WriteLine("     Air," + Displayed(em.InflowRate_kg[1]) + "," + Displayed(em.InflowRate_mol[1]));
    WriteLine("     Water," + Displayed(em.InflowRate_kg[2]) + "," + Displayed(em.InflowRate_mol[2]) +
              ",,Total Amount of Chemical in System");
    // Three commas lead from cell 3 to cell 6 for the amount, with its unit in 7. The next line
    // has no left part and needs five commas to reach the same cell.
    WriteLine("Total," + Displayed(em.TotInput_kg) + "," + Displayed(em.TotInput_mol) + ",,," +
              Displayed(fa.TotAmount_kg) + ",kg");
    WriteLine(",,,,," + Displayed(fa.TotAmount_mol) + ",mol");
    WriteLine();
    WriteLine(",Loss Rate,Loss Rate,Residence Time,Residence Time");
    WriteLine(",kg/h,mol/h,h,d");
    WriteLine("Advection," + Displayed(lr.TotAdv_kg) + "," + Displayed(lr.TotAdv_mol) + "," +
              Displayed(rt.ResTimeAdv_h) + "," + Displayed(rt.ResTimeAdv_d));
    WriteLine("Reaction," + Displayed(lr.TotReact_kg) + "," + Displayed(lr.TotReact_mol) + "," +
              Displayed(rt.ResTimeReact_h) + "," + Displayed(rt.ResTimeReact_d));
    WriteLine("Overall," + Displayed(lr.TotLoss_kg) + "," + Displayed(lr.TotLoss_mol) + "," +
              Displayed(rt.ResTimeOverall_h) + "," + Displayed(rt.ResTimeOverall_d));
    WriteEmptyLines(2);
  }

  void WriteFugacity() {
    if (IsTypeTwo()) {
      WriteLine("Aquivalence");
      WriteLine(",Aquivalence,VZ");
      WriteLine(",mol/m" + SuperscriptThree() + ",m" + SuperscriptThree());
    } else {
      WriteLine("Fugacity");
      WriteLine(",Fugacity,VZ");
      WriteLine(",Pa,mol/Pa");
    }
    for (int c = Compartment::Air; c <= Compartment::Sediment; ++c)
      WriteLine(std::string(kCompartmentNames[c]) + "," + Raw(state_.FugConcAmount.Fug[c]) + "," +
                Raw(state_.ZValue.VZ[c]));
    WriteEmptyLines(2);
  }

  void WritePhaseProperties() {
    const auto& fa = state_.FugConcAmount;
    const auto& z = state_.ZValue;
    WriteLine("Phase Properties");
    WriteLine();
    WriteLine(",Z Value,Amount,Amount,Amount,Conc.,Conc.,Conc.");
    if (IsTypeTwo())
      WriteLine(",dim'less,mol,kg,%,mol/m" + SuperscriptThree() + ",g/m" + SuperscriptThree() + ",ug/g");
    else
      WriteLine(",mol/m" + SuperscriptThree() + ".Pa,mol,kg,%,mol/m" + SuperscriptThree() + ",g/m" +
                SuperscriptThree() + ",ug/g");
    WriteLine();

    // The label brings its closing comma, and seven values follow. This lambda and the next must
    // keep the same order of columns, that of the heading above; they differ only in reading by
    // compartment or by compartment and phase.
    const auto bulk = [&](const std::string& label, int c) {
      WriteLine(label + Raw(z.Zbulk[c]) + "," + Raw(fa.Amount_mol[c]) + "," + Raw(fa.Amount_kg[c]) + "," +
                Raw(fa.Amount_pct[c]) + "," + Raw(fa.Conc_mol[c]) + "," + Raw(fa.Conc_g[c]) + "," +
                Raw(fa.Conc_ug[c]));
    };
    const auto phase = [&](const std::string& label, int c, int p) {
      WriteLine(label + Raw(z.Zphase[c][p]) + "," + Raw(fa.AmountPhase_mol[c][p]) + "," +
                Raw(fa.AmountPhase_kg[c][p]) + "," + Raw(fa.AmountPhase_pct[c][p]) + "," +
                Raw(fa.ConcPhase_mol[c][p]) + "," + Raw(fa.ConcPhase_g[c][p]) + "," +
                Raw(fa.ConcPhase_ug[c][p]));
    };
    for (const CompartmentRow& row : kCompartmentRows) {
      const std::string label = RowCaption(row, kRowCaptions) + ",";
      if (row.IsBulk())
        bulk(label, row.compartment);
      else
        phase(label, row.compartment, row.phase);
    }
  }

  void WriteAdvection() {
    const auto& ea = state_.EnvPara;
    const auto& ep = state_.EnvProp;
    const auto& dv = state_.DValue;
    const auto& lr = state_.LossRate;
    WriteEmptyLines(2);
    WriteLine("Advection");
    WriteLine();
    WriteLine(",Residence Time,Residence Time,Flow Rate,D Value,Removal Rate,Removal Rate,% of Total");
    if (IsTypeTwo())
      WriteLine(",h,d,m" + SuperscriptThree() + "/h,m" + SuperscriptThree() + "/h,kg/h,mol/h,Losses");
    else
      WriteLine(",hours,days,m" + SuperscriptThree() + "/h,mol/Pa.h,kg/h,mol/h,Losses");

    const auto bulk = [&](const std::string& label, int c) {
      WriteLine(label + Raw(ep.AdvResTime[c]) + "," + Raw(ea.AdvResTime_d[c]) + "," + Raw(ea.AdvFlowBulk[c]) +
                "," + Raw(dv.DAdvBulk[c]) + "," + Raw(lr.AdvRateBulk_kg[c]) + "," +
                Raw(lr.AdvRateBulk_mol[c]) + "," + Raw(lr.AdvPctBulk[c]));
    };
    // Writes five values only: the caller adds two dashes to the label for the residence times,
    // which are read per compartment. The arrays here are indexed by medium, those of the bulk
    // rows by compartment, and the two numberings must not be mixed.
    const auto medium = [&](const std::string& label, int k) {
      WriteLine(label + Raw(ea.AdvFlow[k]) + "," + Raw(dv.DAdv[k]) + "," + Raw(lr.AdvRate_kg[k]) + "," +
                Raw(lr.AdvRate_mol[k]) + "," + Raw(lr.AdvPct[k]));
    };
    for (const CompartmentRow& row : kCompartmentRows) {
      if (!IsLossRow(row)) continue;
      const std::string label = RowCaption(row, kLossRowCaptions) + ",";
      // Asked before IsBulk, so that it catches whatever rows the soil has in this table. The
      // seven dashes match the seven value columns.
      if (row.compartment == Compartment::Soil)
        WriteLine(label + "-,-,-,-,-,-,-");  // soil has no advection
      else if (row.IsBulk())
        bulk(label, row.compartment);
      else
        medium(label + "-,-,", row.medium);
    }
    // Five commas skip the residence times, the flow and the D value, so the total in kg/h stands
    // in cell 6 under its column. The share is computed here and not read from the state: 50 of
    // 200 kg/h gives 25.
    WriteLine(" TOTAL,,,,," + Raw(lr.TotAdv_kg) + "," + Raw(lr.TotAdv_mol) + "," +
              Raw(ShareOfLoss(state_, lr.TotAdv_kg)));
  }

  void WriteReaction() {
    const auto& cp = state_.ChemProp;
    const auto& pa = state_.ChemPara;
    const auto& dv = state_.DValue;
    const auto& lr = state_.LossRate;
    WriteEmptyLines(2);
    WriteLine("Reaction");
    WriteLine();
    WriteLine(",Half-life,Half-life,Rate Const.,D Value,Rate,Rate,% of Total");
    if (IsTypeTwo())
      WriteLine(",h,d,1/h,m" + SuperscriptThree() + "/h,kg/h,mol/h,Losses");
    else
      WriteLine(",h,d,1/h,mol/Pa.h,kg/h,mol/h,Losses");

    // Four cells from the D value on, with a closing comma. The medium rows end the same way, so
    // each row of this table has an empty ninth cell that the total line lacks.
    const auto bulkValues = [&](int c) {
      return Raw(dv.DReactBulk[c]) + "," + Raw(lr.ReactRateBulk_kg[c]) + "," + Raw(lr.ReactRateBulk_mol[c]) +
             "," + Raw(lr.ReactPctBulk[c]) + ",";
    };
    const auto halfLife = [&](int k) {
      return Raw(cp.HL[k]) + "," + Raw(pa.HL_d[k]) + "," + Raw(dv.RateConst[k]) + ",";
    };
    const auto medium = [&](const std::string& label, int k) {
      WriteLine(label + halfLife(k) + Raw(dv.DReact[k]) + "," + Raw(lr.ReactRate_kg[k]) + "," +
                Raw(lr.ReactRate_mol[k]) + "," + Raw(lr.ReactPct[k]) + ",");
    };
    for (const CompartmentRow& row : kCompartmentRows) {
      if (!IsLossRow(row)) continue;
      const std::string label = RowCaption(row, kLossRowCaptions) + ",";
      // A row that is not bulk reads everything by medium. A bulk row with a medium takes its
      // half-life by medium but its D value and rates by compartment. A bulk row whose medium is 0
      // has no half-life to show and gets three dashes.
      if (!row.IsBulk())
        medium(label, row.medium);
      else if (row.medium != 0)  // soil and sediment are media of their own
        WriteLine(label + halfLife(row.medium) + bulkValues(row.compartment));
      else
        WriteLine(label + "-,-,-," + bulkValues(row.compartment));
    }
    WriteLine(" TOTAL,,,,," + Raw(lr.TotReact_kg) + "," + Raw(lr.TotReact_mol) + "," +
              Raw(ShareOfLoss(state_, lr.TotReact_kg)));
  }

  void WriteIntermediaTransport() {
    const auto& im = state_.Intermedia;
    WriteEmptyLines(2);
    WriteLine("Intermedia Transport");
    WriteLine(",Half Time,Half Time,Equiv. Flow,D Value,Rate of Transport,Rate of Transport");
    if (IsTypeTwo())
      WriteLine(",h,d,m" + SuperscriptThree() + "/h,m" + SuperscriptThree() + "/h,kg/h,mol/h");
    else
      WriteLine(",h,d,m" + SuperscriptThree() + "/h,mol/Pa.h,kg/h,mol/h");

    // Counts from 1 because HTInter_d is read by the pair's number from 1 on, while the caption
    // table starts at 0: the first pair is kTransferPairs[0] with HTInter_d[1]. The other arrays
    // are read by the pair's two compartments.
    for (int n = 1; n <= kTransferPairCount; ++n) {
      const auto& [i, j, caption] = kTransferPairs[n - 1];
      // The file writes the water-to-sediment pair in the plural.
      const std::string label =
          std::string(caption) + (i == Compartment::Water && j == Compartment::Sediment ? "s," : ",");
      // The first row's D value follows a comma and a blank.
      const char* beforeD = n == 1 ? ", " : ",";
      // HTInter_d holds texts, not numbers, which is why it goes through Cell where its neighbours
      // go through Raw.
      WriteLine(label + Raw(im.HTInter_h[i][j]) + "," + Cell(im.HTInter_d[n]) + "," +
                Raw(im.EquivFlow[i][j]) + beforeD + Raw(im.DInter[i][j]) + "," + Raw(im.TransRate_kg[i][j]) +
                "," + Raw(im.TransRate_mol[i][j]));
    }
  }

  void WriteProcessDValues() {
    const auto& dv = state_.DValue;
    WriteEmptyLines(2);
    WriteLine("Process D Values");
    WriteLine();
    WriteLine(IsTypeTwo() ? ",m" + SuperscriptThree() + "/h" : std::string(",mol/Pa.h"));
    WriteLine();
    // Each entry names its field by a pointer to member, so this list alone decides which D values
    // appear and in what order. EndsGroup is asked with the position in the same list.
    for (std::size_t n = 0; n < kProcessDValues.size(); ++n) {
      const ProcessDValue& process = kProcessDValues[n];
      WriteLine(process.Caption + ("," + Raw(dv.*process.Member)));
      if (EndsGroup(n)) WriteLine();
    }
  }

  const SimulationState& state_;
  const QDateTime& stamp_;
  std::string text_;
};

}  // namespace

std::string ExportFileText(const SimulationState& s, const QDateTime& stamp) {
  return ExportWriter(s, stamp).MakeText();
}

bool SaveFile(const SimulationState& s, const QString& fileName, QString& reason) {
  // The clock is read once for the whole file. The text needs a variable of its own, as the byte
  // view below owns nothing and must point to characters that live until the write returns.
  const std::string text = ExportFileText(s, QDateTime::currentDateTime());
  return WriteWholeFile(fileName, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), reason);
}

}  // namespace kestrin
