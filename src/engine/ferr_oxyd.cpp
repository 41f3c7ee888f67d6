#include "engine/ferr_oxyd.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/bed_positions.h"
#include "engine/simplexe.h"
#include "foundation/matrices.h"
#include "platform/encoding.h"
#include "thermo/thermo_base.h"

namespace meltora {
namespace {

constexpr double kTiny = 1e-50;
// Below this silicon content the scrap keeps 95 % of its silicon as metal, above it 0.2 %.
constexpr double kSiKeepLimit = 0.002105263157894737;
constexpr double kSiKeepShare = 0.95;
constexpr double kSiKeepFloor = 0.002;
constexpr double kSiOxideFloor = 0.003;
constexpr double kAlOxidisedMax = 0.8;
// Oxygen at least this share of the free gangue, catch-all at most this share: both
// balances hold.
constexpr double kOxygenShare = 0.54;
constexpr double kCatchAllShare = 0.3;

// One of the four oxidised metals of the programme; an element absent from the database is
// left out.
struct Metal {
  int pos = 0;
  double a = 0.0;
  double mo = 1.0;
};

Metal Metal_At(const Vect_Reel& a, const Vect_Reel& mo, int pos) {
  if (pos <= 0) return {};
  return {pos, a.Get(pos), mo.Get(pos)};
}

double Oxygen_Per_Mass(double mo) {
  return 1.0 / mo - 1.0;
}

// Step 1: the unanalysed rest goes to the catch-all; when nothing is left for it, oxygen and
// catch-all share their total.
void Close_Analysis(Vect_Reel& a, int n, const Bed_Positions& p) {
  double sum = 0.0;
  for (int e = 1; e <= n; ++e) sum += a.Get(e);
  a.Add(p.X, 1.0 - sum);
  if (a.Get(p.X) < kTiny) {
    const double mean = (a.Get(p.O) + a.Get(p.X)) / 2.0;
    a.Put(p.O, mean);
    a.Put(p.X, mean);
  }
}

struct Free_Oxygen {
  double t = 0.0;  // oxygen left for the programme's oxides
  double u = 0.0;  // gangue left for them
};

Free_Oxygen Free_Amounts(const Vect_Reel& a, const Thermo_Base& thermo, const Bed_Positions& p,
                         int gangue_col) {
  const Vect_Reel& mo = thermo.Elt_Oxide_Ratio();
  const double gangue = gangue_col >= 1 && gangue_col <= a.GetCount() ? a.Get(gangue_col) : 0.0;
  Free_Oxygen f{a.Get(p.O), gangue - a.Get(p.O)};
  const Vect_Ent& oxidised = thermo.Oxidised_Positions();
  for (int k = 1; k < oxidised.GetCount(); ++k) {
    const int e = oxidised.Get(k);
    if (e <= 0) continue;
    f.t -= a.Get(e) * Oxygen_Per_Mass(mo.Get(e));
    f.u -= a.Get(e);
  }
  const Vect_Ent& volatiles = thermo.Volatile_Positions();
  for (int k = 1; k <= volatiles.GetCount(); ++k) {
    const int e = volatiles.Get(k);
    if (e > 0) f.u -= a.Get(e);
  }
  return f;
}

struct Oxidation_Programme {
  Mat_Reel A;
  Vect_Reel b;
  Vect_Reel c;
  std::int16_t n_eq = 0;
};

// How far the programme is loosened when it has no solution, step by step: first the silicon
// beyond 0.3 % may stay metal (a silicon steel or cast-iron scrap), then only the oxygen
// balance must close and the whole catch-all may lend its oxygen.
enum class Relaxation { None, Silicon_Floor, Oxygen_Balance_Only };

// Variables x1..x4: oxidised fractions of Fe, Si, Al and H; x5: catch-all oxide.
void Build(const std::array<Metal, 4>& m, double x_content, const Free_Oxygen& f, double si_keep,
           const Vect_Reel& hred, Relaxation relax, Oxidation_Programme& p) {
  double d = 0.0;
  double c = 1.0;
  if (f.u > kTiny) {
    d = f.t / f.u;
    c = (x_content + f.t) / f.u;
  }
  const bool balances_hold = d >= kOxygenShare && c <= kCatchAllShare;
  const bool both = balances_hold && relax != Relaxation::Oxygen_Balance_Only;
  const bool whole_catch_all = balances_hold || relax == Relaxation::Oxygen_Balance_Only;
  const int rows = both ? 8 : 7;
  p.A.SetSize(rows, 5);
  p.b.SetCount(rows);
  p.c.SetCount(5);
  p.n_eq = static_cast<std::int16_t>(both ? 2 : 1);
  for (int k = 1; k <= 4; ++k) {
    const Metal& metal = m[k - 1];
    if (metal.pos == 0) continue;
    p.A.Put(1, k, metal.a * Oxygen_Per_Mass(metal.mo));
    if (both) p.A.Put(2, k, metal.a / metal.mo);
    p.c.Put(k, -hred.Get(metal.pos) * metal.a);
  }
  p.A.Put(1, 5, -1.0);
  p.b.Put(1, f.t);
  int r = 1;
  if (both) {
    p.A.Put(2, 5, -1.0);
    p.b.Put(2, f.u - x_content);
    r = 2;
  }
  // A scrap without silicon keeps none to oxidise: x2 is held at 0.
  const double si = m[1].a;
  const double si_max = si > 0.0 ? 1.0 - si_keep / si : 0.0;
  const double si_min_neg = si > 0.0 && relax == Relaxation::None ? kSiOxideFloor / si - 1.0 : 0.0;
  const struct {
    int var;
    double coef;
    double bound;
  } limits[] = {{2, 1.0, si_max}, {2, -1.0, si_min_neg},
                {1, 1.0, 1.0},    {3, 1.0, kAlOxidisedMax},
                {4, 1.0, 1.0},    {5, 1.0, whole_catch_all ? x_content : 0.5 * x_content}};
  for (const auto& limit : limits) {
    ++r;
    p.A.Put(r, limit.var, limit.coef);
    p.b.Put(r, limit.bound);
  }
}

// Why even the loosest programme has no solution: the free oxygen is either more than the
// metals can bind or short of what the oxides of the oxidised group need.
std::string Fault_Text(std::int16_t code, const Free_Oxygen& f) {
  if (code != kSimplexInfeasible) {
    return Ansi("calcul de son oxydation impossible (erreur SIMPLEXE n° ") + std::to_string(code) +
           ").";
  }
  if (f.t > 0.0) {
    return Ansi(
        "son analyse a plus d'oxygène que son fer, son silicium et son aluminium "
        "ne peuvent en prendre.");
  }
  return Ansi(
      "son analyse n'a pas assez d'oxygène pour oxyder son calcium, son magnésium, "
      "son titane, son sodium et son potassium.");
}

}  // namespace

std::unique_ptr<Vect_Reel> FerrOxyd(Vect_Reel& a, double N, const Thermo_Base& thermo,
                                    int gangue_col, std::string& fault) {
  const Bed_Positions p = Find_Bed_Positions(thermo);
  const Vect_Reel& mo = thermo.Elt_Oxide_Ratio();
  const int n = thermo.Elt_Count();
  Close_Analysis(a, n, p);
  const double si = a.Get(p.Si);
  const double si_keep = si < kSiKeepLimit ? si * kSiKeepShare : kSiKeepFloor;

  auto g = std::make_unique<Vect_Reel>();
  g->SetCount(n);
  const Vect_Ent& oxidised = thermo.Oxidised_Positions();
  for (int k = 1; k <= oxidised.GetCount(); ++k) {
    if (oxidised.Get(k) > 0) g->Put(oxidised.Get(k), 1.0);
  }

  const std::array<Metal, 4> metals = {Metal_At(a, mo, p.Fe), Metal_At(a, mo, p.Si),
                                       Metal_At(a, mo, p.Al), Metal_At(a, mo, p.H)};
  const Free_Oxygen free = Free_Amounts(a, thermo, p, gangue_col);
  std::unique_ptr<Vect_Reel> x;
  std::int16_t code = 0;
  for (const Relaxation relax :
       {Relaxation::None, Relaxation::Silicon_Floor, Relaxation::Oxygen_Balance_Only}) {
    Oxidation_Programme lp;
    Build(metals, a.Get(p.X), free, si_keep, thermo.Elt_Reduction_H(), relax, lp);
    x = Simplexe(lp.A, lp.c, lp.b, lp.n_eq, code, true);
    if (code != kSimplexInfeasible) break;
  }
  if (code != kSimplexOptimal) {
    fault = Fault_Text(code, free);
    return nullptr;
  }
  for (int k = 1; k <= 4; ++k) {
    if (metals[k - 1].pos > 0) g->Put(metals[k - 1].pos, x->Get(k));
  }

  const double x5 = x->Get(5);
  const double h = (a.Get(p.X) - x5) * Oxygen_Per_Mass(mo.Get(p.X));
  a.Add(p.O, x5 + h);
  a.Add(p.X, -h - x5);
  for (int e = 1; e <= n; ++e) {
    if (e == p.O) continue;
    const double ge = g->Get(e);
    a.Put(e, (1.0 - (1.0 - N) * ge) * a.Get(e));
    g->Put(e, N * ge / (1.0 - ge * (1.0 - N)));
  }
  a.Put(p.O, N * a.Get(p.O));
  return g;
}

}  // namespace meltora
