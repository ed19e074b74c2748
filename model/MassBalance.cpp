/*
 * Solves a steady-state fugacity balance of one chemical over air, water, soil and sediment.
 * RunModel turns the chemical's properties into Z values (capacities), combines them with volumes,
 * flows and velocities into D values (rates per unit of fugacity), solves for one fugacity per
 * compartment, and derives amounts, loss rates and residence times from it. The steps share
 * nothing but the SimulationState, and each reads fields that earlier ones stored, so their order
 * is fixed. ConvertUnits and ComputeDiagramValues then fill separate display fields, and
 * HasNonFiniteResults scans the state for infinities and NaNs.
 */
#include "model/MassBalance.h"

#include <cmath>

#include "model/Compartments.h"
#include "model/NumberText.h"
#include "model/StateFields.h"

namespace kestrin::model {

namespace {

// Each formula is evaluated in long double and narrowed when stored (Store);
// a later formula reads the stored value. L() starts an expression in long
// double so that every following operation stays there; constants such as
// kLn2 or kGasConstant are the double literals that the formulas name.
using LD = long double;
// With overloads for float and double only, an int argument would be ambiguous. The int constants
// below therefore appear as later operands, after L() has already widened the expression.
constexpr LD L(float x) { return x; }
constexpr LD L(double x) { return x; }
void Store(float& target, LD value) { kestrin::StoreNarrowed(target, value); }
void Store(double& target, LD value) { kestrin::StoreNarrowed(target, value); }
// Gives the value a float field would hold without storing it, for tests that must see the same
// width as a stored term.
float F(LD x) { return kestrin::NarrowToFloat(x); }

using C = kestrin::Compartment;
using P = kestrin::Phase;
using M = kestrin::Medium;
using V = kestrin::Velocity;
using kestrin::kCompartmentOfMedium;
using kestrin::kCompartmentRows;
using kestrin::kTransferPairs;

// The constants of the formulas, with the literal types the formulas use.
constexpr double kZeroCelsius_K = 273.15;
constexpr double kGasConstant = 8.314;  // Pa m3/(mol K)
constexpr double kAirMolarMassTimesPressure =
    2938.425;  // 29 g/mol x 101325 Pa / 1000 (g Pa/mol as kg Pa/mol)
constexpr double kKocPerKow = 0.41;
constexpr double kFugacityRatioSlope = 6.79;  // entropy of fusion / R
constexpr int kAerosolSorption = 6000000;     // Kqa = 6E6 / sub-cooled VP
// Rounded to three digits, about 0.02 percent below the exact ln 2. Rate constants and intermedia
// half-times both use it, so the two stay consistent with each other.
constexpr double kLn2 = 0.693;
constexpr int kGramsPerKilogram = 1000;
constexpr int kLitresPerCubicMetre = 1000;
// A concentration in g/m3 divided by a density in kg/m3 is in g/kg, and 1 g/kg is 1000 ug/g.
constexpr int kMicrogramsPerGramPerGramPerKilogram = 1000;
constexpr int kHoursPerDay = 24;
constexpr int kHoursPerYear = 8760;
constexpr int kPercent = 100;
// Added to a total loss so that a residence time without loss stays finite.
constexpr double kNoLoss = 1E-11;
constexpr double kGramsPerNanogram = 1e-9;
constexpr double kKilogramsPerNanogram = 1e-12;
constexpr double kNanogramsPerGram = 1e9;
// ng/L as g/m3, and g/m3 as ng/L.
constexpr double kGramsPerCubicMetrePerNanogramPerLitre = 1e-6;
constexpr double kNanogramsPerLitrePerGramPerCubicMetre = 1e6;
constexpr double kKilogramsPerCubicMetrePerNanogramPerLitre = 1e-9;
constexpr double kMicropascalsPerPascal = 1e6;

// The flow leaving a compartment is its own fugacity times the D value of that direction, so the
// opposite direction needs its own call. The kg line reads the mol rate just stored and must stay
// second.
void StoreTransferRate(SimulationState& s, int from, int to) {
  auto& im = s.Intermedia;
  Store(im.TransRate_mol[from][to], L(s.FugConcAmount.Fug[from]) * im.DInter[from][to]);
  Store(im.TransRate_kg[from][to], L(s.ChemProp.MW) * im.TransRate_mol[from][to] / kGramsPerKilogram);
}

}  // namespace

void ComputeAirDensity(SimulationState& s) {
  Store(s.ChemPara.PropertyTemp_K, L(s.ChemProp.PropertyTemp) + kZeroCelsius_K);
  Store(s.EnvProp.Density[C::Air][P::Air],
        L(kAirMolarMassTimesPressure) / kGasConstant / s.ChemPara.PropertyTemp_K);
}

// Volumes come before the bulk values because they fill in the remaining volume fractions and the
// soil and sediment areas. Flows need the phase volumes, inputs need the bulk flows, and the
// reaction step needs the transfer D values for its equivalent flows. A type other than 1, 2 or 3
// leaves the Z values as they stand in the state.
void RunModel(SimulationState& s) {
  if (s.ChemProp.ChemType == 1.0f) {
    ComputeZValuesType1(s);
  } else if (s.ChemProp.ChemType == 2.0f) {
    ComputeZValuesType2(s);
  } else if (s.ChemProp.ChemType == 3.0f) {
    ComputeZValuesType3(s);
  }
  ComputeVolumes(s);
  ComputeBulkZValues(s);
  ComputeBulkDensities(s);
  ComputeAdvectiveFlows(s);
  ComputeInputs(s);
  ComputeTransferDValues(s);
  ComputeReactionAndAdvectionDValues(s);
  // Sediment takes its area from water, so a water area of 0 removes both compartments and the
  // balance reduces to air and soil.
  if (s.EnvProp.Area[C::Water] != 0) {
    SolveFourCompartments(s);
  } else {
    SolveWithoutWater(s);
  }
  ComputeAmounts(s);
  ComputeLossRates(s);
  ComputeResidenceTimes(s);
}

// Derives the Z values from solubility, vapour pressure, log Kow and melting point. The
// environment must already be accepted, since densities, organic carbon fractions and the lipid
// content enter the sorbed phases.
void ComputeZValuesType1(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;
  const auto& Dn = s.EnvProp.Density;
  const auto& oc = s.EnvProp.OrgCarb;
  const float T = p.PropertyTemp_K;

  // Solubility per mole is needed first: vapour pressure over this value is the Henry constant,
  // whose reciprocal becomes the Z value of water.
  Store(p.S_mol, L(c.S) / c.MW);
  Store(p.HenryConst, L(c.VP) / p.S_mol);
  // The power is taken in double, not long double. A LogKow of 3 gives a Kow of 1000 and, on the
  // next line, a Koc of 410.
  Store(p.Kow, std::pow(10.0, static_cast<double>(c.LogKow)));
  Store(p.Koc, L(kKocPerKow) * p.Kow);
  Store(p.KFish_wat_T1, L(s.EnvProp.Lipid) * p.Kow);
  Store(p.MP_K, L(c.MP) + kZeroCelsius_K);
  // Above its melting point the chemical is a liquid and the ratio is 1. For a solid melting at
  // 125 °C with data at 25 °C, exp(6.79 x (1 - 398.15 / 298.15)) is about 0.103, which makes the
  // sub-cooled vapour pressure nearly ten times the solid's.
  Store(p.FugRatio, p.MP_K > T ? std::exp(L(kFugacityRatioSlope) * (1 - L(p.MP_K) / T)) : 1);
  Store(p.SubcoolVP, L(c.VP) / p.FugRatio);
  Store(Z[C::Air][P::Air], 1 / L(kGasConstant) / T);
  // Sorption to aerosol follows the sub-cooled liquid's vapour pressure, so FugRatio and SubcoolVP
  // have to be stored before this line.
  Store(Z[C::Air][P::Solids], L(Z[C::Air][P::Air]) * kAerosolSorption / p.SubcoolVP);
  Store(Z[C::Water][P::Water], 1 / L(p.HenryConst));
  // Koc is in L/kg, so density times Koc needs the division by 1000 L/m3 to become a plain ratio
  // to water. With a density of 2400 kg/m3, an organic carbon fraction of 0.02 and a Koc of 410,
  // the solids hold 19.68 times what water does. Soil and sediment solids follow the same rule
  // with their own density and carbon.
  Store(Z[C::Water][P::Solids],
        L(Dn[C::Water][P::Solids]) * Z[C::Water][P::Water] * oc[M::Particles] * p.Koc / kLitresPerCubicMetre);
  Store(Z[C::Water][P::Fish], L(p.KFish_wat_T1) * Z[C::Water][P::Water]);
  // Air and water have the same capacity wherever they occur, so pore air and pore water copy the
  // values of the main compartments.
  Z[C::Soil][P::Air] = Z[C::Air][P::Air];
  Z[C::Soil][P::Water] = Z[C::Water][P::Water];
  Store(Z[C::Soil][P::Solids],
        L(Dn[C::Soil][P::Solids]) * Z[C::Water][P::Water] * oc[M::Soil] * p.Koc / kLitresPerCubicMetre);
  Z[C::Sediment][P::Water] = Z[C::Water][P::Water];
  Store(Z[C::Sediment][P::Solids], L(Dn[C::Sediment][P::Solids]) * Z[C::Water][P::Water] * oc[M::Sediment] *
                                       p.Koc / kLitresPerCubicMetre);
  // From here on the coefficients are results for display. Kaw, Kaer_air, Ksoil_wat and the others
  // in ChemProp are inputs of a type 2 or type 3 chemical, and a type 1 run overwrites them with
  // derived values.
  Store(c.Kaw, L(Z[C::Air][P::Air]) / Z[C::Water][P::Water]);
  Store(p.Ksoil_wat_dimless, L(Z[C::Soil][P::Solids]) / Z[C::Water][P::Water]);
  Store(p.Ksed_wat_dimless, L(Z[C::Sediment][P::Solids]) / Z[C::Water][P::Water]);
  Store(p.Kpart_wat_dimless, L(Z[C::Water][P::Solids]) / Z[C::Water][P::Water]);
  Store(p.KFish_wat_dimless, L(Z[C::Water][P::Fish]) / Z[C::Water][P::Water]);
  Store(c.Kaer_air, L(Z[C::Air][P::Solids]) / Z[C::Air][P::Air]);
  // Undoes the density factor of the solids' Z value and returns to L/kg: a ratio of 19.68 at 2400
  // kg/m3 is 8.2 L/kg, which is the carbon fraction 0.02 times Koc 410.
  Store(c.Ksoil_wat, L(p.Ksoil_wat_dimless) * kLitresPerCubicMetre / Dn[C::Soil][P::Solids]);
  Store(c.Ksed_wat, L(p.Ksed_wat_dimless) * kLitresPerCubicMetre / Dn[C::Sediment][P::Solids]);
  Store(c.Kpart_wat, L(p.Kpart_wat_dimless) * kLitresPerCubicMetre / Dn[C::Water][P::Solids]);
  Store(c.BCF_Fish, L(p.KFish_wat_T1) * kLitresPerCubicMetre / Dn[C::Water][P::Fish]);
}

namespace {

// A type-2 or type-3 run does not derive the type-1 properties; they are
// cleared so that no value of an earlier run is shown as if it were this one's.
void ClearTypeOneProperties(kestrin::ChemParaData& p) {
  p.MP_K = p.FugRatio = p.SubcoolVP = p.S_mol = p.HenryConst = 0;
  p.Kow = p.Koc = p.KFish_wat_T1 = 0;
}

}  // namespace

// Builds the Z values from partition coefficients against water, so neither vapour pressure nor
// temperature is read. Because water gets a Z of 1, the Fug fields of such a run hold an
// equivalent water concentration in mol/m3 and not a pressure, while the solver and all later
// steps work unchanged.
void ComputeZValuesType2(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;
  const auto& Dn = s.EnvProp.Density;

  ClearTypeOneProperties(p);
  // Coefficients entered in L/kg become volume ratios: 10 L/kg at 2400 kg/m3 gives 24. The Z
  // values below use these ratios, not the entered numbers.
  Store(p.Ksoil_wat_dimless, L(c.Ksoil_wat) * Dn[C::Soil][P::Solids] / kLitresPerCubicMetre);
  Store(p.Ksed_wat_dimless, L(c.Ksed_wat) * Dn[C::Sediment][P::Solids] / kLitresPerCubicMetre);
  Store(p.Kpart_wat_dimless, L(c.Kpart_wat) * Dn[C::Water][P::Solids] / kLitresPerCubicMetre);
  Store(p.KFish_wat_dimless, L(c.BCF_Fish) * Dn[C::Water][P::Fish] / kLitresPerCubicMetre);
  // The reference value must be set before the lines that multiply by it.
  Z[C::Water][P::Water] = 1;
  Store(Z[C::Air][P::Air], L(c.Kaw) * Z[C::Water][P::Water]);
  Store(Z[C::Soil][P::Solids], L(p.Ksoil_wat_dimless) * Z[C::Water][P::Water]);
  Store(Z[C::Sediment][P::Solids], L(p.Ksed_wat_dimless) * Z[C::Water][P::Water]);
  Store(Z[C::Water][P::Solids], L(p.Kpart_wat_dimless) * Z[C::Water][P::Water]);
  Store(Z[C::Water][P::Fish], L(p.KFish_wat_dimless) * Z[C::Water][P::Water]);
  Store(Z[C::Air][P::Solids], L(c.Kaer_wat) * Z[C::Water][P::Water]);
  Z[C::Sediment][P::Water] = Z[C::Water][P::Water];
  Z[C::Soil][P::Air] = Z[C::Air][P::Air];
  Z[C::Soil][P::Water] = Z[C::Water][P::Water];
  // Aerosol to air is the quotient of the two water-based coefficients. With water's Z at 1, an
  // air Z of 0 means that Kaw is 0, and the test keeps it out of the division.
  Store(c.Kaer_air, Z[C::Air][P::Air] == 0 ? 0 : L(c.Kaer_wat) / c.Kaw);
}

// Builds the Z values from coefficients against air, whose own Z is 1/RT. The entered coefficients
// are volume ratios already, so no density enters, but PropertyTemp_K must be set.
void ComputeZValuesType3(SimulationState& s) {
  auto& c = s.ChemProp;
  auto& p = s.ChemPara;
  auto& Z = s.ZValue.Zphase;

  ClearTypeOneProperties(p);
  p.Ksoil_wat_dimless = p.Ksed_wat_dimless = p.Kpart_wat_dimless = p.KFish_wat_dimless = 0;
  // These ChemProp fields may hold type 2 inputs or results of a type 1 run. Kaer_air is not among
  // them because it is an input here and is read below.
  c.Kaw = c.Ksoil_wat = c.Ksed_wat = c.Kpart_wat = c.BCF_Fish = 0;
  Store(Z[C::Air][P::Air], 1 / L(kGasConstant) / p.PropertyTemp_K);
  Store(Z[C::Water][P::Water], L(c.KWat_air) * Z[C::Air][P::Air]);
  Store(Z[C::Soil][P::Solids], L(c.Ksoil_air) * Z[C::Air][P::Air]);
  Store(Z[C::Sediment][P::Solids], L(c.Ksed_air) * Z[C::Air][P::Air]);
  Store(Z[C::Water][P::Solids], L(c.Kpart_air) * Z[C::Air][P::Air]);
  Store(Z[C::Water][P::Fish], L(c.KFish_air) * Z[C::Air][P::Air]);
  Store(Z[C::Air][P::Solids], L(c.Kaer_air) * Z[C::Air][P::Air]);
  Z[C::Soil][P::Air] = Z[C::Air][P::Air];
  Z[C::Soil][P::Water] = Z[C::Water][P::Water];
  Z[C::Sediment][P::Water] = Z[C::Water][P::Water];
}

// Completes the geometry that the environment input leaves open: two areas, the compartment
// volumes, two remaining fractions and the phase volumes. Later steps read the fractions stored
// here.
void ComputeVolumes(SimulationState& s) {
  auto& e = s.EnvProp;
  auto& v = s.EnvPara.Volume;
  auto& PV = s.EnvPara.PhaseVolume;
  auto& VF = e.VolFract;

  // The air area spans the whole surface, so it must not be smaller than the water area. With 1E11
  // m2 of air and 1E10 m2 of water, soil gets 9E10 m2. Both derived areas have to be stored before
  // the volumes are taken.
  Store(e.Area[C::Soil], L(e.Area[C::Air]) - e.Area[C::Water]);
  e.Area[C::Sediment] = e.Area[C::Water];
  for (int c = C::Air; c <= C::Sediment; ++c) Store(v[c], L(e.Depth[c]) * e.Area[c]);
  // Air and water fill what solids and fish leave. Water with 5E-6 of solids and 1E-6 of fish gets
  // a fraction of 0.999994.
  Store(VF[C::Air][P::Air], 1 - L(VF[C::Air][P::Solids]));
  Store(VF[C::Water][P::Water], 1 - L(VF[C::Water][P::Solids]) - VF[C::Water][P::Fish]);
  // The remainders again at full precision, not from the stored fractions.
  Store(PV[C::Air][P::Air], (1 - L(VF[C::Air][P::Solids])) * v[C::Air]);
  Store(PV[C::Water][P::Water], (1 - L(VF[C::Water][P::Solids]) - VF[C::Water][P::Fish]) * v[C::Water]);
  Store(PV[C::Air][P::Solids], L(VF[C::Air][P::Solids]) * v[C::Air]);
  Store(PV[C::Water][P::Solids], L(VF[C::Water][P::Solids]) * v[C::Water]);
  Store(PV[C::Water][P::Fish], L(VF[C::Water][P::Fish]) * v[C::Water]);
  // None of the soil and sediment fractions is a remainder; they are used as they stand in the
  // state.
  for (int p = P::Air; p <= P::Solids; ++p) Store(PV[C::Soil][p], L(VF[C::Soil][p]) * v[C::Soil]);
  for (int p = P::Water; p <= P::Solids; ++p)
    Store(PV[C::Sediment][p], L(VF[C::Sediment][p]) * v[C::Sediment]);
}

// A compartment's capacity is the mean of its phases' Z values weighted by volume fraction.
// Sediment with 0.2 solids at Z 20 and 0.8 water at Z 1 gets 4 + 0.8 = 4.8. The air and water
// fractions are the remainders from ComputeVolumes.
void ComputeBulkZValues(SimulationState& s) {
  const auto& Z = s.ZValue.Zphase;
  const auto& VF = s.EnvProp.VolFract;
  auto& zb = s.ZValue.Zbulk;
  Store(zb[C::Air],
        L(Z[C::Air][P::Solids]) * VF[C::Air][P::Solids] + L(Z[C::Air][P::Air]) * VF[C::Air][P::Air]);
  Store(zb[C::Water], L(Z[C::Water][P::Solids]) * VF[C::Water][P::Solids] +
                          L(Z[C::Water][P::Water]) * VF[C::Water][P::Water] +
                          L(Z[C::Water][P::Fish]) * VF[C::Water][P::Fish]);
  Store(zb[C::Soil], L(Z[C::Soil][P::Solids]) * VF[C::Soil][P::Solids] +
                         L(Z[C::Soil][P::Air]) * VF[C::Soil][P::Air] +
                         L(Z[C::Soil][P::Water]) * VF[C::Soil][P::Water]);
  Store(zb[C::Sediment], L(Z[C::Sediment][P::Solids]) * VF[C::Sediment][P::Solids] +
                             L(Z[C::Sediment][P::Water]) * VF[C::Sediment][P::Water]);
}

// Uses the same weights as the bulk Z values: 0.2 of solids at 2400 and 0.8 of water at 1000 kg/m3
// make 1280 kg/m3. ComputeAmounts divides by these to express a concentration per mass.
void ComputeBulkDensities(SimulationState& s) {
  const auto& Dn = s.EnvProp.Density;
  const auto& VF = s.EnvProp.VolFract;
  auto& bd = s.EnvPara.BulkDensity;
  Store(bd[C::Air],
        L(Dn[C::Air][P::Solids]) * VF[C::Air][P::Solids] + L(Dn[C::Air][P::Air]) * VF[C::Air][P::Air]);
  Store(bd[C::Water], L(Dn[C::Water][P::Solids]) * VF[C::Water][P::Solids] +
                          L(Dn[C::Water][P::Water]) * VF[C::Water][P::Water] +
                          L(Dn[C::Water][P::Fish]) * VF[C::Water][P::Fish]);
  Store(bd[C::Soil], L(Dn[C::Soil][P::Water]) * VF[C::Soil][P::Water] +
                         L(Dn[C::Soil][P::Air]) * VF[C::Soil][P::Air] +
                         L(Dn[C::Soil][P::Solids]) * VF[C::Soil][P::Solids]);
  Store(bd[C::Sediment], L(Dn[C::Sediment][P::Solids]) * VF[C::Sediment][P::Solids] +
                             L(Dn[C::Sediment][P::Water]) * VF[C::Sediment][P::Water]);
}

// Flow in m3/h is a volume over its residence time in hours. Aerosol travels with air, and
// particles and fish with water, so they share those residence times.
void ComputeAdvectiveFlows(SimulationState& s) {
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& v = s.EnvPara.Volume;
  const auto& art = s.EnvProp.AdvResTime;
  auto& flow = s.EnvPara.AdvFlow;
  auto& bulk = s.EnvPara.AdvFlowBulk;
  Store(flow[M::Air], L(PV[C::Air][P::Air]) / art[C::Air]);
  Store(flow[M::Water], L(PV[C::Water][P::Water]) / art[C::Water]);
  flow[M::Soil] = 0;
  // Sediment uses the whole compartment volume, because its advection D value multiplies this flow
  // by the bulk Z value and not by that of one phase.
  Store(flow[M::Sediment], L(v[C::Sediment]) / art[C::Sediment]);
  Store(flow[M::Particles], L(PV[C::Water][P::Solids]) / art[C::Water]);
  Store(flow[M::Fish], L(PV[C::Water][P::Fish]) / art[C::Water]);
  Store(flow[M::Aerosol], L(PV[C::Air][P::Solids]) / art[C::Air]);
  Store(bulk[C::Air], L(v[C::Air]) / art[C::Air]);
  Store(bulk[C::Water], L(v[C::Water]) / art[C::Water]);
  bulk[C::Soil] = 0;
  Store(bulk[C::Sediment], L(v[C::Sediment]) / art[C::Sediment]);
}

// Brings emissions and inflows to mol/h, the unit of the balance. An emission of 1000 kg/h at 200
// g/mol is 5000 mol/h. The totals are running sums, so they are cleared first or a second run
// would add to the first.
void ComputeInputs(SimulationState& s) {
  auto& em = s.Emis;
  const float mw = s.ChemProp.MW;
  em.TotEmis_mol = 0;
  em.TotEmis_kg = 0;
  for (int c = C::Air; c <= C::Sediment; ++c) {
    Store(em.EmisRate_mol[c], L(em.EmisRate[c]) * kGramsPerKilogram / mw);
    Store(em.TotEmis_mol, L(em.TotEmis_mol) + em.EmisRate_mol[c]);
    Store(em.TotEmis_kg, L(em.TotEmis_kg) + em.EmisRate[c]);
  }
  // Air inflow is entered in ng/m3 and water inflow in ng/L, hence the different factors: 1 ng/L
  // is 1E-6 g/m3.
  Store(em.AdvConc_mol[C::Air], L(kGramsPerNanogram) * em.AdvConc[C::Air] / mw);
  Store(em.AdvConc_mol[C::Water], L(kGramsPerCubicMetrePerNanogramPerLitre) * em.AdvConc[C::Water] / mw);
  Store(em.AdvConc_kg[C::Air], L(em.AdvConc[C::Air]) * kKilogramsPerNanogram);
  Store(em.AdvConc_kg[C::Water], L(em.AdvConc[C::Water]) * kKilogramsPerCubicMetrePerNanogramPerLitre);
  for (int k = C::Air; k <= C::Water; ++k) {
    // Inflow concentrations refer to the whole compartment, particles included, so they multiply
    // the bulk flow from ComputeAdvectiveFlows.
    Store(em.InflowRate_mol[k], L(em.AdvConc_mol[k]) * s.EnvPara.AdvFlowBulk[k]);
    Store(em.InflowRate_kg[k], L(mw) * em.InflowRate_mol[k] / kGramsPerKilogram);
  }
  Store(em.TotInput_mol, L(em.TotEmis_mol) + em.InflowRate_mol[C::Air] + em.InflowRate_mol[C::Water]);
  Store(em.TotInput_kg, L(mw) * em.TotInput_mol / kGramsPerKilogram);
}

// Each D value is area times velocity times the Z value of the phase that carries the chemical.
// DInter[from][to] then sums the processes of one direction, and the solver sees nothing but those
// sums.
void ComputeTransferDValues(SimulationState& s) {
  auto& d = s.DValue;
  auto& DI = s.Intermedia.DInter;
  const auto& Z = s.ZValue.Zphase;
  const auto& VF = s.EnvProp.VolFract;
  const auto& A = s.EnvProp.Area;
  const auto& TV = s.EnvProp.TransVel;
  const float scav = s.EnvProp.Scavenging;

  Store(d.DAirWat_AirSide, L(A[C::Water]) * TV[V::AirWaterAirSide] * Z[C::Air][P::Air]);
  Store(d.DAirWat_WatSide, L(A[C::Water]) * TV[V::AirWaterWaterSide] * Z[C::Water][P::Water]);
  // Two films in series add their resistances: D values of 30 and 60 give 1 / (1/30 + 1/60) = 20,
  // below the smaller one. If either side is 0 nothing crosses, and the test avoids dividing by
  // it.
  Store(d.DAirWat_Overall, (Z[C::Air][P::Air] != 0 && d.DAirWat_AirSide != 0 && d.DAirWat_WatSide != 0)
                               ? 1 / (1 / L(d.DAirWat_WatSide) + 1 / L(d.DAirWat_AirSide))
                               : 0);
  Store(d.DRainWat, L(A[C::Water]) * TV[V::Rain] * Z[C::Water][P::Water]);
  Store(d.DAerWat_Dry,
        L(VF[C::Air][P::Solids]) * A[C::Water] * TV[V::AerosolDryDeposition] * Z[C::Air][P::Solids]);
  // Rain sweeps through a multiple of its own volume of air, so the wet term is the rain rate
  // times the scavenging ratio; the dry term has its own velocity.
  Store(d.DAerWat_Wet, L(VF[C::Air][P::Solids]) * A[C::Water] * TV[V::Rain] * Z[C::Air][P::Solids] * scav);
  Store(d.DAerWat_Total, L(d.DAerWat_Wet) + d.DAerWat_Dry);
  // Only diffusion works from water to air, while the way down adds rain and aerosol deposition.
  // At equal fugacities the diffusive parts cancel.
  Store(DI[C::Water][C::Air], L(d.DAirWat_Overall));
  Store(DI[C::Air][C::Water], L(d.DAerWat_Total) + d.DAirWat_Overall + d.DRainWat);

  Store(d.DSoilAir_Boundary, L(A[C::Soil]) * TV[V::SoilAirBoundaryLayer] * Z[C::Air][P::Air]);
  Store(d.DSoilAir_AirPhase, L(A[C::Soil]) * TV[V::SoilAirPhaseDiffusion] * Z[C::Air][P::Air]);
  Store(d.DSoilAir_WatPhase, L(A[C::Soil]) * TV[V::SoilWaterPhaseDiffusion] * Z[C::Water][P::Water]);
  Store(d.DRainSoil, L(A[C::Soil]) * TV[V::Rain] * Z[C::Water][P::Water]);
  Store(d.DAerSoil_Dry,
        L(VF[C::Air][P::Solids]) * A[C::Soil] * TV[V::AerosolDryDeposition] * Z[C::Air][P::Solids]);
  Store(d.DAerSoil_Wet, L(VF[C::Air][P::Solids]) * A[C::Soil] * TV[V::Rain] * Z[C::Air][P::Solids] * scav);
  Store(d.DAerSoil_Total, L(d.DAerSoil_Wet) + d.DAerSoil_Dry);
  // Diffusion through soil air and soil water runs side by side, so those D values add, and the
  // sum is in series with the boundary layer above. With 1 and 3 in the soil and 4 in the boundary
  // layer the overall value is 2. The sum is not stored, so F() brings it to stored width for the
  // zero test.
  const LD soilPhases = L(d.DSoilAir_WatPhase) + d.DSoilAir_AirPhase;
  Store(d.DSoilAir_Overall, (Z[C::Air][P::Air] != 0 && d.DSoilAir_Boundary != 0 && F(soilPhases) != 0)
                                ? 1 / (1 / soilPhases + 1 / L(d.DSoilAir_Boundary))
                                : 0);
  Store(DI[C::Soil][C::Air], L(d.DSoilAir_Overall));
  Store(DI[C::Air][C::Soil], L(d.DSoilAir_Overall) + d.DRainSoil + d.DAerSoil_Total);

  // The same diffusion value enters both directions below; deposition acts only downwards and
  // resuspension only upwards.
  Store(d.DWatSed_Diff, L(A[C::Water]) * TV[V::SedimentWater] * Z[C::Water][P::Water]);
  Store(d.DWatSed_Depos, L(A[C::Water]) * TV[V::SedimentDeposition] * Z[C::Water][P::Solids]);
  Store(d.DSedWat_Resusp, L(A[C::Sediment]) * TV[V::SedimentResuspension] * Z[C::Sediment][P::Solids]);
  Store(DI[C::Water][C::Sediment], L(d.DWatSed_Depos) + d.DWatSed_Diff);
  Store(DI[C::Sediment][C::Water], L(d.DSedWat_Resusp) + d.DWatSed_Diff);

  // Runoff is one-way, from soil to water. This function sets no transfer from water to soil, nor
  // between air and sediment.
  Store(d.DRunoff_Water, L(A[C::Soil]) * TV[V::SoilWaterRunoff] * Z[C::Water][P::Water]);
  Store(d.DRunoff_Solids, L(A[C::Soil]) * TV[V::SoilSolidsRunoff] * Z[C::Soil][P::Solids]);
  Store(DI[C::Soil][C::Water], L(d.DRunoff_Solids) + d.DRunoff_Water);
}

// Reaction D values are volume times Z times rate constant, and advection D values are flow times
// Z. Both have the unit of the transfer D values, so the solver can add them into one total loss
// per compartment.
void ComputeReactionAndAdvectionDValues(SimulationState& s) {
  auto& d = s.DValue;
  const auto& Z = s.ZValue.Zphase;
  const auto& zb = s.ZValue.Zbulk;
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& v = s.EnvPara.Volume;
  const auto& flow = s.EnvPara.AdvFlow;
  auto& rc = d.RateConst;

  // A half-life of 100 h gives a rate constant of 0.00693 per hour. The half-lives are divisors
  // and must not be 0.
  for (int k = M::Air; k <= M::Aerosol; ++k) Store(rc[k], L(kLn2) / s.ChemProp.HL[k]);

  Store(d.DReact[M::Air], L(PV[C::Air][P::Air]) * Z[C::Air][P::Air] * rc[M::Air]);
  Store(d.DAdv[M::Air], L(Z[C::Air][P::Air]) * flow[M::Air]);
  Store(d.DReact[M::Aerosol], L(PV[C::Air][P::Solids]) * Z[C::Air][P::Solids] * rc[M::Aerosol]);
  Store(d.DAdv[M::Aerosol], L(Z[C::Air][P::Solids]) * flow[M::Aerosol]);
  Store(d.DReact[M::Water], L(PV[C::Water][P::Water]) * Z[C::Water][P::Water] * rc[M::Water]);
  Store(d.DAdv[M::Water], L(Z[C::Water][P::Water]) * flow[M::Water]);
  Store(d.DReact[M::Particles], L(PV[C::Water][P::Solids]) * Z[C::Water][P::Solids] * rc[M::Particles]);
  Store(d.DAdv[M::Particles], L(Z[C::Water][P::Solids]) * flow[M::Particles]);
  Store(d.DReact[M::Fish], L(PV[C::Water][P::Fish]) * Z[C::Water][P::Fish] * rc[M::Fish]);
  Store(d.DAdv[M::Fish], L(Z[C::Water][P::Fish]) * flow[M::Fish]);
  // Soil and sediment have a single half-life for the whole compartment, so they use the full
  // volume and the bulk Z value; air and water react phase by phase.
  Store(d.DReact[M::Soil], L(v[C::Soil]) * zb[C::Soil] * rc[M::Soil]);
  d.DAdv[M::Soil] = 0;
  Store(d.DReact[M::Sediment], L(v[C::Sediment]) * zb[C::Sediment] * rc[M::Sediment]);
  Store(d.DAdv[M::Sediment], L(zb[C::Sediment]) * flow[M::Sediment]);

  // The bulk values add up the media that share a compartment. These are what the balance uses,
  // while the per-medium values serve the breakdown of losses.
  Store(d.DReactBulk[C::Air], L(d.DReact[M::Aerosol]) + d.DReact[M::Air]);
  Store(d.DReactBulk[C::Water], L(d.DReact[M::Particles]) + d.DReact[M::Water] + d.DReact[M::Fish]);
  d.DReactBulk[C::Soil] = d.DReact[M::Soil];
  d.DReactBulk[C::Sediment] = d.DReact[M::Sediment];
  Store(d.DAdvBulk[C::Air], L(d.DAdv[M::Aerosol]) + d.DAdv[M::Air]);
  Store(d.DAdvBulk[C::Water], L(d.DAdv[M::Particles]) + d.DAdv[M::Water] + d.DAdv[M::Fish]);
  d.DAdvBulk[C::Soil] = 0;
  d.DAdvBulk[C::Sediment] = d.DAdv[M::Sediment];

  auto& im = s.Intermedia;
  for (int i = C::Air; i <= C::Sediment; ++i) {
    for (int j = C::Air; j <= C::Sediment; ++j) {
      // A compartment without capacity (bulk Z of 0) has no equivalent flow.
      Store(im.EquivFlow[i][j], zb[i] != 0 ? L(im.DInter[i][j]) / zb[i] : 0);
      // The time in which the transfer alone would halve the amount: 1000 m3 at an equivalent flow
      // of 6.93 m3/h takes 100 h. A 0 here stands for no transfer, not for an instant one.
      Store(im.HTInter_h[i][j], im.EquivFlow[i][j] != 0 ? L(v[i]) * kLn2 / im.EquivFlow[i][j] : 0);
    }
  }
}

namespace {

// The total loss D values and the terms of the closed-form solution, 32-bit
// as the solution carries them. A compartment whose total loss D value is 0
// takes no part: every term that divides by it drops out.
struct Balance {
  // Indexed by compartment from 1 up, with element 0 unused.
  float DT[5] = {};
  // Indexed by term, 1 to 4, not by compartment.
  float J[5] = {};
  bool Takes(int c) const { return DT[c] != 0; }
};

// Eliminates soil from the balance. Soil fugacity is (soil emission + air fugacity x D air-soil) /
// DT soil; put into the air balance and divided by DT air, this leaves J3 x f(air) = J2 x f(water)
// + J1. J4 is what water receives per unit of air fugacity.
Balance AirAndSoilTerms(const SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& dab = s.DValue.DAdvBulk;
  const auto& drb = s.DValue.DReactBulk;
  const auto& EM = s.Emis.EmisRate_mol;
  const auto& IR = s.Emis.InflowRate_mol;
  Balance b;
  // Everything that leaves a compartment counts here: advection, reaction and each transfer out.
  Store(b.DT[C::Air], L(dab[C::Air]) + drb[C::Air] + DI[C::Air][C::Water] + DI[C::Air][C::Soil]);
  Store(b.DT[C::Water], L(dab[C::Water]) + drb[C::Water] + DI[C::Water][C::Air] + DI[C::Water][C::Sediment]);
  Store(b.DT[C::Soil], L(dab[C::Soil]) + drb[C::Soil] + DI[C::Soil][C::Air] + DI[C::Soil][C::Water]);
  Store(b.DT[C::Sediment], L(dab[C::Sediment]) + drb[C::Sediment] + DI[C::Sediment][C::Water]);
  const bool air = b.Takes(C::Air);
  const bool airAndSoil = air && b.Takes(C::Soil);
  // Input to air, directly and by way of soil, per unit of air's total loss.
  Store(b.J[1], (airAndSoil ? L(EM[C::Soil]) * DI[C::Soil][C::Air] / (L(b.DT[C::Soil]) * b.DT[C::Air]) : 0) +
                    (air ? (L(IR[C::Air]) + EM[C::Air]) / b.DT[C::Air] : 0));
  Store(b.J[2], air ? L(DI[C::Water][C::Air]) / b.DT[C::Air] : 0);
  // One minus the share of air's losses that soil returns. With D air-soil 2, D soil-air 1, DT air
  // 10 and DT soil 4, the share is 2 x 1 / 40 = 0.05 and J3 is 0.95.
  Store(b.J[3],
        1 - (airAndSoil ? L(DI[C::Air][C::Soil]) * DI[C::Soil][C::Air] / (L(b.DT[C::Soil]) * b.DT[C::Air])
                        : 0));
  // Direct transfer from air to water plus the detour through soil and runoff.
  Store(b.J[4], (b.Takes(C::Soil) ? L(DI[C::Air][C::Soil]) * DI[C::Soil][C::Water] / b.DT[C::Soil] : 0) +
                    DI[C::Air][C::Water]);
  return b;
}

// The last step of either solution: each phase takes its compartment's
// fugacity, and each intermedia pair its transfer rates.
void StorePhaseFugacitiesAndTransferRates(SimulationState& s) {
  // Phases within a compartment are taken to be in equilibrium, so they share one fugacity. All of
  // Fug must be final before this runs, since the transfer rates read it too.
  auto& f = s.FugConcAmount;
  for (const auto& row : kCompartmentRows)
    if (!row.IsBulk()) f.FugPhase[row.compartment][row.phase] = f.Fug[row.compartment];
  for (const auto& pair : kTransferPairs) StoreTransferRate(s, pair.from, pair.to);
}

}  // namespace

// Closed-form solution without iteration: air, soil and sediment are expressed through water's
// fugacity, water is solved first, and the others follow by substituting back.
void SolveFourCompartments(SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& EM = s.Emis.EmisRate_mol;
  const auto& IR = s.Emis.InflowRate_mol;
  auto& fug = s.FugConcAmount.Fug;
  const Balance b = AirAndSoilTerms(s);
  const float* DT = b.DT;
  const float* J = b.J;

  // The numerator is every input that reaches water, directly or by way of air, soil and sediment.
  // The denominator is water's total loss less what returns from air, with soil in between, and
  // from sediment.
  Store(
      fug[C::Water],
      b.Takes(C::Water)
          ? (L(IR[C::Water]) + EM[C::Water] + L(J[1]) * J[4] / J[3] +
             (b.Takes(C::Soil) ? L(EM[C::Soil]) * DI[C::Soil][C::Water] / DT[C::Soil] : 0) +
             (b.Takes(C::Sediment) ? L(EM[C::Sediment]) * DI[C::Sediment][C::Water] / DT[C::Sediment] : 0)) /
                (L(DT[C::Water]) - L(J[2]) * J[4] / J[3] -
                 (b.Takes(C::Sediment)
                      ? L(DI[C::Water][C::Sediment]) * DI[C::Sediment][C::Water] / DT[C::Sediment]
                      : 0))
          : 0);
  // Air needs water's fugacity, soil needs air's and sediment needs water's, so these lines cannot
  // move ahead of the ones they read.
  Store(fug[C::Air], b.Takes(C::Air) ? (L(J[2]) * fug[C::Water] + J[1]) / J[3] : 0);
  Store(fug[C::Soil],
        b.Takes(C::Soil) ? (L(fug[C::Air]) * DI[C::Air][C::Soil] + EM[C::Soil]) / DT[C::Soil] : 0);
  Store(fug[C::Sediment],
        b.Takes(C::Sediment)
            ? (L(DI[C::Water][C::Sediment]) * fug[C::Water] + EM[C::Sediment]) / DT[C::Sediment]
            : 0);
  StorePhaseFugacitiesAndTransferRates(s);
}

void SolveWithoutWater(SimulationState& s) {
  const auto& DI = s.Intermedia.DInter;
  const auto& EM = s.Emis.EmisRate_mol;
  auto& fug = s.FugConcAmount.Fug;
  const Balance b = AirAndSoilTerms(s);

  // With no water, J3 x f(air) = J1 is left. Continuing the numbers at J3, an air emission of 95
  // mol/h gives J1 = 9.5 and a fugacity of 10; soil then gets 10 x 2 / 4 = 5. Air loses 10 x 10 =
  // 100, which matches 95 emitted plus 5 x 1 returned from soil.
  Store(fug[C::Air], b.Takes(C::Air) ? L(b.J[1]) / b.J[3] : 0);
  Store(fug[C::Soil],
        b.Takes(C::Soil) ? (L(fug[C::Air]) * DI[C::Air][C::Soil] + EM[C::Soil]) / b.DT[C::Soil] : 0);
  // Water and sediment do not exist: nothing of an earlier run stays there.
  fug[C::Water] = 0;
  fug[C::Sediment] = 0;
  StorePhaseFugacitiesAndTransferRates(s);
}

// Turns fugacities into concentrations (Z times fugacity) and amounts (volume times
// concentration), first for whole compartments, then for phases. Percentages wait until the total
// is complete.
void ComputeAmounts(SimulationState& s) {
  auto& f = s.FugConcAmount;
  const auto& zb = s.ZValue.Zbulk;
  const auto& Z = s.ZValue.Zphase;
  const auto& v = s.EnvPara.Volume;
  const auto& PV = s.EnvPara.PhaseVolume;
  const auto& Dn = s.EnvProp.Density;
  const float mw = s.ChemProp.MW;

  f.TotAmount_mol = 0;
  for (int c = C::Air; c <= C::Sediment; ++c) {
    Store(f.Conc_mol[c], L(zb[c]) * f.Fug[c]);
    Store(f.Amount_mol[c], L(v[c]) * f.Conc_mol[c]);
    Store(f.Amount_kg[c], L(mw) * f.Amount_mol[c] / kGramsPerKilogram);
    Store(f.Conc_g[c], L(mw) * f.Conc_mol[c]);
    // For example, 0.64 g/m3 in sediment of 1280 kg/m3 is 0.5 ug/g.
    Store(f.Conc_ug[c], L(f.Conc_g[c]) * kMicrogramsPerGramPerGramPerKilogram / s.EnvPara.BulkDensity[c]);
    Store(f.TotAmount_mol, L(f.TotAmount_mol) + f.Amount_mol[c]);
  }
  for (int c = C::Air; c <= C::Sediment; ++c) {
    for (int p = P::Air; p <= P::Fish; ++p) {
      // A density of 0 marks a phase that the compartment does not have, and it would otherwise be
      // a divisor below. A phase added to the model needs a density, or it gets no amount here.
      if (Dn[c][p] == 0) continue;
      Store(f.ConcPhase_mol[c][p], L(Z[c][p]) * f.FugPhase[c][p]);
      Store(f.AmountPhase_mol[c][p], L(PV[c][p]) * f.ConcPhase_mol[c][p]);
      Store(f.AmountPhase_kg[c][p], L(mw) * f.AmountPhase_mol[c][p] / kGramsPerKilogram);
      Store(f.ConcPhase_g[c][p], L(mw) * f.ConcPhase_mol[c][p]);
      Store(f.ConcPhase_ug[c][p], L(f.ConcPhase_g[c][p]) * kMicrogramsPerGramPerGramPerKilogram / Dn[c][p]);
    }
  }
  for (int c = C::Air; c <= C::Sediment; ++c) Store(s.ZValue.VZ[c], L(v[c]) * zb[c]);
  // With no chemical in the system the percentages become 0 instead of the NaN of 0 / 0.
  const bool anyAmount = f.TotAmount_mol != 0;
  for (int c = C::Air; c <= C::Sediment; ++c)
    for (int p = P::Air; p <= P::Fish; ++p)
      Store(f.AmountPhase_pct[c][p], anyAmount ? L(f.AmountPhase_mol[c][p]) * kPercent / f.TotAmount_mol : 0);
  for (int c = C::Air; c <= C::Sediment; ++c)
    Store(f.Amount_pct[c], anyAmount ? L(f.Amount_mol[c]) * kPercent / f.TotAmount_mol : 0);
  Store(f.TotAmount_kg, L(mw) * f.TotAmount_mol / kGramsPerKilogram);
}

// Each loss is a D value times the fugacity of the compartment it leaves. Totals are summed over
// compartments; the per-medium rates are a breakdown of the same losses and must not be added to
// them again.
void ComputeLossRates(SimulationState& s) {
  auto& r = s.LossRate;
  const auto& d = s.DValue;
  const auto& fug = s.FugConcAmount.Fug;
  const float mw = s.ChemProp.MW;

  r.TotReact_mol = r.TotAdv_mol = r.TotReact_kg = r.TotAdv_kg = r.TotLoss_mol = r.TotLoss_kg = 0;
  for (int c = C::Air; c <= C::Sediment; ++c) {
    Store(r.ReactRateBulk_mol[c], L(d.DReactBulk[c]) * fug[c]);
    Store(r.ReactRateBulk_kg[c], L(mw) * r.ReactRateBulk_mol[c] / kGramsPerKilogram);
    Store(r.AdvRateBulk_mol[c], L(d.DAdvBulk[c]) * fug[c]);
    Store(r.AdvRateBulk_kg[c], L(mw) * r.AdvRateBulk_mol[c] / kGramsPerKilogram);
    Store(r.TotReact_mol, L(r.TotReact_mol) + r.ReactRateBulk_mol[c]);
    Store(r.TotAdv_mol, L(r.TotAdv_mol) + r.AdvRateBulk_mol[c]);
    Store(r.TotReact_kg, L(r.TotReact_kg) + r.ReactRateBulk_kg[c]);
    Store(r.TotAdv_kg, L(r.TotAdv_kg) + r.AdvRateBulk_kg[c]);
  }
  for (int k = M::Air; k <= M::Aerosol; ++k)
    Store(r.ReactRate_mol[k], L(d.DReact[k]) * fug[kCompartmentOfMedium[k]]);
  for (int k = M::Air; k <= M::Aerosol; ++k)
    Store(r.AdvRate_mol[k], L(d.DAdv[k]) * fug[kCompartmentOfMedium[k]]);
  for (int k = M::Air; k <= M::Aerosol; ++k) {
    Store(r.AdvRate_kg[k], L(mw) * r.AdvRate_mol[k] / kGramsPerKilogram);
    Store(r.ReactRate_kg[k], L(mw) * r.ReactRate_mol[k] / kGramsPerKilogram);
  }
  // Transfers between compartments are not losses from the system and stay out. When all four
  // compartments take part in the balance, this total equals TotInput_mol up to rounding, which
  // makes a useful check after a change.
  Store(r.TotLoss_mol, L(r.TotAdv_mol) + r.TotReact_mol);
  Store(r.TotLoss_kg, L(mw) * r.TotLoss_mol / kGramsPerKilogram);
  const bool anyLoss = r.TotLoss_mol != 0;
  for (int k = M::Air; k <= M::Aerosol; ++k) {
    // Reaction and advection share the total loss as divisor, so the two sets of percentages add
    // up to 100 together, not each by itself.
    Store(r.ReactPct[k], anyLoss ? L(r.ReactRate_mol[k]) * kPercent / r.TotLoss_mol : 0);
    Store(r.AdvPct[k], anyLoss ? L(r.AdvRate_mol[k]) * kPercent / r.TotLoss_mol : 0);
  }
  for (int c = C::Air; c <= C::Sediment; ++c) {
    Store(r.ReactPctBulk[c], anyLoss ? L(r.ReactRateBulk_mol[c]) * kPercent / r.TotLoss_mol : 0);
    Store(r.AdvPctBulk[c], anyLoss ? L(r.AdvRateBulk_mol[c]) * kPercent / r.TotLoss_mol : 0);
  }
}

// Residence time is the amount present over the rate of loss: 1000 mol losing 10 mol/h stay 100 h.
// Without any reaction the same amount gives 1000 / 1E-11 = 1E14 h, a huge but finite number.
void ComputeResidenceTimes(SimulationState& s) {
  auto& t = s.ResTime;
  const auto& r = s.LossRate;
  const double amount = s.FugConcAmount.TotAmount_mol;
  Store(t.ResTimeReact_h, L(amount) / (L(r.TotReact_mol) + kNoLoss));
  Store(t.ResTimeAdv_h, L(amount) / (L(r.TotAdv_mol) + kNoLoss));
  Store(t.ResTimeOverall_h, L(amount) / (L(r.TotLoss_mol) + kNoLoss));
}

// Writes days and metres per year into fields of their own and leaves the hourly values alone, so
// the model can run again on the same inputs.
void ConvertUnits(SimulationState& s) {
  for (int k = M::Air; k <= M::Aerosol; ++k) Store(s.ChemPara.HL_d[k], L(s.ChemProp.HL[k]) / kHoursPerDay);
  for (int c = C::Air; c <= C::Sediment; ++c)
    Store(s.EnvPara.AdvResTime_d[c], L(s.EnvProp.AdvResTime[c]) / kHoursPerDay);
  auto& t = s.ResTime;
  Store(t.ResTimeReact_d, L(t.ResTimeReact_h) / kHoursPerDay);
  Store(t.ResTimeAdv_d, L(t.ResTimeAdv_h) / kHoursPerDay);
  Store(t.ResTimeOverall_d, L(t.ResTimeOverall_h) / kHoursPerDay);
  auto& im = s.Intermedia;
  // The target counts the seven transfer pairs from 1, while kTransferPairs counts from 0, hence n
  // - 1.
  for (int n = 1; n <= 7; ++n)
    im.HTInter_d[n] = kestrin::PlainSingle(
        F(L(im.HTInter_h[kTransferPairs[n - 1].from][kTransferPairs[n - 1].to]) / kHoursPerDay));
  // A velocity of 0.001 m/h is shown as 8.76 m/y.
  for (int n = V::AirWaterAirSide; n <= V::SoilSolidsRunoff; ++n)
    Store(s.EnvPara.TransVel_my[n], L(s.EnvProp.TransVel[n]) * kHoursPerYear);
}

// Reverses the unit factors of ComputeInputs, so that computed air and water concentrations appear
// in the ng/m3 and ng/L in which inflows are entered. Fugacities are scaled by 1E6, whatever the
// chemical type.
void ComputeDiagramValues(SimulationState& s) {
  auto& dg = s.Diagram;
  Store(dg.Conc_ng[C::Air], L(kNanogramsPerGram) * s.FugConcAmount.Conc_g[C::Air]);
  Store(dg.Conc_ng[C::Water], L(kNanogramsPerLitrePerGramPerCubicMetre) * s.FugConcAmount.Conc_g[C::Water]);
  for (int c = C::Air; c <= C::Sediment; ++c)
    Store(dg.Fug_uPa[c], L(kMicropascalsPerPascal) * s.FugConcAmount.Fug[c]);
}

namespace {

// Visitor for the walk over the state's fields. The flag is only ever raised, so one bad number
// anywhere decides the result, and text fields match an overload that does nothing.
struct FiniteScan {
  bool nonFinite = false;
  void operator()(const char*, const char*, float v) { nonFinite |= !std::isfinite(v); }
  void operator()(const char*, const char*, double v) { nonFinite |= !std::isfinite(v); }
  void operator()(const char*, const char*, const std::string&) {}
};

}  // namespace

// The answer is read from scan after the walk, so ForEachStateValue has to work on this very
// object and not on a copy. Call it after the run, when divisions by a zero input have had their
// effect.
bool HasNonFiniteResults(const SimulationState& s) {
  FiniteScan scan;
  kestrin::ForEachStateValue(s, scan);
  return scan.nonFinite;
}

}  // namespace kestrin::model
