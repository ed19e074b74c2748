/*
 * Formats the figures of a state into the texts that the diagram's labels show, adding units and
 * fixed wording. MakeDiagramTexts only reads the state and does no modelling beyond one unit
 * conversion. State arrays count compartments from 1 and text arrays from 0, hence the i - 1
 * throughout.
 */
#include "output/DiagramTexts.h"

#include "model/Compartments.h"
#include "output/NumberForms.h"

namespace kestrin {

DiagramTexts MakeDiagramTexts(const SimulationState& s) {
  const auto& e = s.Emis;
  const auto& f = s.FugConcAmount;
  const auto& l = s.LossRate;
  const auto& t = s.ResTime;
  const QString micro = Utf8(s.Texts.MicroSign);
  DiagramTexts d;
  d.ChemInEnv = Utf8(s.Sim.CurrentChemName) + "  in  " + Utf8(s.Sim.CurrentEnvName);
  for (int i = 1; i <= 4; ++i) d.Emis[i - 1] = Formatted(e.EmisRate[i]);
  d.InflowAir = Formatted(e.InflowRate_kg[1]);
  d.InflowWat = Formatted(e.InflowRate_kg[2]);
  // The line breaks split amount, share and fugacity into three lines. The fugacity comes from the
  // Diagram values, already in the unit shown.
  for (int i = 1; i <= 4; ++i)
    d.Medium[i - 1] = Formatted(f.Amount_kg[i]) + " kg\n (" + Formatted(f.Amount_pct[i]) +
                      " %)\nFug. = " + Formatted(s.Diagram.Fug_uPa[i]) + " " + micro + "Pa";
  d.Conc[0] = "Conc = " + Formatted(s.Diagram.Conc_ng[1]) + " ng/m" + Utf8(s.Texts.SuperscriptThree);
  d.Conc[1] = "Conc = " + Formatted(s.Diagram.Conc_ng[2]) + " ng/L";
  // Soil and sediment show their solids, converted from ug/g to ng/g.
  d.Conc[2] = "Conc = " + Formatted(f.ConcPhase_ug[Compartment::Soil][Phase::Solids] * 1000) + " ng/g solids";
  // A stored 0.25 ug/g is shown as 250 ng/g.
  d.Conc[3] =
      "Conc = " + Formatted(f.ConcPhase_ug[Compartment::Sediment][Phase::Solids] * 1000) + " ng/g solids";
  // The pair table alone decides which rate goes to which index.
  for (int n = 0; n < kTransferPairCount; ++n)
    d.TransRate[n] = Formatted(s.Intermedia.TransRate_kg[kTransferPairs[n].from][kTransferPairs[n].to]);
  d.AdvAir = Formatted(l.AdvRateBulk_kg[1]);
  d.ReactAir = Formatted(l.ReactRateBulk_kg[1]);
  d.AdvWat = Formatted(l.AdvRateBulk_kg[2]);
  d.ReactWat = Formatted(l.ReactRateBulk_kg[2]);
  // Soil has a reaction text only, as it has no advection.
  d.ReactSoil = Formatted(l.ReactRateBulk_kg[3]);
  d.AdvSed = Formatted(l.AdvRateBulk_kg[4]);
  d.ReactSed = Formatted(l.ReactRateBulk_kg[4]);
  // The leading spaces indent the three times under their heading.
  d.ResidenceBlock = "Residence Time\n      Total = " + Formatted(t.ResTimeOverall_h) +
                     " h\n      Reaction = " + Formatted(t.ResTimeReact_h) +
                     " h\n      Advection = " + Formatted(t.ResTimeAdv_h) +
                     " h\n\nTotal Emissions = " + Formatted(e.TotEmis_kg) +
                     " kg/h\nTotal Mass = " + Formatted(f.TotAmount_kg) +
                     " kg\n\nAll emission, transfer, and loss\n rates have units of kg/h.";
  return d;
}

}  // namespace kestrin
