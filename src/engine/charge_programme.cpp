#include "engine/charge_programme.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/bed_positions.h"
#include "engine/dilution.h"
#include "engine/gas_valuation.h"
#include "engine/material_data.h"
#include "engine/programme_memo.h"
#include "materials/element_groups.h"
#include "project/project_model.h"
#include "text/name_list.h"
#include "text/string_edit.h"
#include "thermo/blast_air.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

// Water formed per mass of hydrogen, and its latent heat.
constexpr double kWaterPerHydrogen = 18.0154 / 1.008 / 2.0;
constexpr double kLatentHeatWater = 2.43;
// The blast's water vapour: 5 % leaves as vapour, 95 % is split, giving this mass of hydrogen
// per mass of water and leaving its oxygen.
constexpr double kBlastWaterKept = 0.05;
constexpr double kBlastWaterSplit = 0.95;
constexpr double kHydrogenFromWater = 0.10630904670448617;
constexpr double kOxygenPerWater = 0.8880735370849384;
// Relative to a row's largest entry, what the sums of a few dozen terms leave when they cancel.
constexpr double kRoundingResidue = 64 * std::numeric_limits<double>::epsilon();
// A basicity index of -1 asks for no basicity row.
constexpr double kNoBasicity = -1.0;

using Row = Programme_Row;

std::string Material_Name(const Run_Materials& run, int m) {
  return Trimmed(static_cast<const Name_List&>(run.compositions->Attached()).Get(m));
}

std::string Fixed_Row_Name(const Run_Materials& run, int m) {
  return "fixe_" + Material_Name(run, m);
}

int Metallic_Count(const Run_Materials& run) {
  return run.n_scrap + run.n_pig;
}

// The study numbers, besides the returns data, that the balance rows, the basicity and slag
// rows and the column costs read.
Study_Key Part_Key(const Project_Model& m, Programme_Memo::Part part) {
  if (part == Programme_Memo::kBalance) {
    return Key_Of({m.Carbon_Target(), m.Silicon_Target()}, {&m.Comb_Data(), &m.Gen_Data()});
  }
  return Key_Of({}, {&m.Quality_Data()});
}
Study_Key Costs_Key(const Project_Model& m) {
  return Key_Of({m.Carbon_Target()}, {&m.Price_Data()});
}
// All of them: what a pivot programme shares with the others.
Study_Key Pivot_Key(const Project_Model& m) {
  Study_Key key = Part_Key(m, Programme_Memo::kBalance);
  for (const Study_Key& k : {Part_Key(m, Programme_Memo::kQuality), Costs_Key(m)}) {
    key.insert(key.end(), k.begin(), k.end());
  }
  return key;
}

Programme_Memo::Pivot_Slot& Pivot_Slot_Of(const Programme_Inputs& in) {
  return in.memo->At(in.model->Return_Data()).pivot;
}

class Builder {
 public:
  explicit Builder(const Programme_Inputs& in)
      : th_(*in.thermo),
        model_(*in.model),
        run_(*in.run),
        h_(*in.enthalpies),
        m_(in.matrices),
        p_(Find_Bed_Positions(th_)),
        n_(th_.Elt_Count()),
        n_mat_(run_.Count()),
        n_metal_(Metallic_Count(run_)),
        mo_(th_.Elt_Oxide_Ratio()),
        hred_(th_.Elt_Reduction_H()),
        hdil0_(th_.Elt_Dilution_H0()),
        R1_(model_.Return_Data().Get(1)),
        R2_(model_.Return_Data().Get(2)),
        R3_(model_.Return_Data().Get(3)),
        R4_(model_.Return_Data().Get(4)),
        Cf_(model_.Carbon_Target()),
        Sif_(model_.Silicon_Target()),
        memo_(in.memo != nullptr ? &in.memo->At(model_.Return_Data()) : nullptr) {
    for (int m = 1; m <= n_mat_; ++m) compositions_.push_back(&Composition(run_, m));
  }

  // The rows that `make` adds, or the same rows from the run's memo when it holds them for
  // the returns data and the study numbers in use.
  void Shared_Rows(Programme_Memo::Part part, void (Builder::*make)()) {
    if (memo_ == nullptr) return (this->*make)();
    Study_Key key = Part_Key(model_, part);
    if (const auto* kept = memo_->rows[part].Find(key)) {
      rows_.insert(rows_.end(), kept->begin(), kept->end());
      return;
    }
    const std::size_t first = rows_.size();
    (this->*make)();
    memo_->rows[part].Keep(std::move(key),
                           {rows_.begin() + static_cast<std::ptrdiff_t>(first), rows_.end()});
  }

  void Balance_Rows() {
    // What each element's gases carry off, the same for every material.
    gas_heat_.assign(static_cast<std::size_t>(n_) + 1, 0.0);
    gas_oxygen_.assign(static_cast<std::size_t>(n_) + 1, 0.0);
    for (int e = 1; e <= n_; ++e) {
      if (e == p_.O) continue;
      if (th_.Elt_Gas_Flag().Get(e)) gas_heat_[static_cast<std::size_t>(e)] = Gas_Heat(e);
      if (e != p_.C) gas_oxygen_[static_cast<std::size_t>(e)] = Gas_Oxygen(e);
    }
    Metal_Row();
    Heat_Row();
    Loss_Row();
    Oxygen_Row();
    Carbon_Row();
    Combustion_Row();
    Silicon_Row();
  }

  void Quality_Rows() {
    Basicity_Row();
    Slag_Row();
  }

  void Basicity_Row() {
    const double B = model_.Quality_Data().Get(1);
    if (B == kNoBasicity) return;
    Row& r = New_Row("basicite", true);
    const struct {
      int e;
      double weight;
    } terms[] = {{p_.Ca, 1.0}, {p_.Mn, 1.0}, {p_.Mg, 1.0}, {p_.Si, -B}, {p_.Al, -B}};
    for (int m = 1; m <= n_mat_; ++m) {
      for (const auto& t : terms) {
        if (t.e > 0) r.a[Col(m)] += t.weight * W(m, t.e) * Ys(t.e, m) / mo_.Get(t.e);
      }
    }
    r.b = R1_ * B * R3_ * run_.RYs.Get(p_.Si) / mo_.Get(p_.Si);
  }

  void Slag_Row() {
    const double slag = model_.Quality_Data().Get(2);
    if (!(slag > 0.0)) return;
    Row& r = New_Row("laitier", false);
    const double f = run_.RYs.Get(p_.Fe) / mo_.Get(p_.Fe);
    for (int m = 1; m <= n_mat_; ++m) {
      double a = F_R(m) * f;
      for (int e = 1; e <= n_; ++e) {
        if (e != p_.C && e != p_.O) a -= W(m, e) * Ys(e, m) / mo_.Get(e);
      }
      r.a[Col(m)] = a;
    }
    r.b = R1_ * R3_ * run_.RYs.Get(p_.Si) / mo_.Get(p_.Si) - slag + f * R1_ * (1.0 - R2_ - R3_);
  }

  void Limit_Rows() {
    const Vect_Reel& gen = model_.Gen_Data();
    const double fer_max = gen.Get(2);
    const double fer_min = gen.Get(3);
    if (fer_max > kLimitSet) Scrap_Share_Row("ferrailles_maxi", 1.0, fer_max);
    if (fer_min > kLimitSet) Scrap_Share_Row("ferrailles_mini", -1.0, -fer_min);
    if (gen.Get(4) > kLimitSet) {
      Weighted_Row("Mn_equivalent", Mn_Equivalent(), Mn_Equivalent_Coefs(), gen.Get(4));
    }
    if (gen.Get(5) > kLimitSet) {
      Weighted_Row("Sn_equivalent", Sn_Equivalent(), Sn_Equivalent_Coefs(), gen.Get(5));
    }
    if (gen.Get(6) > 0.0) {
      Row& r = New_Row("oligoelements", false);
      r.b = gen.Get(6);
      for (int e = 1; e <= n_; ++e) {
        if (!Base_Element(e, p_)) Trace_Contribution(r, e, 1.0);
      }
    }
    for (int k = 1; k <= model_.Constraint_Count(); ++k) {
      const Vect_Reel& coefs = model_.Constraint_Coefs(k);
      Weighted_Row("contrainte_" + std::to_string(k), model_.Constraint_Names(k), coefs,
                   coefs.Get(coefs.GetCount()));
    }
    for (int m = 1; m <= n_mat_; ++m) Bound_Rows(m);
  }

  // Every metallic material but `free` fixed to q[i].
  void Fixed_Rows(int free, const Vect_Reel& q) {
    for (int i = 1; i <= n_metal_; ++i) {
      if (i == free) continue;
      Row& r = New_Row(Fixed_Row_Name(run_, i), true);
      r.a[Col(i)] = 1.0;
      r.b = q.Get(i);
    }
  }

  std::unique_ptr<Charge_Programme> Finish() {
    auto prog = std::make_unique<Charge_Programme>();
    const int rows = static_cast<int>(rows_.size());
    prog->A.SetSize(rows, Cols());
    prog->b.SetCount(rows);
    for (int i = 1; i <= rows; ++i) {
      const Row& r = rows_[static_cast<std::size_t>(i - 1)];
      const double residue = Rounding_Residue(r);
      for (int j = 1; j <= Cols(); ++j) {
        const double a = r.a[Col(j)];
        if (std::abs(a) > residue) prog->A.Put(i, j, a);
      }
      prog->b.Put(i, r.b);
      if (r.equality) prog->n_eq = static_cast<std::int16_t>(i);
      prog->names.rows.push_back(r.name);
    }
    prog->c.Assign(Costs());
    for (int m = 1; m <= n_mat_; ++m) prog->names.columns.push_back(Name(m));
    for (const char* name : {"vent", "CO", "CO2", "pertes"}) prog->names.columns.push_back(name);
    return prog;
  }

 private:
  int Cols() const { return n_mat_ + 4; }
  // Index into Row::a of column j (1-based).
  static std::size_t Col(int j) { return static_cast<std::size_t>(j - 1); }
  int Blast() const { return n_mat_ + 1; }
  int CO() const { return n_mat_ + 2; }
  int CO2() const { return n_mat_ + 3; }
  int Losses() const { return n_mat_ + 4; }

  double W(int m, int e) const { return compositions_[static_cast<std::size_t>(m - 1)]->Get(e); }
  double St(int e, int m) const { return m_.St->Get(e, m); }
  double Dis(int e, int m) const { return m_.Dis->Get(e, m); }
  double Yf(int e, int m) const { return m_.Yf->Get(e, m); }
  double Ys(int e, int m) const { return m_.Ys->Get(e, m); }
  double Yg(int e, int m) const { return m_.Yg->Get(e, m); }
  bool Metallic(int m) const { return m <= n_metal_; }

  int Study_Index(int m) const { return Study_Place(run_, m); }
  std::string Name(int m) const { return Material_Name(run_, m); }

  const Vect_Reel& Costs() {
    if (memo_ == nullptr) return *(own_costs_ = Column_Costs({&th_, &model_, &run_}));
    Study_Key key = Costs_Key(model_);
    if (const auto* kept = memo_->costs.Find(key)) return **kept;
    return *memo_->costs.Keep(std::move(key), Column_Costs({&th_, &model_, &run_}));
  }

  Row& New_Row(std::string name, bool equality) {
    rows_.push_back(
        {std::move(name), std::vector<double>(static_cast<std::size_t>(Cols())), 0.0, equality});
    return rows_.back();
  }

  // Entries that cancel in exact arithmetic come out at the rounding level of the row's
  // largest entry; the entries at or below it are zeros, or a solver may find the programme
  // infeasible.
  static double Rounding_Residue(const Row& r) {
    double largest = 0.0;
    for (double a : r.a) largest = std::max(largest, std::abs(a));
    return kRoundingResidue * largest;
  }

  double Dil(double vC, double vSi) const {
    return DilCS(hdil0_.Get(p_.C), hdil0_.Get(p_.Si), th_.Elt_Dilution_H12(), vC, vSi);
  }

  // The minor elements that the returns replace by iron, per tonne of material m.
  double F_R(int m) const {
    double s = 0.0;
    for (int e = 1; e <= n_; ++e) {
      if (!Base_Element(e, p_)) s += Yf(e, m) * W(m, e);
    }
    return R1_ * R4_ * s;
  }
  double E_In() const { return h_.H1.Get(p_.Fe) + hred_.Get(p_.Fe); }
  double E_Out() const {
    const int fe = p_.Fe;
    return run_.RDis.Get(fe) + run_.RYf.Get(fe) * (h_.H2.Get(fe) + hred_.Get(fe)) +
           run_.RYs.Get(fe) * h_.H4.Get(fe) / mo_.Get(fe) +
           run_.RYg.Get(fe) * h_.H5.Get(fe) / mo_.Get(fe);
  }
  // Heat carried off by the gases that a mass unit of element e forms.
  double Gas_Heat(int e) const {
    double g = 0.0;
    for (const Gas_Share& share : Element_Gases(th_, e)) {
      if (share.gas == 0) continue;
      g += Gas_Mass_Per_Element(th_, share) * (h_.Ht.Get(share.gas) + th_.Gas_PCS().Get(share.gas));
    }
    return g;
  }
  // Oxygen taken per mass unit of element e that leaves with the gas.
  double Gas_Oxygen(int e) const {
    const auto shares = Element_Gases(th_, e);
    if (shares[0].gas == 0) return 1.0 / mo_.Get(e) - 1.0;
    double g = 0.0;
    for (const Gas_Share& share : shares) {
      if (share.gas != 0) g += Gas_Mass_Per_Element(th_, share) - share.fraction;
    }
    return g;
  }

  void Metal_Row() {
    Row& r = New_Row("metal", true);
    const double k = 1.0 - R1_ * R4_ * run_.RYf.Get(p_.Fe);
    for (int m = 1; m <= n_mat_; ++m) {
      double a = Yf(p_.Si, m) * W(m, p_.Si) + Yf(p_.Fe, m) * W(m, p_.Fe);
      for (int e = 1; e <= n_; ++e) {
        if (!Base_Element(e, p_)) a += k * Yf(e, m) * W(m, e);
      }
      r.a[Col(m)] = a;
    }
    r.b = (1.0 - Cf_) - R1_ * (R3_ * run_.RYf.Get(p_.Si) + run_.RYf.Get(p_.Fe) * (1.0 - R2_ - R3_));
  }

  // Mass of element e that the returns bring back per tonne of material m: the share of m's
  // e that goes to the iron and comes round again (0 for C, Si, O and Fe, which the returns
  // carry in fixed shares).
  double Returns_Share(int e, int m) const {
    if (Base_Element(e, p_)) return 0.0;
    const double rho = R1_ * R4_;
    return W(m, e) * run_.Yf.Get(e, m) * rho / (1.0 - run_.RYf.Get(e) * rho);
  }

  // Heat of a mass unit of element e charged in state st (oxidised fraction), with its
  // reduction heat.
  double Charge_Heat(int e, double st) const {
    return (1.0 - st) * (h_.H1.Get(e) + hred_.Get(e)) + st * h_.H3.Get(e) / mo_.Get(e);
  }

  // The heat row's coefficient of material m: its elements as charged, in their own states,
  // and the minor elements that it brings back through the returns, in the returns' state and
  // with their dissociation and dilution heats, as the printed heat balance counts them; then
  // what leaves with the iron, the slag and the gas (the working yields include the returns).
  double Material_Heat(int m) const {
    double a = 0.0;
    for (int e = 1; e <= n_; ++e) {
      if (e == p_.O) continue;
      const double w = W(m, e);
      const double st = run_.St.Get(e, m);
      const double mo = mo_.Get(e);
      const double Y = run_.Yf.Get(e, m) + run_.Ys.Get(e, m) + run_.Yg.Get(e, m);
      const double r = Returns_Share(e, m);
      const double rst = run_.RSt.Get(e);
      const double RY = run_.RYf.Get(e) + run_.RYs.Get(e) + run_.RYg.Get(e);
      a += w * Y * Charge_Heat(e, st) + r * RY * Charge_Heat(e, rst);
      if (e != p_.C) {
        a -= w * (Yf(e, m) * (h_.H2.Get(e) + hdil0_.Get(e) + hred_.Get(e)) +
                  Ys(e, m) * h_.H4.Get(e) / mo);
        a -= Yg(e, m) * w *
             (th_.Elt_Gas_Flag().Get(e) ? gas_heat_[static_cast<std::size_t>(e)]
                                        : h_.H5.Get(e) / mo);
      }
      // The dissociation heat, counted once for every element.
      a -= w * Dis(e, m) + r * run_.RDis.Get(e);
      if (Metallic(m) && !Base_Element(e, p_)) a += w * Y * (1.0 - st) * hdil0_.Get(e);
      a += r * RY * (1.0 - rst) * hdil0_.Get(e);
    }
    if (Metallic(m)) {
      a += Dil(W(m, p_.C) * (1.0 - St(p_.C, m)), W(m, p_.Si) * (1.0 - St(p_.Si, m)));
    }
    const int H = p_.H;
    a -= (W(m, H) * run_.St.Get(H, m) + Returns_Share(H, m) * run_.RSt.Get(H)) * kWaterPerHydrogen *
         kLatentHeatWater;
    a += F_R(m) * (E_Out() - E_In());
    return a;
  }

  void Heat_Row() {
    Row& r = New_Row("chaleur", true);
    for (int m = 1; m <= n_mat_; ++m) r.a[Col(m)] = Material_Heat(m);
    const Vect_Reel& hb = h_.Hb;
    const Vect_Reel& ht = h_.Ht;
    const Vect_Reel& pcs = th_.Gas_PCS();
    r.a[Col(Blast())] = Blast_O2() * hb.Get(p_.O2) + Blast_N2() * (hb.Get(p_.N2) - ht.Get(p_.N2)) +
                        Blast_H2O() * (hb.Get(p_.H2O) - kBlastWaterKept * ht.Get(p_.H2O) -
                                       kHydrogenFromWater * (ht.Get(p_.H2) + pcs.Get(p_.H2)));
    r.a[Col(CO())] = -(ht.Get(p_.CO) + pcs.Get(p_.CO));
    r.a[Col(CO2())] = -ht.Get(p_.CO2);
    r.a[Col(Losses())] = -1.0;

    const int C = p_.C;
    const int Si = p_.Si;
    const double o2_add = model_.Comb_Data().Get(2);
    r.b =
        -R1_ * (R2_ * (h_.H1.Get(C) + hred_.Get(C)) + R3_ * (h_.H1.Get(Si) + hred_.Get(Si)) +
                Dil(R2_, R3_)) +
        R1_ * R3_ *
            (run_.RDis.Get(Si) +
             run_.RYf.Get(Si) * (h_.H2.Get(Si) + hred_.Get(Si) + hdil0_.Get(Si)) +
             (run_.RYs.Get(Si) * h_.H4.Get(Si) + run_.RYg.Get(Si) * h_.H5.Get(Si)) / mo_.Get(Si)) +
        Cf_ * (h_.H2.Get(C) + hred_.Get(C)) + Dil(Cf_, Sif_) - hdil0_.Get(Si) * Sif_ +
        (E_Out() - E_In()) * R1_ * (1.0 - R2_ - R3_) - o2_add * hb.Get(p_.O2);
  }

  void Loss_Row() {
    Row& r = New_Row("bilan_pertes", true);
    r.a[Col(Losses())] = 1.0;
    const Vect_Reel& gen = model_.Gen_Data();
    // Annual production as the bounds take it: 0.1 kt when not given.
    const double q_an = gen.Get(1) > 0.0 ? gen.Get(1) : 0.1;
    r.b = model_.Comb_Data().Get(3) * gen.Get(8) * gen.Get(7) / q_an / 1000.0;
  }

  void Oxygen_Row() {
    Row& r = New_Row("oxygene", true);
    for (int m = 1; m <= n_mat_; ++m) {
      double a = W(m, p_.O);
      for (int e = 1; e <= n_; ++e) {
        if (e == p_.C || e == p_.O) continue;
        const double w = W(m, e);
        a -= Ys(e, m) * w * (1.0 / mo_.Get(e) - 1.0) +
             Yg(e, m) * w * gas_oxygen_[static_cast<std::size_t>(e)];
      }
      r.a[Col(m)] = a;
    }
    const Vect_Reel& gp = th_.Gas_Pure_Content();
    r.a[Col(Blast())] = Blast_O2() + Blast_H2O() * kOxygenPerWater * kBlastWaterSplit;
    r.a[Col(CO())] = -(1.0 - gp.Get(p_.CO));
    r.a[Col(CO2())] = -(1.0 - gp.Get(p_.CO2));
    r.b = -model_.Comb_Data().Get(2);
  }

  void Carbon_Row() {
    Row& r = New_Row("carbone", true);
    for (int m = 1; m <= n_mat_; ++m) r.a[Col(m)] = W(m, p_.C);
    const Vect_Reel& gp = th_.Gas_Pure_Content();
    r.a[Col(CO())] = -gp.Get(p_.CO);
    r.a[Col(CO2())] = -gp.Get(p_.CO2);
    r.b = Cf_ - R1_ * R2_;
  }

  void Combustion_Row() {
    Row& r = New_Row("combustion", true);
    const double eta = model_.Comb_Data().Get(1);
    const Vect_Reel& mm = th_.Gas_Molar_Mass();
    r.a[Col(CO())] = -eta / mm.Get(p_.CO);
    r.a[Col(CO2())] = (1.0 - eta) / mm.Get(p_.CO2);
  }

  void Silicon_Row() {
    Row& r = New_Row("silicium", true);
    for (int m = 1; m <= n_mat_; ++m) r.a[Col(m)] = W(m, p_.Si) * Yf(p_.Si, m);
    r.b = Sif_ - R1_ * R3_ * run_.RYf.Get(p_.Si);
  }

  void Scrap_Share_Row(const char* name, double coef, double b) {
    Row& r = New_Row(name, false);
    for (int m = 1; m <= run_.n_scrap; ++m) r.a[Col(m)] = coef;
    r.b = b;
  }

  // The iron content of element e, weighted, added to row r.
  void Trace_Contribution(Row& r, int e, double weight) {
    for (int m = 1; m <= n_mat_; ++m) r.a[Col(m)] += W(m, e) * weight * Yf(e, m);
    if (e == p_.Si) r.b -= weight * R1_ * R3_ * run_.RYf.Get(p_.Si);
  }

  // Σ coefs[k] × iron content of names[k] <= bound; a name that is no element adds nothing.
  void Weighted_Row(std::string name, const Name_List& names, const Vect_Reel& coefs,
                    double bound) {
    Row& r = New_Row(std::move(name), false);
    r.b = bound;
    for (int k = 1; k <= names.GetCount() && k <= coefs.GetCount(); ++k) {
      const int e = th_.Elt_Names().Find_Name(Trimmed(names.Get(k)), true);
      if (e > 0) Trace_Contribution(r, e, coefs.Get(k));
    }
  }

  void Bound_Rows(int m) {
    const int s = Study_Index(m);
    const double min = model_.Low_Bound().Get(s);
    const double max = model_.High_Bound().Get(s);
    if (min > kMinimumSet) {
      Row& r = New_Row("mini_" + Name(m), false);
      r.a[Col(m)] = -1.0;
      r.b = -min;
    }
    if (max < kMaximumSet) {
      Row& r = New_Row("maxi_" + Name(m), false);
      r.a[Col(m)] = 1.0;
      r.b = max - min < kMaximumMargin || max < kMaximumMargin ? max + kMaximumMargin : max;
    }
  }

  const Thermo_Base& th_;
  const Project_Model& model_;
  const Run_Materials& run_;
  const Run_Enthalpies& h_;
  const Bed_Matrices m_;
  const Bed_Positions p_;
  const int n_;
  const int n_mat_;
  const int n_metal_;
  const Vect_Reel& mo_;
  const Vect_Reel& hred_;
  const Vect_Reel& hdil0_;
  const double R1_, R2_, R3_, R4_;
  const double Cf_, Sif_;
  Programme_Memo::Entry* const memo_;
  std::vector<Row> rows_;
  std::unique_ptr<Vect_Reel> own_costs_;
  std::vector<double> gas_heat_, gas_oxygen_;   // per element, for the balance rows
  std::vector<const Vect_Reel*> compositions_;  // per material
};

}  // namespace

int Study_Place(const Run_Materials& run, int m) {
  return m <= run.selection.GetCount() ? run.selection.Get(m) : m;
}

std::unique_ptr<Vect_Reel> Programme_Costs(const Project_Model& model, const Run_Materials& run) {
  const Vect_Reel& price = model.Price_Data();
  const int h = price.GetCount() - 3;
  const int n_mat = run.Count();
  auto c = std::make_unique<Vect_Reel>();
  c->SetCount(n_mat + 4);
  for (int m = 1; m <= n_mat; ++m) c->Put(m, price.Get(Study_Place(run, m)));
  for (int g = 1; g <= 3; ++g) c->Put(n_mat + g, price.Get(h + g));
  return c;
}

std::unique_ptr<Charge_Programme> BuildProgramme(const Programme_Inputs& in) {
  Builder builder(in);
  builder.Shared_Rows(Programme_Memo::kBalance, &Builder::Balance_Rows);
  builder.Shared_Rows(Programme_Memo::kQuality, &Builder::Quality_Rows);
  builder.Limit_Rows();
  return builder.Finish();
}

std::unique_ptr<Charge_Programme> BuildPivotProgramme(const Programme_Inputs& in, int free,
                                                      const Vect_Reel& q) {
  Builder builder(in);
  builder.Shared_Rows(Programme_Memo::kBalance, &Builder::Balance_Rows);
  builder.Fixed_Rows(free, q);
  builder.Shared_Rows(Programme_Memo::kQuality, &Builder::Quality_Rows);
  return builder.Finish();
}

bool Pivot_Refixable(const Programme_Inputs& in, int free) {
  const Programme_Memo::Pivot_Slot& slot = Pivot_Slot_Of(in);
  const int n_metal = Metallic_Count(*in.run);
  return slot.programme != nullptr && slot.free >= 1 && slot.free <= n_metal && free >= 1 &&
         free <= n_metal && slot.key == Pivot_Key(*in.model);
}

Charge_Programme* Kept_Pivot_Programme(const Programme_Inputs& in, int free, const Vect_Reel& q) {
  Programme_Memo::Pivot_Slot& slot = Pivot_Slot_Of(in);
  const Run_Materials& run = *in.run;
  if (!Pivot_Refixable(in, free)) {
    slot = {BuildPivotProgramme(in, free, q), free, 0, Pivot_Key(*in.model)};
    const int first = free == 1 ? 2 : 1;
    const auto& rows = slot.programme->names.rows;
    slot.first_fixed =
        static_cast<int>(std::find(rows.begin(), rows.end(), Fixed_Row_Name(run, first)) -
                         rows.begin()) +
        1;
    return slot.programme.get();
  }
  // The k-th fixed row fixes material k below the free one, k + 1 from it on.
  Charge_Programme& p = *slot.programme;
  for (int k = 1; k < Metallic_Count(run); ++k) {
    const int r = slot.first_fixed + k - 1;
    const int was = k < slot.free ? k : k + 1;
    const int now = k < free ? k : k + 1;
    if (was != now) {
      p.A.Put(r, was, 0.0);
      p.A.Put(r, now, 1.0);
      p.names.rows[static_cast<std::size_t>(r - 1)] = Fixed_Row_Name(run, now);
    }
    p.b.Put(r, q.Get(now));
  }
  slot.free = free;
  return &p;
}

}  // namespace meltora
