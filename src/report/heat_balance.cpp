/*
 * Works out the heat balance of the cupola from a solved run, per tonne of iron. Balance_Terms
 * turns a charged material, or the returns, into a Charge and computes its heats per unit of mass.
 * Compute_Heat_Balance weights them by the charged masses, adds them to the input rows, then fills
 * the outputs from the iron, slag, gas and dust vectors. Inputs and outputs are computed
 * independently: nothing here forces them to agree, so their difference shows how well the run
 * closes.
 */
#include "report/heat_balance.h"

#include <numeric>
#include <vector>

#include "engine/dilution.h"
#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "materials/categories.h"
#include "project/project_model.h"
#include "report/report_text.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

constexpr double kReturnsPresent = 1e-8;
// Mass of water formed per mass of hydrogen, and its latent heat.
constexpr double kWaterPerHydrogen = 18.0154 / 1.008 / 2.0;
constexpr double kLatentHeatWater = 2.43;

// One charged material as the balance sees it, element by element: its composition, the
// oxidised fraction of each element and the dissociation heat.
struct Charge {
  // Indexed by element number from 1; slot 0 is unused.
  std::vector<double> c, st, dh;
};

class Balance_Terms {
 public:
  explicit Balance_Terms(const Bed_Report_Input& in)
      : in_(in), t_(in.thermo), n_(in.thermo.Elt_Count()) {}

  Charge Material(int j) const {
    Charge ch = Empty();
    for (int i = 1; i <= n_; ++i) {
      ch.c[i] = Content(in_.materials, j, i);
      ch.st[i] = Entry(in_.materials.St, i, j);
      ch.dh[i] = Entry(in_.materials.Dis, i, j);
    }
    return ch;
  }

  // The returns take their composition from the run's results, but their oxidised fractions and
  // dissociation heats from the run's materials.
  Charge Returns() const {
    Charge ch = Empty();
    for (int i = 1; i <= n_; ++i) {
      ch.c[i] = Entry(in_.results.Q, i);
      ch.st[i] = Entry(in_.materials.RSt, i);
      ch.dh[i] = Entry(in_.materials.RDis, i);
    }
    return ch;
  }

  // Sensible heat of the elements as charged, metal or oxide.
  double Heat(const Charge& ch) const {
    const Run_Enthalpies& h = in_.enthalpies;
    double sum = 0.0;
    for (int i = 1; i <= n_; ++i) {
      // H3 is per mass of oxide, so the oxidised part is first turned into oxide mass. With c =
      // 0.2, st = 0.5 and a ratio of 0.5, 0.1 of metal is weighted by H1 and 0.1 / 0.5 = 0.2 of
      // oxide by H3.
      sum += ch.c[i] * ((1.0 - ch.st[i]) * Entry(h.H1, i) +
                        ch.st[i] * Quotient(Entry(h.H3, i), Entry(t_.Elt_Oxide_Ratio(), i)));
    }
    return sum;
  }

  // Reduction heat of the metallic part, less the dissociation heat.
  double React(const Charge& ch) const {
    double sum = 0.0;
    for (int i = 1; i <= n_; ++i) {
      // The dissociation heat applies to the whole content, not only to the metallic part.
      sum += ch.c[i] * (1.0 - ch.st[i]) * Entry(t_.Elt_Reduction_H(), i) - ch.c[i] * ch.dh[i];
    }
    return sum;
  }

  // Dilution heat of the metallic part, carbon and silicon through their own law.
  double Dilu(const Charge& ch) const {
    const Engine_Elements& p = t_.Positions();
    double sum = 0.0;
    for (int i = 1; i <= n_; ++i) sum += ch.c[i] * (1.0 - ch.st[i]) * Dilution(i);
    const double carbon = At(ch.c, p.C);
    const double silicon = At(ch.c, p.Si) * (1.0 - At(ch.st, p.Si));
    // DilCS treats carbon and silicon together, so their separate linear terms are taken out of
    // the sum; leaving them in would count both elements twice.
    return sum + Dil(carbon, silicon) - carbon * Dilution(p.C) - silicon * Dilution(p.Si);
  }

  double Dil(double carbon, double silicon) const {
    const Engine_Elements& p = t_.Positions();
    return DilCS(Dilution(p.C), Dilution(p.Si), t_.Elt_Dilution_H12(), carbon, silicon);
  }
  double Dilution(int i) const { return Entry(t_.Elt_Dilution_H0(), i); }

  // Mass of hydrogen charged as oxide (water), per mass of the charge.
  double Hydrogen_Oxide(const Charge& ch) const {
    const int h = t_.Positions().H;
    return At(ch.c, h) * At(ch.st, h);
  }

 private:
  Charge Empty() const {
    // One slot more than there are elements, so that element numbers index the vectors directly.
    const auto size = static_cast<std::size_t>(n_ + 1);
    return {std::vector<double>(size), std::vector<double>(size), std::vector<double>(size)};
  }
  // An element without a valid position counts as 0 instead of reading outside the vector.
  double At(const std::vector<double>& v, int i) const { return i >= 1 && i <= n_ ? v[i] : 0.0; }

  // Held by reference: the input must outlive this object.
  const Bed_Report_Input& in_;
  const Thermo_Base& t_;
  int n_;
};

double Sum_Of(const Vect_Reel& a, const Vect_Reel& b) {
  // The first vector sets how many terms are added.
  return Dot(a.GetCount(), a, b);
}

double Sum(const std::array<double, 5>& rows) {
  return std::accumulate(rows.begin(), rows.end(), 0.0);
}

}  // namespace

double Heat_Balance::Heat_In() const {
  return Sum(heat_in);
}
double Heat_Balance::Chem_In() const {
  return Sum(chem_in);
}
double Heat_Balance::Heat_Out() const {
  return Sum(heat_out);
}
double Heat_Balance::Chem_Out() const {
  return Sum(chem_out);
}

Heat_Balance Compute_Heat_Balance(const Bed_Report_Input& in) {
  const Balance_Terms terms(in);
  const Run_Materials& m = in.materials;
  const Bed_Results& r = in.results;
  const Thermo_Base& t = in.thermo;
  const Vect_Reel& temp = in.project.Temp_Data();
  const double r1 = in.project.Return_Data().Get(1);
  const int n_metal = m.n_scrap + m.n_pig;
  bool ok = false;
  const int coke = Class_Of_Name("coke", t.Class_Names(), ok);

  Heat_Balance b;
  double hydrogen = 0.0;
  // Row of each material: scrap, pig iron, other, coke (0-based).
  auto row_of = [&](int j) {
    // Position decides before class: a scrap or pig iron goes to its own row whatever its class.
    // Among the others, coke gets row 3 only if the database knows that class and the class list
    // reaches j.
    if (j <= m.n_scrap) return 0;
    if (j <= n_metal) return 1;
    return m.classes.GetCount() >= j && coke != 0 && m.classes.Get(j) == coke ? 3 : 2;
  };
  for (int j = 1; j <= m.Count(); ++j) {
    const double x = Entry(in.X, j);
    const Charge ch = terms.Material(j);
    const int row = row_of(j);
    b.heat_in[row] += 1000.0 * x * terms.Heat(ch);
    // Dilution heat is counted for scraps and pig irons only; the other materials bring reduction
    // and dissociation heat alone.
    b.chem_in[row] += 1000.0 * x * (terms.React(ch) + (j <= n_metal ? terms.Dilu(ch) : 0.0));
    b.mass[row] += 1000.0 * x;
    hydrogen += x * terms.Hydrogen_Oxide(ch);
  }
  // The returns share the pig irons' row. Their mass is added even when it is too small for the
  // heat terms below.
  b.mass[1] += 1000.0 * r1;
  if (r1 > kReturnsPresent) {
    const Charge returns = terms.Returns();
    b.heat_in[1] += 1000.0 * r1 * terms.Heat(returns);
    b.chem_in[1] += 1000.0 * r1 * (terms.React(returns) + terms.Dilu(returns));
    hydrogen += r1 * terms.Hydrogen_Oxide(returns);
  }
  const Run_Enthalpies& h = in.enthalpies;
  // The blast brings sensible heat only; its chemical entry stays 0.
  b.heat_in[4] = 1000.0 * r.Mb * Sum_Of(r.Gb, h.Hb);

  const double ct = in.project.Carbon_Target();
  const double st = in.project.Silicon_Target();
  const Engine_Elements& p = t.Positions();
  b.heat_out[0] = 1000.0 * Sum_Of(r.P, h.H2);
  // As in Dilu, the linear terms of carbon and silicon give way to their joint law, here taken at
  // the project's target contents.
  b.chem_out[0] =
      1000.0 * (Sum_Of(r.P, t.Elt_Reduction_H()) + Sum_Of(r.P, t.Elt_Dilution_H0()) +
                terms.Dil(ct, st) - terms.Dilution(p.C) * ct - terms.Dilution(p.Si) * st);
  b.heat_out[1] = 1000.0 * Sum_Of(r.S, h.H4);
  b.heat_out[2] = 1000.0 * Sum_Of(r.Gt, h.Ht);
  b.chem_out[2] = 1000.0 * Sum_Of(r.Gt, t.Gas_PCS());
  // The wall losses are an unknown of the run itself, stored in X four places after the last
  // material.
  b.heat_out[3] = 1000.0 * Entry(in.X, m.Count() + 4);
  b.heat_out[4] = 1000.0 * Sum_Of(r.Go, h.H5);
  // Each kg of hydrogen charged as water stands for 18.0154 / 1.008 / 2 = 8.94 kg of water, which
  // at 2.43 MJ/kg carry off about 21.7 MJ.
  b.chem_out[4] = 1000.0 * hydrogen * kWaterPerHydrogen * kLatentHeatWater;

  // Blast and top gas are given as volumes: 900 kg at 1.2 kg/m³ make 750 m³.
  b.mass[4] = Quotient(1000.0 * r.Mb, r.Rho_b);
  b.mass[5] = 1000.0 * r.P.Sum();
  b.mass[6] = 1000.0 * r.S.Sum();
  b.mass[7] = Quotient(1000.0 * r.Gt.Sum(), r.Rho_t);
  // The four charge rows share one temperature. Rows 8 and 9, wall losses and dust with water,
  // keep 0 for both mass and temperature.
  for (int k = 0; k < 4; ++k) b.temp[static_cast<std::size_t>(k)] = Entry(temp, 2);
  b.temp[4] = Entry(temp, 1);
  b.temp[5] = Entry(temp, 3);
  b.temp[6] = Entry(temp, 4);
  b.temp[7] = Entry(temp, 5);
  return b;
}

}  // namespace meltora
