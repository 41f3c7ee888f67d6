/*
 * Turns the solution X of a charge bed into the iron, returns, slag, top gas and blast figures of
 * one Bed_Results. X holds the material quantities first, then the blast, CO and CO2. The element
 * balances sum quantity × mass fraction × yield over the charged materials and add what the
 * returns bring. Calc_Fonte has to run first on a given result, because the slag and top-gas steps
 * read the Q it leaves there; the blast step needs none of the others.
 */
#include "engine/result_quantities.h"

#include <vector>

#include "engine/bed_positions.h"
#include "engine/material_data.h"
#include "project/project_model.h"
#include "text/name_list.h"
#include "thermo/blast_air.h"
#include "thermo/gas_measures.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

// Share of the blast's water vapour that leaves as vapour; the rest leaves as hydrogen.
constexpr double kBlastWaterKept = 0.05;
// About 0.1119, the ratio of the molar masses of H2 and H2O: 100 of vapour leaving as hydrogen
// counts as 11.19 of H2.
constexpr double kHydrogenPerWater = 2.016 / 18.0154;

double Value_At(const Vect_Reel& v, int pos) {
  return pos > 0 ? v.Get(pos) : 0.0;
}

// Mass m of element e that leaves with the top gas: as its gases, or as dust oxide.
void To_Gas(const Thermo_Base& thermo, int e, double m, Bed_Results& out) {
  if (thermo.Elt_Gas_Flag().Get(e)) {
    for (const Gas_Share& share : Element_Gases(thermo, e)) {
      if (share.gas != 0) out.Gt.Add(share.gas, m * Gas_Mass_Per_Element(thermo, share));
    }
  } else {
    // The ratio is element mass per oxide mass, so at 0.5 a mass of 2 leaves as 4 of oxide.
    out.Go.Add(e, m / thermo.Elt_Oxide_Ratio().Get(e));
  }
}

// A material that the bed charges: its quantity, composition and yields (to the iron, the
// slag or the gas).
struct Charged_Material {
  double x;
  // Both pointers are borrowed from the run's compositions and yields, which must keep their
  // storage while the list is in use.
  const double* w;  // by element, from 0
  const double* y;
};

// The materials that the bed X charges: a material at 0 adds nothing to the sums below.
std::vector<Charged_Material> Charged(const Run_Materials& run, const Vect_Reel& X,
                                      const Mat_Reel& yields) {
  std::vector<Charged_Material> charged;
  for (int j = 1; j <= run.Count(); ++j) {
    if (X.Get(j) == 0.0) continue;
    charged.push_back(
        {X.Get(j), Composition(run, j).Elements().data(), yields.Column(j).Elements().data()});
  }
  return charged;
}

double Density(double mass, double volume) {
  return volume > 0.0 ? mass / volume : 0.0;
}

}  // namespace

void Calc_Fonte(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out) {
  const Thermo_Base& th = *in.thermo;
  const Run_Materials& run = *in.run;
  const Vect_Reel& ret = in.model->Return_Data();
  const double R1 = ret.Get(1), R2 = ret.Get(2), R3 = ret.Get(3), R4 = ret.Get(4);
  const Bed_Positions p = Find_Bed_Positions(th);
  const int n = th.Elt_Count();
  const std::vector<Charged_Material> charged = Charged(run, X, run.Yf);
  auto iron_from_materials = [&](int e) {
    double s = 0.0;
    for (const Charged_Material& m : charged) s += m.x * m.y[e - 1] * m.w[e - 1];
    return s;
  };
  out.P.SetCount(n);
  out.Q.SetCount(n);
  const double dilution = R1 * R4;
  for (int e = 1; e <= n; ++e) {
    if (Base_Element(e, p)) continue;
    // The returns hold R4 times the iron's own content, so with s from the materials P = s + R1 ×
    // R4 × RYf × P, solved here for P: s = 0.006, R1 × R4 = 0.5 and RYf = 0.8 give 0.006 / 0.6 =
    // 0.01. The product must stay below 1, the condition Returns_Settle tests.
    out.P.Put(e, iron_from_materials(e) / (1.0 - run.RYf.Get(e) * dilution));
    out.Q.Put(e, R4 * out.P.Get(e));
  }
  out.P.Put(p.C, in.model->Carbon_Target());
  out.P.Put(p.Si, R1 * R3 * run.RYf.Get(p.Si) + iron_from_materials(p.Si));
  out.Q.Put(p.C, R2);
  out.Q.Put(p.Si, R3);
  // Iron is the remainder, so this follows the other Puts into Q and precedes the iron balance
  // that reads it.
  out.Q.Put(p.Fe, 1.0 - out.Q.Sum());
  out.P.Put(p.Fe, R1 * out.Q.Get(p.Fe) * run.RYf.Get(p.Fe) + iron_from_materials(p.Fe));
}

void Calc_Laitier(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out) {
  const Thermo_Base& th = *in.thermo;
  const Run_Materials& run = *in.run;
  const double R1 = in.model->Return_Data().Get(1);
  const Bed_Positions p = Find_Bed_Positions(th);
  const Vect_Reel& mo = th.Elt_Oxide_Ratio();
  const std::vector<Charged_Material> charged = Charged(run, X, run.Ys);
  out.S.SetCount(th.Elt_Count());
  for (int e = 1; e <= th.Elt_Count(); ++e) {
    // Iron and silicon stay in this loop, unlike in the first loop of Calc_Fonte.
    if (e == p.O || e == p.C) continue;
    double s = R1 * out.Q.Get(e) * run.RYs.Get(e);
    for (const Charged_Material& m : charged) s += m.x * m.w[e - 1] * m.y[e - 1];
    out.S.Put(e, s / mo.Get(e));
  }
  out.Basicity = Indice_Basicite(th, out.S);
}

double Indice_Basicite(const Thermo_Base& thermo, const Vect_Reel& S) {
  const Name_List& names = thermo.Elt_Names();
  auto slag = [&](const char* name) { return Value_At(S, names.Find_Name(name, true)); };
  const double acid = slag("Si") + slag("Al");
  // Negated so that a NaN sum gives 0, as a zero or negative one does.
  if (!(acid > 0.0)) return 0.0;
  return (slag("Ca") + slag("Mn") + slag("Mg")) / acid;
}

void Top_Gas_Masses(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out) {
  const Thermo_Base& th = *in.thermo;
  const Run_Materials& run = *in.run;
  const double R1 = in.model->Return_Data().Get(1);
  const Bed_Positions p = Find_Bed_Positions(th);
  const int n_mat = run.Count();
  out.Gt.SetCount(th.Gas_Count());
  out.Go.SetCount(th.Elt_Count());
  const std::vector<Charged_Material> charged = Charged(run, X, run.Yg);
  for (int e = 1; e <= th.Elt_Count(); ++e) {
    if (e == p.O || e == p.C) continue;
    for (const Charged_Material& m : charged) {
      To_Gas(th, e, m.x * m.w[e - 1] * m.y[e - 1], out);
    }
    To_Gas(th, e, R1 * out.Q.Get(e) * run.RYg.Get(e), out);
  }
  const double blast = X.Get(n_mat + 1);
  // CO, CO2 and N2 are those of the programme and of the blast alone.
  out.Gt.Put(p.CO, X.Get(n_mat + 2));
  out.Gt.Put(p.CO2, X.Get(n_mat + 3));
  out.Gt.Put(p.N2, blast * Blast_N2());
  // Added rather than put, to keep the H2O and H2 that the elements gave above; the Puts replace
  // what is there, so these lines must follow the loop. Of 100 of blast vapour, 5 stays vapour and
  // 95 becomes about 10.63 of H2.
  out.Gt.Add(p.H2O, blast * Blast_H2O() * kBlastWaterKept);
  out.Gt.Add(p.H2, blast * Blast_H2O() * (1.0 - kBlastWaterKept) * kHydrogenPerWater);
}

void Calc_Gaz(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out) {
  Top_Gas_Masses(in, X, out);
  const Thermo_Base& th = *in.thermo;
  Mol_Fractions mol = MolFrac(out.Gt, th.Gas_Molar_Mass());
  out.GtFrac.Assign(*mol.fractions);
  out.Vt = mol.volume;
  // The dust in Go is not part of this mass.
  out.Rho_t = Density(out.Gt.Sum(), out.Vt);
}

void Calc_Vent(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out) {
  const Thermo_Base& th = *in.thermo;
  const Bed_Positions p = Find_Bed_Positions(th);
  const double m = X.Get(in.run->Count() + 1);
  out.Gb.SetCount(th.Gas_Count());
  out.Gb.Put(p.O2, Blast_O2() * m + in.model->Comb_Data().Get(2));
  out.Gb.Put(p.N2, Blast_N2() * m);
  out.Gb.Put(p.H2O, Blast_H2O() * m);
  out.Mb = out.Gb.Sum();
  Mol_Fractions mol = MolFrac(out.Gb, th.Gas_Molar_Mass());
  out.GbFrac.Assign(*mol.fractions);
  out.Rho_b = Density(out.Mb, mol.volume);
  // Scaled last, since Mb and the volume from MolFrac need the actual masses; without blast mass
  // Gb is left as it is.
  if (out.Mb > 0.0) out.Gb.Scale(1.0 / out.Mb);
}

void Calc_Results(const Result_Inputs& in, const Vect_Reel& X, Bed_Results& out) {
  Calc_Fonte(in, X, out);
  Calc_Laitier(in, X, out);
  Calc_Gaz(in, X, out);
  Calc_Vent(in, X, out);
}

}  // namespace meltora
