#include "report/SimulationReport.h"

#include "model/Compartments.h"
#include "platform/PrinterSurface.h"
#include "platform/TextWrap.h"
#include "report/ComputedValues.h"
#include "report/StampText.h"
#include "output/NumberForms.h"
#include "output/OutputCaptions.h"

namespace kestrin {

namespace {

constexpr double kLeftMargin = 500;
constexpr double kPageTop = 1000;
constexpr int kPageLabelColumn = 116;
constexpr bool kItalic = true;

// The row captions of the compartment tables ("Air:  Bulk", "       Aerosol");
// the advection and reaction tables start their bulk rows with a blank.
constexpr RowCaptionStyle kRowCaptions{"", "  ", "       "};
constexpr RowCaptionStyle kLossRowCaptions{" ", "  ", "       "};

QString Caption(const CompartmentRow& row, const RowCaptionStyle& style) {
  return QString::fromStdString(RowCaption(row, style));
}

// The form of most numbers of the report: the display formatter, with the
// value in the precision the state holds it.
template <typename T>
QString F(const T& value) {
  return Formatted(value);
}

}  // namespace

SimulationReport::SimulationReport(PrinterSurface& printer, const SimulationState& state,
                                   bool printDate, const QDateTime& stamp)
    : p_(printer), s_(state), printDate_(printDate), stamp_(stamp) {}

bool SimulationReport::PrintSim() {
  PrintHeader();
  PrintChem();
  if (!StartPage(2)) return false;
  PrintEnvProp();
  PrintTransVel();
  if (!StartPage(3)) return false;
  PrintMassBalance();
  PrintFugacity();
  PrintPhaseProp();
  if (!StartPage(4)) return false;
  PrintAdvect();
  PrintReact();
  PrintIntermedia();
  if (!StartPage(5)) return false;
  PrintIndivProcess();
  return true;
}

// Pages 2 to 5 begin with their label at the top right, in the size and
// style that the last section left.
bool SimulationReport::StartPage(int page) {
  if (!p_.NewPage()) return false;
  p_.SetFontName(QStringLiteral("Arial"));
  p_.SetCurrentY(kPageTop);
  p_.SetCurrentX(kLeftMargin);
  p_.Tab(kPageLabelColumn);
  p_.Print(QStringLiteral("Page %1 of 5").arg(page));
  p_.EndLine();
  return true;
}

void SimulationReport::Left() { p_.SetCurrentX(kLeftMargin); }
void SimulationReport::Text(const QString& text) { p_.Print(text); }
void SimulationReport::EndLine() { p_.EndLine(); }

void SimulationReport::EmptyLines(int count) {
  for (int i = 0; i < count; ++i) p_.EndLine();
}

void SimulationReport::MainHead(const QString& head) {
  p_.SetFontSize(12);
  Left();
  Text(head);
  EndLine();
}

void SimulationReport::SubHead(const QString& head) {
  p_.SetFontSize(10);
  Left();
  p_.SetFontUnderline(true);
  Text(head);
  EndLine();
  p_.SetFontUnderline(false);
  EndLine();
}

void SimulationReport::Print(const ReportTable& table) { table.Print(p_, kLeftMargin); }

void SimulationReport::LabelledInput(const QString& label, int column, const QString& value) {
  Left();
  Text(label);
  if (column > 0) p_.Tab(column);
  const double start = p_.CurrentX();
  const double width = p_.PrintableWidth() - kLeftMargin - start;
  const TextMeasure italicWidth = [this](const QString& text) { return p_.TextWidth(text, true); };
  p_.SetFontItalic(true);
  for (const QString& line : WrapText(value, width, italicWidth)) {
    p_.SetCurrentX(start);
    Text(line);
    EndLine();
  }
  p_.SetFontItalic(false);
}

void SimulationReport::PrintHeader() {
  const auto& sim = s_.Sim;
  p_.SetFontName(QStringLiteral("Arial"));
  p_.SetFontSize(14);
  p_.SetCurrentY(kPageTop);
  Left();
  Text(QStringLiteral("Kestrin MODEL"));
  EndLine();

  p_.SetFontSize(10);
  Left();
  Text(Utf8(s_.Texts.VersionText) + ' ' + Utf8(s_.Texts.ReleaseText));
  EndLine();

  p_.SetFontItalic(true);
  Left();
  Text(QStringLiteral("Input values are in italics."));
  EndLine();
  p_.SetFontItalic(false);
  EmptyLines(1);

  LabelledInput(QStringLiteral("Simulation ID:  "), 0, Utf8(sim.SimID));
  if (printDate_) {
    ReportTable stamp;
    stamp.Row(QStringLiteral("Date:  ") + DateText(stamp_),
              {{45, QStringLiteral("Time:  ") + TimeText(stamp_)}});
    Print(stamp);
  }
  if (!sim.SimComments.empty())
    LabelledInput(QStringLiteral("Addition Description/Comments:  "), 0, Utf8(sim.SimComments));
  EmptyLines(1);

  p_.SetFontSize(12);
  LabelledInput(QStringLiteral("CHEMICAL NAME:"), 40, Utf8(sim.CurrentChemName));
  LabelledInput(QStringLiteral("ENVIRONMENT NAME:"), 40, Utf8(sim.CurrentEnvName));
  EmptyLines(1);
}

void SimulationReport::PrintChem() {
  const auto& cp = s_.ChemProp;
  const auto& pa = s_.ChemPara;
  const QString deg = Utf8(s_.Texts.DegreeSign);
  const QString cube = Utf8(s_.Texts.SuperscriptThree);

  EmptyLines(1);
  MainHead(QStringLiteral("CHEMICAL PARAMETERS"));
  EmptyLines(1);
  SubHead(QStringLiteral("Partitioning Properties"));
  ReportTable t;
  t.Row(QStringLiteral("Chemical Type "), {{39, Plain(cp.ChemType), kItalic}});
  t.EmptyLine();
  t.Row(QStringLiteral("Molar Mass"), {{39, Plain(cp.MW) + QStringLiteral(" g/mol"), kItalic}});
  t.Row(QStringLiteral("Data Temperature"),
        {{39, Plain(cp.PropertyTemp) + QStringLiteral("  ") + deg + 'C', kItalic},
         {61, Plain(pa.PropertyTemp_K) + QStringLiteral("  K")}});
  t.EmptyLine();

  if (cp.ChemType == 1) {
    t.Row(QStringLiteral("Log Kow"), {{39, TwoDecimals(cp.LogKow), kItalic}});
    t.Row(QStringLiteral("Water Solubility"), {{39, F(cp.S) + QStringLiteral("  g/m") + cube, kItalic},
                                               {61, F(pa.S_mol) + QStringLiteral("  mol/m") + cube}});
    t.Row(QStringLiteral("Vapour Pressure"), {{39, F(cp.VP) + QStringLiteral("  Pa"), kItalic}});
    // The melting point and what follows from it stand indented under the
    // vapour pressure.
    t.Row(QString(), {{10, QStringLiteral("Melting Point")},
                      {39, Plain(cp.MP) + QStringLiteral("  ") + deg + 'C', kItalic},
                      {61, Plain(pa.MP_K) + QStringLiteral("  K")}});
    t.Row(QString(), {{10, QStringLiteral("Fugacity Ratio     ")}, {39, F(pa.FugRatio)}});
    t.Row(QString(),
          {{10, QStringLiteral("Sub-cooled Liquid VP")}, {39, F(pa.SubcoolVP) + QStringLiteral("  Pa")}});
    t.Row(QStringLiteral("Henry's Law Constant"),
          {{39, F(pa.HenryConst) + QStringLiteral("  Pa.m") + cube + QStringLiteral("/mol")}});
  }
  Print(t);

  EmptyLines(2);
  SubHead(QStringLiteral("Partition Coefficients"));
  PartitionCoefficients();
  EmptyLines(2);
  SubHead(QStringLiteral("Half-lives"));
  HalfLives();
}

void SimulationReport::PartitionCoefficients() {
  const auto& cp = s_.ChemProp;
  const auto& pa = s_.ChemPara;
  const QString dash = QStringLiteral("-");
  ReportTable t;
  if (cp.ChemType == 1) {
    t.Row(QString(), {{47, QStringLiteral("Dimensionless")}, {67, QStringLiteral("L/kg")}});
    t.Row(QStringLiteral("Log Octanol-Water (logKow)"), {{47, TwoDecimals(cp.LogKow), kItalic}, {67, dash}});
    t.Row(QStringLiteral("Octanol-Water (Kow)"), {{47, F(pa.Kow)}, {67, dash}});
    t.Row(QStringLiteral("Organic Carbon-Water (Koc)"), {{47, dash}, {67, F(pa.Koc)}});
    t.Row(QStringLiteral("Air-Water (Kaw)"), {{47, F(cp.Kaw)}, {67, dash}});
    t.Row(QStringLiteral("Soil Solids-Water"), {{47, F(pa.Ksoil_wat_dimless)}, {67, F(cp.Ksoil_wat)}});
    t.Row(QStringLiteral("Sediment Solids-Water"), {{47, F(pa.Ksed_wat_dimless)}, {67, F(cp.Ksed_wat)}});
    t.Row(QStringLiteral("Suspended Particles-Water"),
          {{47, F(pa.Kpart_wat_dimless)}, {67, F(cp.Kpart_wat)}});
    t.Row(QStringLiteral("Fish-Water (Kfw)"), {{47, F(pa.KFish_wat_T1)}, {67, F(cp.BCF_Fish)}});
    t.Row(QStringLiteral("Aerosol-Air (Kqa)"), {{47, F(cp.Kaer_air)}, {67, dash}});
  } else if (cp.ChemType == 2) {
    t.Row(QString(), {{47, QStringLiteral("Dimensionless")}, {67, QStringLiteral("L/kg")}});
    t.Row(QStringLiteral("Air-Water (Kaw)"), {{47, F(cp.Kaw), kItalic}, {67, dash}});
    t.Row(QStringLiteral("Soil Solids-Water"),
          {{47, F(pa.Ksoil_wat_dimless)}, {67, F(cp.Ksoil_wat), kItalic}});
    t.Row(QStringLiteral("Sediment Solids-Water"),
          {{47, F(pa.Ksed_wat_dimless)}, {67, F(cp.Ksed_wat), kItalic}});
    t.Row(QStringLiteral("Suspended Particles-Water"),
          {{47, F(pa.Kpart_wat_dimless)}, {67, F(cp.Kpart_wat), kItalic}});
    t.Row(QStringLiteral("Fish-Water (Kfw)"), {{47, F(pa.KFish_wat_dimless)}, {67, F(cp.BCF_Fish), kItalic}});
    t.Row(QStringLiteral("Aerosol-Water (Kqw)"), {{47, F(cp.Kaer_wat), kItalic}, {67, dash}});
  } else {
    t.Row(QString(), {{37, QStringLiteral("Dimensionless")}});
    t.Row(QStringLiteral("Water-Air"), {{37, F(cp.KWat_air), kItalic}});
    t.Row(QStringLiteral("Soil Solids-Air"), {{37, F(cp.Ksoil_air), kItalic}});
    t.Row(QStringLiteral("Sediment Solids-Air"), {{37, F(cp.Ksed_air), kItalic}});
    t.Row(QStringLiteral("Suspended Particles-Air"), {{37, F(cp.Kpart_air), kItalic}});
    t.Row(QStringLiteral("Fish-Air"), {{37, F(cp.KFish_air), kItalic}});
    t.Row(QStringLiteral("Aerosol-Air (Kqa)"), {{37, F(cp.Kaer_air), kItalic}});
  }
  Print(t);
}

void SimulationReport::HalfLives() {
  ReportTable t;
  t.Row(QString(), {{39, QStringLiteral("h")}, {60, QStringLiteral("d")}});
  for (int m = Medium::Air; m <= Medium::Aerosol; ++m)
    // The report calls the soil and sediment media "Bulk Soil" and "Bulk Sediment".
    t.Row((m == Medium::Soil || m == Medium::Sediment ? QStringLiteral("Bulk ") : QString()) +
              QString::fromLatin1(kMediumNames[m]),
          {{39, F(s_.ChemProp.HL[m]), kItalic}, {60, F(s_.ChemPara.HL_d[m])}});
  Print(t);
}

void SimulationReport::PrintEnvProp() {
  const auto& ep = s_.EnvProp;
  const auto& ea = s_.EnvPara;
  const QString dash = QStringLiteral("-");
  const QString cube = Utf8(s_.Texts.SuperscriptThree);

  EmptyLines(1);
  MainHead(QStringLiteral("ENVIRONMENTAL PARAMETERS"));
  EmptyLines(1);
  SubHead(QStringLiteral("Dimensions and Densities"));
  ReportTable dimensions;
  dimensions.Row(QString(), {{30, QStringLiteral("Area")},
                             {43, QStringLiteral("Depth")},
                             {56, QStringLiteral("Volume")},
                             {69, QStringLiteral("Volume")},
                             {84, QStringLiteral("Density")}});
  dimensions.Row(QString(), {{30, QStringLiteral("m") + Utf8(s_.Texts.SuperscriptTwo)},
                             {43, QStringLiteral("m")},
                             {56, QStringLiteral("Fraction")},
                             {69, QStringLiteral("m") + cube},
                             {84, QStringLiteral("kg/m") + cube}});
  dimensions.EmptyLine();

  // Air and water areas are typed, soil and sediment areas derived from them.
  const auto bulk = [&](const QString& label, int c) {
    const bool typedArea = c <= Compartment::Water;
    dimensions.Row(label, {{30, F(ep.Area[c]), typedArea},
                                                {43, F(ep.Depth[c]), kItalic},
                                                {56, dash},
                                                {69, F(ea.Volume[c])},
                                                {84, F(ea.BulkDensity[c])}});
  };
  const auto phase = [&](const QString& label, int c, int p, bool typedDensity) {
    dimensions.Row(label, {{30, dash},
                                                {43, dash},
                                                {56, F(VolumeFraction(s_, c, p)), kItalic},
                                                {69, F(ea.PhaseVolume[c][p])},
                                                {84, F(ep.Density[c][p]), typedDensity}});
  };
  const auto phaseWithoutFraction = [&](const QString& label, int c, int p) {
    dimensions.Row(
        label,
        {{30, dash}, {43, dash}, {56, dash}, {69, F(ea.PhaseVolume[c][p])}, {84, F(ep.Density[c][p])}});
  };
  for (const CompartmentRow& row : kCompartmentRows) {
    const QString label = Caption(row, kRowCaptions);
    if (row.IsBulk())
      bulk(label, row.compartment);
    else if (row.enteredFraction)
      phase(label, row.compartment, row.phase, row.enteredDensity);
    else
      phaseWithoutFraction(label, row.compartment, row.phase);
  }
  Print(dimensions);
  EmptyLines(1);

  SubHead(QStringLiteral("Organic Carbon and Advection"));
  ReportTable advection;
  advection.Row(QStringLiteral("Organic Carbon Mass Fractions  g/g"),
                {{56, QStringLiteral("Advection Residence Times")}});
  advection.Row(QStringLiteral("Soil Solids"),
                {{27, F(ep.OrgCarb[3]), kItalic}, {69, QStringLiteral("h")}, {84, QStringLiteral("d")}});
  advection.Row(QStringLiteral("Sediment Solids"), {{27, F(ep.OrgCarb[4]), kItalic},
                                                    {56, QStringLiteral("Air")},
                                                    {69, F(ep.AdvResTime[1]), kItalic},
                                                    {84, F(ea.AdvResTime_d[1])}});
  advection.Row(QStringLiteral("Susp. Particles"), {{27, F(ep.OrgCarb[5]), kItalic},
                                                    {56, QStringLiteral("Water")},
                                                    {69, F(ep.AdvResTime[2]), kItalic},
                                                    {84, F(ea.AdvResTime_d[2])}});
  advection.TabRow({{56, QStringLiteral("Soil")}, {69, dash}, {84, dash}});
  advection.Row(QStringLiteral("Fish Lipid"), {{27, F(ep.Lipid), kItalic},
                                               {ReportTable::kFollows, QStringLiteral("  g/g")},
                                               {56, QStringLiteral("Sediment")},
                                               {69, F(ep.AdvResTime[4]), kItalic},
                                               {84, F(ea.AdvResTime_d[4])}});
  Print(advection);
  EmptyLines(1);
}

void SimulationReport::PrintTransVel() {
  EmptyLines(1);
  SubHead(QStringLiteral("Transport Velocities"));
  ReportTable t;
  t.Row(QString(), {{42, QStringLiteral(" m/h")}, {61, QStringLiteral(" m/y")}});
  for (int i = 1; i <= 12; ++i)
    t.Row(QString::fromLatin1(kTransportVelocityNames[i]),
          {{42, F(s_.EnvProp.TransVel[i]), kItalic}, {61, F(s_.EnvPara.TransVel_my[i])}});
  t.EmptyLine();
  t.Row(QStringLiteral("Scavenging ratio (unitless)"), {{42, F(s_.EnvProp.Scavenging), kItalic}});
  Print(t);
  EmptyLines(1);
}

void SimulationReport::PrintMassBalance() {
  const auto& em = s_.Emis;
  const auto& fa = s_.FugConcAmount;
  const auto& lr = s_.LossRate;
  const auto& rt = s_.ResTime;
  const QString cube = Utf8(s_.Texts.SuperscriptThree);

  EmptyLines(1);
  MainHead(QStringLiteral("RESULTS"));
  EmptyLines(2);
  SubHead(QStringLiteral("Mass Balance"));
  p_.SetFontSize(10);
  ReportTable input;
  input.Row(QStringLiteral("Emission Rate"), {});
  input.Row(QString(), {{27, QStringLiteral(" kg/h")}, {41, QStringLiteral(" mol/h")}});
  input.Row(QStringLiteral("     Air"), {{27, F(em.EmisRate[1]), kItalic},
                                         {41, F(em.EmisRate_mol[1])},
                                         {59, QStringLiteral("Inflow Concentration of Chemical")}});
  input.Row(QStringLiteral("     Water"), {{27, F(em.EmisRate[2]), kItalic},
                                           {41, F(em.EmisRate_mol[2])},
                                           {96, QStringLiteral("kg/m") + cube},
                                           {108, QStringLiteral("mol/m") + cube}});
  input.Row(QStringLiteral("     Soil"), {{27, F(em.EmisRate[3]), kItalic},
                                          {41, F(em.EmisRate_mol[3])},
                                          {59, QStringLiteral("   Air")},
                                          {76, F(em.AdvConc[1]), kItalic},
                                          {87, QStringLiteral(" ng/m") + cube, kItalic},
                                          {96, F(em.AdvConc_kg[1])},
                                          {108, F(em.AdvConc_mol[1])}});
  input.Row(QStringLiteral("     Sediment"), {{27, F(em.EmisRate[4]), kItalic},
                                              {41, F(em.EmisRate_mol[4])},
                                              {59, QStringLiteral("   Water")},
                                              {76, F(em.AdvConc[2]), kItalic},
                                              {87, QStringLiteral(" ng/L"), kItalic},
                                              {96, F(em.AdvConc_kg[2])},
                                              {108, F(em.AdvConc_mol[2])}});
  input.Row(QStringLiteral("Inflow Rate"), {});
  input.Row(QStringLiteral("     Air"), {{27, F(em.InflowRate_kg[1])}, {41, F(em.InflowRate_mol[1])}});
  input.Row(QStringLiteral("     Water"), {{27, F(em.InflowRate_kg[2])},
                                           {41, F(em.InflowRate_mol[2])},
                                           {69, QStringLiteral("Total Amount of Chemical in System ")}});
  input.Row(QStringLiteral("Total"), {{27, F(em.TotInput_kg)},
                                      {41, F(em.TotInput_mol)},
                                      {79, F(fa.TotAmount_kg)},
                                      {92, QStringLiteral("kg")}});
  input.Row(QString(), {{79, F(fa.TotAmount_mol)}, {92, QStringLiteral(" mol")}});
  Print(input);
  EmptyLines(1);
  ReportTable losses;
  losses.Row(QString(), {{26, QStringLiteral("Loss Rate")}, {54, QStringLiteral("Residence Time")}});
  losses.Row(QString(), {{25, QStringLiteral("kg/h")},
                         {37, QStringLiteral("mol/h")},
                         {54, QStringLiteral("  h")},
                         {68, QStringLiteral("  d")}});
  losses.Row(
      QStringLiteral("Advection"),
      {{25, F(lr.TotAdv_kg)}, {37, F(lr.TotAdv_mol)}, {53, F(rt.ResTimeAdv_h)}, {65, F(rt.ResTimeAdv_d)}});
  losses.Row(QStringLiteral("Reaction"), {{25, F(lr.TotReact_kg)},
                                          {37, F(lr.TotReact_mol)},
                                          {53, F(rt.ResTimeReact_h)},
                                          {65, F(rt.ResTimeReact_d)}});
  losses.Row(QStringLiteral("Overall"), {{25, F(lr.TotLoss_kg)},
                                         {37, F(lr.TotLoss_mol)},
                                         {53, F(rt.ResTimeOverall_h)},
                                         {65, F(rt.ResTimeOverall_d)}});
  Print(losses);
  EmptyLines(1);
}

void SimulationReport::PrintFugacity() {
  const bool aquivalence = ShowsAquivalence(s_);
  const QString cube = Utf8(s_.Texts.SuperscriptThree);
  const QString name = aquivalence ? QStringLiteral("Aquivalence") : QStringLiteral("Fugacity");

  EmptyLines(1);
  SubHead(name);
  ReportTable t;
  t.Row(QString(), {{25, name}, {41, QStringLiteral(" VZ")}});
  t.Row(QString(), {{25, aquivalence ? QStringLiteral("mol/m") + cube : QStringLiteral("   Pa")},
                    {41, aquivalence ? QStringLiteral("m") + cube : QStringLiteral("mol/Pa")}});
  for (int c = Compartment::Air; c <= Compartment::Sediment; ++c)
    t.Row(QString::fromLatin1(kCompartmentNames[c]),
          {{25, F(s_.FugConcAmount.Fug[c])}, {41, F(s_.ZValue.VZ[c])}});
  Print(t);
  EmptyLines(1);
}

void SimulationReport::PrintPhaseProp() {
  const auto& fa = s_.FugConcAmount;
  const auto& z = s_.ZValue;
  const QString cube = Utf8(s_.Texts.SuperscriptThree);

  EmptyLines(1);
  SubHead(QStringLiteral("Phase Properties"));
  ReportTable t;
  t.Row(QString(), {{32, QStringLiteral("Z Value")},
                    {46, QStringLiteral("Amount")},
                    {60, QStringLiteral("Amount")},
                    {74, QStringLiteral("Amount")},
                    {88, QStringLiteral("Conc.")},
                    {102, QStringLiteral("Conc.")},
                    {114, QStringLiteral("Conc.")}});
  t.TabRow({{32, ShowsAquivalence(s_) ? QStringLiteral("dim'less")
                                      : QStringLiteral("mol/m") + cube + QStringLiteral(".Pa")},
            {46, QStringLiteral("  mol")},
            {60, QStringLiteral("  kg")},
            {74, QStringLiteral("   %")},
            {88, QStringLiteral("mol/m") + cube},
            {102, QStringLiteral("g/m") + cube},
            {114, Utf8(s_.Texts.MicroSign) + QStringLiteral("g/g")}});

  const auto bulk = [&](const QString& label, int c) {
    t.Row(label, {{32, F(z.Zbulk[c])},
                                       {46, F(fa.Amount_mol[c])},
                                       {60, F(fa.Amount_kg[c])},
                                       {74, F(fa.Amount_pct[c])},
                                       {88, F(fa.Conc_mol[c])},
                                       {102, F(fa.Conc_g[c])},
                                       {114, F(fa.Conc_ug[c])}});
  };
  const auto phase = [&](const QString& label, int c, int p) {
    t.Row(label, {{32, F(z.Zphase[c][p])},
                                       {46, F(fa.AmountPhase_mol[c][p])},
                                       {60, F(fa.AmountPhase_kg[c][p])},
                                       {74, F(fa.AmountPhase_pct[c][p])},
                                       {88, F(fa.ConcPhase_mol[c][p])},
                                       {102, F(fa.ConcPhase_g[c][p])},
                                       {114, F(fa.ConcPhase_ug[c][p])}});
  };
  for (const CompartmentRow& row : kCompartmentRows) {
    if (row.IsBulk())
      bulk(Caption(row, kRowCaptions), row.compartment);
    else
      phase(Caption(row, kRowCaptions), row.compartment, row.phase);
  }
  Print(t);
  EmptyLines(1);
}

void SimulationReport::ReportSectionStart(const QString& subHead) {
  EmptyLines(1);
  SubHead(subHead);
}

QString SimulationReport::DValueUnit() const {
  return ShowsAquivalence(s_) ? QStringLiteral("m") + Utf8(s_.Texts.SuperscriptThree) + QStringLiteral("/h")
                              : QStringLiteral("mol/Pa.h");
}

ReportTable SimulationReport::AdvectionTable() const {
  const auto& ep = s_.EnvProp;
  const auto& ea = s_.EnvPara;
  const auto& dv = s_.DValue;
  const auto& lr = s_.LossRate;
  const QString dash = QStringLiteral("-");

  ReportTable t;
  t.TabRow({{28, QStringLiteral("Residence Time")},
            {52, QStringLiteral("Flow Rate")},
            {64, QStringLiteral("D Value")},
            {77, QStringLiteral("Removal Rate")},
            {102, QStringLiteral("% of Total")}});
  t.TabRow({{28, QStringLiteral("h")},
            {40, QStringLiteral("d")},
            {52, QStringLiteral("m") + Utf8(s_.Texts.SuperscriptThree) + QStringLiteral("/h")},
            {64, DValueUnit()},
            {77, QStringLiteral(" kg/h")},
            {89, QStringLiteral(" mol/h")},
            {102, QStringLiteral("Losses")}});

  const auto bulk = [&](const QString& label, int c) {
    t.Row(label, {{28, F(ep.AdvResTime[c]), kItalic},
                                       {40, F(ea.AdvResTime_d[c])},
                                       {52, F(ea.AdvFlowBulk[c])},
                                       {64, F(dv.DAdvBulk[c])},
                                       {77, F(lr.AdvRateBulk_kg[c])},
                                       {89, F(lr.AdvRateBulk_mol[c])},
                                       {102, F(lr.AdvPctBulk[c])}});
  };
  const auto medium = [&](const QString& label, int k) {
    t.Row(label, {{28, dash},
                                       {40, dash},
                                       {52, F(ea.AdvFlow[k])},
                                       {64, F(dv.DAdv[k])},
                                       {77, F(lr.AdvRate_kg[k])},
                                       {89, F(lr.AdvRate_mol[k])},
                                       {102, F(lr.AdvPct[k])}});
  };
  for (const CompartmentRow& row : kCompartmentRows) {
    if (!IsLossRow(row)) continue;
    const QString label = Caption(row, kLossRowCaptions);
    if (row.compartment == Compartment::Soil)  // soil has no advection
      t.Row(label, {{28, dash}, {40, dash}, {52, dash}, {64, dash}, {77, dash}, {89, dash}, {102, dash}});
    else if (row.IsBulk())
      bulk(label, row.compartment);
    else
      medium(label, row.medium);
  }
  t.Row(QStringLiteral(" TOTAL"),
        {{77, F(lr.TotAdv_kg)}, {89, F(lr.TotAdv_mol)}, {102, F(ShareOfLoss(s_, lr.TotAdv_kg))}});
  return t;
}

ReportTable SimulationReport::ReactionTable() const {
  const auto& cp = s_.ChemProp;
  const auto& pa = s_.ChemPara;
  const auto& dv = s_.DValue;
  const auto& lr = s_.LossRate;
  const QString dash = QStringLiteral("-");

  ReportTable t;
  t.TabRow({{28, QStringLiteral("Half-life")},
            {40, QStringLiteral("Half-life")},
            {52, QStringLiteral("Rate Const.")},
            {64, QStringLiteral("D Value")},
            {77, QStringLiteral("Removal Rate")},
            {102, QStringLiteral("% of Total")}});
  t.TabRow({{28, QStringLiteral("h")},
            {40, QStringLiteral("d")},
            {52, QStringLiteral("  1/h")},
            {64, DValueUnit()},
            {77, QStringLiteral(" kg/h")},
            {89, QStringLiteral(" mol/h")},
            {102, QStringLiteral("Losses")}});

  const auto airOrWaterBulk = [&](const QString& label, int c) {
    t.Row(label, {{28, dash},
                                       {40, dash},
                                       {52, dash},
                                       {64, F(dv.DReactBulk[c])},
                                       {77, F(lr.ReactRateBulk_kg[c])},
                                       {89, F(lr.ReactRateBulk_mol[c])},
                                       {102, F(lr.ReactPctBulk[c])}});
  };
  const auto medium = [&](const QString& label, int k) {
    t.Row(label, {{28, F(cp.HL[k]), kItalic},
                                       {40, F(pa.HL_d[k])},
                                       {52, F(dv.RateConst[k])},
                                       {64, F(dv.DReact[k])},
                                       {77, F(lr.ReactRate_kg[k])},
                                       {89, F(lr.ReactRate_mol[k])},
                                       {102, F(lr.ReactPct[k])}});
  };
  // Soil and sediment have no phase rows here: their bulk rows carry the
  // half-lives and rate constants of their media.
  const auto soilOrSedimentBulk = [&](const QString& label, int c, int k) {
    t.Row(label, {{28, F(cp.HL[k]), kItalic},
                                       {40, F(pa.HL_d[k])},
                                       {52, F(dv.RateConst[k])},
                                       {64, F(dv.DReactBulk[c])},
                                       {77, F(lr.ReactRateBulk_kg[c])},
                                       {89, F(lr.ReactRateBulk_mol[c])},
                                       {102, F(lr.ReactPctBulk[c])}});
  };
  for (const CompartmentRow& row : kCompartmentRows) {
    if (!IsLossRow(row)) continue;
    const QString label = Caption(row, kLossRowCaptions);
    if (!row.IsBulk())
      medium(label, row.medium);
    else if (row.medium != 0)
      soilOrSedimentBulk(label, row.compartment, row.medium);
    else
      airOrWaterBulk(label, row.compartment);
  }
  t.Row(QStringLiteral(" TOTAL"),
        {{77, F(lr.TotReact_kg)}, {89, F(lr.TotReact_mol)}, {102, F(ShareOfLoss(s_, lr.TotReact_kg))}});
  return t;
}

// The advection and reaction tables stand one under the other on page 4
// with the same columns, placed together so that their columns align.
void SimulationReport::PrintAdvect() {
  ReportSectionStart(QStringLiteral("Advection"));
  const ReportTable advection = AdvectionTable();
  const ReportTable reaction = ReactionTable();
  advection.Print(p_, kLeftMargin, ReportTable::Place(p_, kLeftMargin, {&advection, &reaction}));
  EmptyLines(1);
}

void SimulationReport::PrintReact() {
  ReportSectionStart(QStringLiteral("Reaction"));
  const ReportTable advection = AdvectionTable();
  const ReportTable reaction = ReactionTable();
  reaction.Print(p_, kLeftMargin, ReportTable::Place(p_, kLeftMargin, {&advection, &reaction}));
  EmptyLines(1);
}

void SimulationReport::PrintIntermedia() {
  const auto& im = s_.Intermedia;
  const QString cube = Utf8(s_.Texts.SuperscriptThree);

  ReportSectionStart(QStringLiteral("Intermedia Transport"));
  ReportTable t;
  t.TabRow({{32, QStringLiteral("Half Time")},
            {46, QStringLiteral("Half Time")},
            {60, QStringLiteral("Equiv. Flow")},
            {74, QStringLiteral("D Value")},
            {88, QStringLiteral("Rate of Transport")}});
  t.TabRow({{32, QStringLiteral(" h")},
            {46, QStringLiteral("  d")},
            {60, QStringLiteral("  m") + cube + QStringLiteral("/h")},
            {74, ShowsAquivalence(s_) ? QStringLiteral("  m") + cube + QStringLiteral("/h")
                                      : QStringLiteral("mol/Pa.h")},
            {88, QStringLiteral("kg/h")},
            {102, QStringLiteral("mol/h")}});

  for (int n = 1; n <= 7; ++n) {
    const auto& [i, j, caption] = kTransferPairs[n - 1];
    t.Row(QString::fromLatin1(caption), {{32, F(im.HTInter_h[i][j])},
                                       {46, F(im.HTInter_d[n])},
                                       {60, F(im.EquivFlow[i][j])},
                                       {74, F(im.DInter[i][j])},
                                       {88, F(im.TransRate_kg[i][j])},
                                       {102, F(im.TransRate_mol[i][j])}});
  }
  Print(t);
  EmptyLines(1);
}

void SimulationReport::PrintIndivProcess() {
  const auto& dv = s_.DValue;
  ReportSectionStart(QStringLiteral("Process D Values"));
  const QString unit = ShowsAquivalence(s_)
                           ? QStringLiteral("  m") + Utf8(s_.Texts.SuperscriptThree) + QStringLiteral("/h")
                           : QStringLiteral("mol/Pa.h");
  ReportTable t;
  t.TabRow({{50, unit}});

  struct Process {
    const char* Label;
    float Value;
    bool EndsGroup = false;
  };
  const Process processes[] = {
      {"Air-water diffusion (air-side)", dv.DAirWat_AirSide},
      {"Air-water diffusion (water-side)", dv.DAirWat_WatSide},
      {"Air-water diffusion (overall)", dv.DAirWat_Overall, true},
      {"Rain dissolution to water", dv.DRainWat},
      {"Rain dissolution to soil", dv.DRainSoil, true},
      {"Aerosol deposition to water (dry)", dv.DAerWat_Dry},
      {"Aerosol deposition to water (wet)", dv.DAerWat_Wet},
      {"Aerosol deposition to water (total)", dv.DAerWat_Total, true},
      {"Aerosol deposition to soil (dry)", dv.DAerSoil_Dry},
      {"Aerosol deposition to soil (wet)", dv.DAerSoil_Wet},
      {"Aerosol deposition to soil (total)", dv.DAerSoil_Total, true},
      {"Soil to water runoff (water)", dv.DRunoff_Water},
      {"Soil to water runoff (solids)", dv.DRunoff_Solids, true},
      {"Soil-air diffusion (air-phase)", dv.DSoilAir_AirPhase},
      {"Soil-air diffusion (water-phase)", dv.DSoilAir_WatPhase},
      {"Soil-air diffusion (boundary layer)", dv.DSoilAir_Boundary},
      {"Soil-air diffusion(overall)", dv.DSoilAir_Overall, true},
      {"Water-sediment diffusion", dv.DWatSed_Diff, true},
      {"Water to sediment deposition", dv.DWatSed_Depos},
      {"Sediment to water resuspension", dv.DSedWat_Resusp, true}};
  for (const Process& process : processes) {
    t.Row(QString::fromLatin1(process.Label), {{50, F(process.Value)}});
    if (process.EndsGroup) t.EmptyLine();
  }
  Print(t);
}

}  // namespace kestrin
