#include "report/ExportFile.h"

#include <string>

#include "model/Compartments.h"
#include "model/NumberText.h"
#include "platform/WholeFile.h"
#include "report/ComputedValues.h"
#include "report/StampText.h"
#include "output/OutputCaptions.h"

namespace kestrin {

namespace {

// The row captions of the compartment tables: "Air:  Bulk", "       Aerosol".
constexpr RowCaptionStyle kRowCaptions{"", "  ", "       "};
// The loss tables start their bulk rows with a blank.
constexpr RowCaptionStyle kLossRowCaptions{" ", "  ", "       "};

// Raw numbers are written in their plain text, the 44 values of the organic
// carbon, advection and mass-balance blocks through the display formatter.
std::string Raw(float value) { return PlainSingle(value); }
std::string Raw(double value) { return PlainDouble(value); }
template <typename T>
std::string Fmt(T value) { return FormatNumber(value); }

class ExportWriter {
 public:
  ExportWriter(const SimulationState& s, const QDateTime& stamp) : s_(s), stamp_(stamp) {}

  std::string Text() {
    Identification();
    ChemicalParameters();
    EnvironmentalParameters();
    MassBalance();
    Fugacity();
    PhaseProperties();
    Advection();
    Reaction();
    IntermediaTransport();
    ProcessDValues();
    return std::move(out_);
  }

 private:
  void Line(const std::string& text = {}) {
    out_ += text;
    out_ += "\r\n";
  }
  void Empty(int count) {
    for (int i = 0; i < count; ++i) Line();
  }

  bool Type1() const { return s_.ChemProp.ChemType == 1; }
  bool Type2() const { return s_.ChemProp.ChemType == 2; }
  const std::string& Deg() const { return s_.Texts.DegreeSign; }
  const std::string& Sq() const { return s_.Texts.SuperscriptTwo; }
  const std::string& Cube() const { return s_.Texts.SuperscriptThree; }

  void Identification() {
    const auto& sim = s_.Sim;
    Line("Kestrin MODEL");
    Line(s_.Texts.VersionText + "  " + s_.Texts.ReleaseText);
    Line();
    Line("Simulation ID:," + sim.SimID);
    if (!sim.SimComments.empty()) Line("Addition Description/Comments:," + sim.SimComments);
    Line("Date:," + DateText(stamp_).toStdString() + ",Time:," + TimeText(stamp_).toStdString());
    Empty(2);
    Line("CHEMICAL NAME:," + sim.CurrentChemName);
    Line("ENVIRONMENT NAME:," + sim.CurrentEnvName);
    Empty(2);
  }

  void ChemicalParameters() {
    const auto& cp = s_.ChemProp;
    const auto& pa = s_.ChemPara;
    Line("CHEMICAL PARAMETERS");
    Line();
    Line("Partitioning Properties");
    Line();
    Line("Chemical Type," + Raw(cp.ChemType));
    Line("Molar Mass," + Raw(cp.MW) + ",g/mol");
    Line("Data Temperature," + Raw(cp.PropertyTemp) + "," + Deg() + "C," + Raw(pa.PropertyTemp_K) +
         ",K");
    if (Type1()) {
      Line();
      Line("LogKow," + Raw(cp.LogKow));
      Line("Water Solubility," + Raw(cp.S) + ",g/m" + Cube() + "," + Raw(pa.S_mol) + ",mol/m" +
           Cube());
      Line("Vapour Pressure," + Raw(cp.VP) + ",Pa");
      Line("Melting Point," + Raw(cp.MP) + "," + Deg() + "C," + Raw(pa.MP_K) + ",K");
      Line("Fugacity Ratio," + Raw(pa.FugRatio));
      Line("Sub-cooled Liquid VP," + Raw(pa.SubcoolVP) + ",Pa");
      Line("Henry's Law Constant," + Raw(pa.HenryConst) + ",Pa.m" + Cube() + "/mol");
    }
    Line();
    Line("Partition Coefficients");
    if (Type1()) {
      Line(",,Dimensionless,L/kg");
      Line("Log Octanol-Water,LogKow," + Raw(cp.LogKow) + ",-");
      Line("Octanol-Water,Kow," + Raw(pa.Kow) + ",-");
      Line("Organic Carbon-Water,Koc,-," + Raw(pa.Koc));
      Line("Air-Water,Kaw," + Raw(cp.Kaw) + ",-");
      WaterCoefficients();
      Line("Fish-Water,Kfw," + Raw(pa.KFish_wat_T1) + "," + Raw(cp.BCF_Fish));
      Line("Aerosol-Air,Kqa," + Raw(cp.Kaer_air) + ",-");
    } else if (Type2()) {
      Line(",,Dimensionless,L/kg");
      Line("Air-Water,Kaw," + Raw(cp.Kaw) + ",-");
      WaterCoefficients();
      Line("Fish-Water,Kfw," + Raw(pa.KFish_wat_dimless) + "," + Raw(cp.BCF_Fish));
      Line("Aerosol-Water,Kqw," + Raw(cp.Kaer_wat) + ",-");
    } else {
      Line(",Dimensionless");
      Line("Water-Air,," + Raw(cp.KWat_air));
      Line("Soil Solids-Air,," + Raw(cp.Ksoil_air));
      Line("Sediment Solids-Air,," + Raw(cp.Ksed_air));
      Line("Suspended Particles-Air,," + Raw(cp.Kpart_air));
      Line("Fish-Air,," + Raw(cp.KFish_air));
      Line("Aerosol-Air,Kqa," + Raw(cp.Kaer_air));
    }
    Line();
    Line("Half-lives");
    Line(",h,d");
    for (int k = Medium::Air; k <= Medium::Aerosol; ++k)
      Line(std::string(kMediumNames[k]) + "," + Raw(cp.HL[k]) + "," + Raw(pa.HL_d[k]));
    Empty(2);
  }

  // The solid-water coefficients that types 1 and 2 share.
  void WaterCoefficients() {
    const auto& cp = s_.ChemProp;
    const auto& pa = s_.ChemPara;
    Line("Soil Solids-Water,," + Raw(pa.Ksoil_wat_dimless) + "," + Raw(cp.Ksoil_wat));
    Line("Sediment Solids-Water,," + Raw(pa.Ksed_wat_dimless) + "," + Raw(cp.Ksed_wat));
    Line("Suspended Particles-Water,," + Raw(pa.Kpart_wat_dimless) + "," + Raw(cp.Kpart_wat));
  }

  void EnvironmentalParameters() {
    const auto& ep = s_.EnvProp;
    const auto& ea = s_.EnvPara;
    Line("ENVIRONMENTAL PARAMETERS");
    Line();
    Line("Dimensions and Densities");
    Line(",Area,Depth,Volume,Volume,Density");
    Line(",m" + Sq() + ",m,Fraction,m" + Cube() + ",kg/m" + Cube());

    const auto bulk = [&](const std::string& label, int c) {
      Line(label + Raw(ep.Area[c]) + "," + Raw(ep.Depth[c]) + ",-," + Raw(ea.Volume[c]) + "," +
           Raw(ea.BulkDensity[c]));
    };
    const auto phase = [&](const std::string& label, int c, int p) {
      Line(label + Raw(ea.PhaseVolume[c][p]) + "," + Raw(ep.Density[c][p]));
    };
    const auto fraction = [&](const std::string& label, int c, int p) {
      Line(label + Raw(VolumeFraction(s_, c, p)) + "," + Raw(ea.PhaseVolume[c][p]) + "," +
           Raw(ep.Density[c][p]));
    };
    for (const CompartmentRow& row : kCompartmentRows) {
      const std::string label = RowCaption(row, kRowCaptions) + ",";
      if (row.IsBulk())
        bulk(label, row.compartment);
      else if (row.enteredFraction)
        fraction(label + "-,-,", row.compartment, row.phase);
      else
        phase(label + "-,-,-,", row.compartment, row.phase);
    }
    Empty(2);

    Line("Organic Carbon and Advection");
    Line();
    Line("Organic Carbon Mass Fractions,g/g,,Advection Residence Times");
    Line("Soil Solids," + Fmt(ep.OrgCarb[3]) + ",,,h,d");
    Line("Sediment Solids," + Fmt(ep.OrgCarb[4]) + ",,Air," + Fmt(ep.AdvResTime[1]) + "," +
         Fmt(ea.AdvResTime_d[1]));
    Line("Susp. Particles," + Fmt(ep.OrgCarb[5]) + ",,Water," + Fmt(ep.AdvResTime[2]) + "," +
         Fmt(ea.AdvResTime_d[2]));
    Line(",,,Soil,-,-");
    Line("Fish Lipid," + Fmt(ep.Lipid) + ",g/g,Sediment," + Fmt(ep.AdvResTime[4]) + "," +
         Fmt(ea.AdvResTime_d[4]));
    Line();

    Line("Transport Velocities");
    Line(", m/h, m/y");
    Line();
    for (int i = 1; i <= 12; ++i)
      Line(std::string(kTransportVelocityNames[i]) + "," + Raw(ep.TransVel[i]) + "," + Raw(ea.TransVel_my[i]));
    Line();
    Line("Scavenging ratio (unitless)," + Raw(ep.Scavenging));
    Empty(2);
  }

  void MassBalance() {
    const auto& em = s_.Emis;
    const auto& fa = s_.FugConcAmount;
    const auto& lr = s_.LossRate;
    const auto& rt = s_.ResTime;
    Line("RESULTS");
    Empty(2);
    Line("Mass Balance");
    Line();
    Line("Emission Rate");
    Line(",kg/h,mol/h");
    Line("     Air," + Fmt(em.EmisRate[1]) + "," + Fmt(em.EmisRate_mol[1]) +
         ",,Inflow Concentration of Chemical");
    Line("     Water," + Fmt(em.EmisRate[2]) + "," + Fmt(em.EmisRate_mol[2]) + ",,,,,kg/m" + Cube() +
         ",mol/m" + Cube());
    Line("     Soil," + Fmt(em.EmisRate[3]) + "," + Fmt(em.EmisRate_mol[3]) + ",,   Air," +
         Fmt(em.AdvConc[1]) + ",ng/m" + Cube() + "," + Fmt(em.AdvConc_kg[1]) + "," +
         Fmt(em.AdvConc_mol[1]));
    Line("     Sediment," + Fmt(em.EmisRate[4]) + "," + Fmt(em.EmisRate_mol[4]) + ",,   Water," +
         Fmt(em.AdvConc[2]) + ",ng/L," + Fmt(em.AdvConc_kg[2]) + "," + Fmt(em.AdvConc_mol[2]));
    Line("Inflow Rate");
    Line("     Air," + Fmt(em.InflowRate_kg[1]) + "," + Fmt(em.InflowRate_mol[1]));
    Line("     Water," + Fmt(em.InflowRate_kg[2]) + "," + Fmt(em.InflowRate_mol[2]) +
         ",,Total Amount of Chemical in System");
    Line("Total," + Fmt(em.TotInput_kg) + "," + Fmt(em.TotInput_mol) + ",,," + Fmt(fa.TotAmount_kg) +
         ",kg");
    Line(",,,,," + Fmt(fa.TotAmount_mol) + ",mol");
    Line();
    Line(",Loss Rate,Loss Rate,Residence Time,Residence Time");
    Line(",kg/h,mol/h,h,d");
    Line("Advection," + Fmt(lr.TotAdv_kg) + "," + Fmt(lr.TotAdv_mol) + "," + Fmt(rt.ResTimeAdv_h) +
         "," + Fmt(rt.ResTimeAdv_d));
    Line("Reaction," + Fmt(lr.TotReact_kg) + "," + Fmt(lr.TotReact_mol) + "," +
         Fmt(rt.ResTimeReact_h) + "," + Fmt(rt.ResTimeReact_d));
    Line("Overall," + Fmt(lr.TotLoss_kg) + "," + Fmt(lr.TotLoss_mol) + "," +
         Fmt(rt.ResTimeOverall_h) + "," + Fmt(rt.ResTimeOverall_d));
    Empty(2);
  }

  void Fugacity() {
    if (Type2()) {
      Line("Aquivalence");
      Line(",Aquivalence,VZ");
      Line(",mol/m" + Cube() + ",m" + Cube());
    } else {
      Line("Fugacity");
      Line(",Fugacity,VZ");
      Line(",Pa,mol/Pa");
    }
    for (int c = Compartment::Air; c <= Compartment::Sediment; ++c)
      Line(std::string(kCompartmentNames[c]) + "," + Raw(s_.FugConcAmount.Fug[c]) + "," + Raw(s_.ZValue.VZ[c]));
    Empty(2);
  }

  void PhaseProperties() {
    const auto& fa = s_.FugConcAmount;
    const auto& z = s_.ZValue;
    Line("Phase Properties");
    Line();
    Line(",Z Value,Amount,Amount,Amount,Conc.,Conc.,Conc.");
    if (Type2())
      Line(",dim'less,mol,kg,%,mol/m" + Cube() + ",g/m" + Cube() + ",ug/g");
    else
      Line(",mol/m" + Cube() + ".Pa,mol,kg,%,mol/m" + Cube() + ",g/m" + Cube() + ",ug/g");
    Line();

    const auto bulk = [&](const std::string& label, int c) {
      Line(label + Raw(z.Zbulk[c]) + "," + Raw(fa.Amount_mol[c]) + "," + Raw(fa.Amount_kg[c]) + "," +
           Raw(fa.Amount_pct[c]) + "," + Raw(fa.Conc_mol[c]) + "," + Raw(fa.Conc_g[c]) + "," +
           Raw(fa.Conc_ug[c]));
    };
    const auto phase = [&](const std::string& label, int c, int p) {
      Line(label + Raw(z.Zphase[c][p]) + "," + Raw(fa.AmountPhase_mol[c][p]) + "," +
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

  void Advection() {
    const auto& ea = s_.EnvPara;
    const auto& ep = s_.EnvProp;
    const auto& dv = s_.DValue;
    const auto& lr = s_.LossRate;
    Empty(2);
    Line("Advection");
    Line();
    Line(",Residence Time,Residence Time,Flow Rate,D Value,Removal Rate,Removal Rate,% of Total");
    if (Type2())
      Line(",h,d,m" + Cube() + "/h,m" + Cube() + "/h,kg/h,mol/h,Losses");
    else
      Line(",hours,days,m" + Cube() + "/h,mol/Pa.h,kg/h,mol/h,Losses");

    const auto bulk = [&](const std::string& label, int c) {
      Line(label + Raw(ep.AdvResTime[c]) + "," + Raw(ea.AdvResTime_d[c]) + "," +
           Raw(ea.AdvFlowBulk[c]) + "," + Raw(dv.DAdvBulk[c]) + "," + Raw(lr.AdvRateBulk_kg[c]) +
           "," + Raw(lr.AdvRateBulk_mol[c]) + "," + Raw(lr.AdvPctBulk[c]));
    };
    const auto medium = [&](const std::string& label, int k) {
      Line(label + Raw(ea.AdvFlow[k]) + "," + Raw(dv.DAdv[k]) + "," + Raw(lr.AdvRate_kg[k]) + "," +
           Raw(lr.AdvRate_mol[k]) + "," + Raw(lr.AdvPct[k]));
    };
    for (const CompartmentRow& row : kCompartmentRows) {
      if (!IsLossRow(row)) continue;
      const std::string label = RowCaption(row, kLossRowCaptions) + ",";
      if (row.compartment == Compartment::Soil)
        Line(label + "-,-,-,-,-,-,-");  // soil has no advection
      else if (row.IsBulk())
        bulk(label, row.compartment);
      else
        medium(label + "-,-,", row.medium);
    }
    Line(" TOTAL,,,,," + Raw(lr.TotAdv_kg) + "," + Raw(lr.TotAdv_mol) + "," +
         Raw(ShareOfLoss(s_, lr.TotAdv_kg)));
  }

  void Reaction() {
    const auto& cp = s_.ChemProp;
    const auto& pa = s_.ChemPara;
    const auto& dv = s_.DValue;
    const auto& lr = s_.LossRate;
    Empty(2);
    Line("Reaction");
    Line();
    Line(",Half-life,Half-life,Rate Const.,D Value,Rate,Rate,% of Total");
    if (Type2())
      Line(",h,d,1/h,m" + Cube() + "/h,kg/h,mol/h,Losses");
    else
      Line(",h,d,1/h,mol/Pa.h,kg/h,mol/h,Losses");

    const auto bulkValues = [&](int c) {
      return Raw(dv.DReactBulk[c]) + "," + Raw(lr.ReactRateBulk_kg[c]) + "," +
             Raw(lr.ReactRateBulk_mol[c]) + "," + Raw(lr.ReactPctBulk[c]) + ",";
    };
    const auto halfLife = [&](int k) {
      return Raw(cp.HL[k]) + "," + Raw(pa.HL_d[k]) + "," + Raw(dv.RateConst[k]) + ",";
    };
    const auto medium = [&](const std::string& label, int k) {
      Line(label + halfLife(k) + Raw(dv.DReact[k]) + "," + Raw(lr.ReactRate_kg[k]) + "," +
           Raw(lr.ReactRate_mol[k]) + "," + Raw(lr.ReactPct[k]) + ",");
    };
    for (const CompartmentRow& row : kCompartmentRows) {
      if (!IsLossRow(row)) continue;
      const std::string label = RowCaption(row, kLossRowCaptions) + ",";
      if (!row.IsBulk())
        medium(label, row.medium);
      else if (row.medium != 0)  // soil and sediment are media of their own
        Line(label + halfLife(row.medium) + bulkValues(row.compartment));
      else
        Line(label + "-,-,-," + bulkValues(row.compartment));
    }
    Line(" TOTAL,,,,," + Raw(lr.TotReact_kg) + "," + Raw(lr.TotReact_mol) + "," +
         Raw(ShareOfLoss(s_, lr.TotReact_kg)));
  }

  void IntermediaTransport() {
    const auto& im = s_.Intermedia;
    Empty(2);
    Line("Intermedia Transport");
    Line(",Half Time,Half Time,Equiv. Flow,D Value,Rate of Transport,Rate of Transport");
    if (Type2())
      Line(",h,d,m" + Cube() + "/h,m" + Cube() + "/h,kg/h,mol/h");
    else
      Line(",h,d,m" + Cube() + "/h,mol/Pa.h,kg/h,mol/h");

    for (int n = 1; n <= 7; ++n) {
      const auto& [i, j, caption] = kTransferPairs[n - 1];
      // The file writes the water-to-sediment pair in the plural.
      const std::string label =
          std::string(caption) + (i == Compartment::Water && j == Compartment::Sediment ? "s," : ",");
      // The first row's D value follows a comma and a blank.
      const char* beforeD = n == 1 ? ", " : ",";
      Line(label + Raw(im.HTInter_h[i][j]) + "," + im.HTInter_d[n] + "," + Raw(im.EquivFlow[i][j]) +
           beforeD + Raw(im.DInter[i][j]) + "," + Raw(im.TransRate_kg[i][j]) + "," +
           Raw(im.TransRate_mol[i][j]));
    }
  }

  void ProcessDValues() {
    const auto& dv = s_.DValue;
    Empty(2);
    Line("Process D Values");
    Line();
    Line(Type2() ? ",m" + Cube() + "/h" : std::string(",mol/Pa.h"));
    Line();
    const auto row = [&](const char* label, float value) { Line(label + Raw(value)); };
    row("Air-water diffusion (air-side),", dv.DAirWat_AirSide);
    row("Air-water diffusion (water-side),", dv.DAirWat_WatSide);
    row("Air-water diffusion (overall),", dv.DAirWat_Overall);
    Line();
    row("Rain dissolution to water,", dv.DRainWat);
    row("Rain dissolution to soil,", dv.DRainSoil);
    Line();
    row("Aerosol deposition to water (dry),", dv.DAerWat_Dry);
    row("Aerosol deposition to water (wet),", dv.DAerWat_Wet);
    row("Aerosol deposition to water (total),", dv.DAerWat_Total);
    Line();
    row("Aerosol deposition to soil (dry),", dv.DAerSoil_Dry);
    row("Aerosol deposition to soil (wet),", dv.DAerSoil_Wet);
    row("Aerosol deposition to soil (total),", dv.DAerSoil_Total);
    Line();
    row("Soil to water runoff (water),", dv.DRunoff_Water);
    row("Soil to water runoff (solids),", dv.DRunoff_Solids);
    Line();
    row("Soil-air diffusion (air-phase),", dv.DSoilAir_AirPhase);
    row("Soil-air diffusion (water-phase),", dv.DSoilAir_WatPhase);
    row("Soil-air diffusion (boundary layer),", dv.DSoilAir_Boundary);
    row("Soil-air diffusion(overall),", dv.DSoilAir_Overall);
    Line();
    row("Water-sediment diffusion,", dv.DWatSed_Diff);
    Line();
    row("Water to sediment deposition,", dv.DWatSed_Depos);
    row("Sediment to water resuspension,", dv.DSedWat_Resusp);
    Line();
  }

  const SimulationState& s_;
  const QDateTime& stamp_;
  std::string out_;
};

}  // namespace

std::string ExportFileText(const SimulationState& s, const QDateTime& stamp) {
  return ExportWriter(s, stamp).Text();
}

bool SaveFile(const SimulationState& s, const QString& fileName, QString& reason) {
  const std::string text = ExportFileText(s, QDateTime::currentDateTime());
  return WriteWholeFile(fileName, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), reason);
}

}  // namespace kestrin
