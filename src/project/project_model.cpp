/*
 * Keeps a study as one ordered list of objects, with direct pointers to its items beside it.
 * Bind_Project checks the list's layout and fills those pointers; the item accessors throw until
 * it has succeeded. Set_Materials then replaces values inside the bound vectors, so the pointers
 * stay good, while Set_Yields swaps list items and updates the pointers itself. The share bounds
 * and gas costs are derived values, rewritten by Compute_Bounds and Compute_Gas_Costs from the
 * limits, the production and the valuation.
 */
#include "project/project_model.h"

#include <stdexcept>
#include <utility>

#include "foundation/matrices.h"
#include "foundation/values.h"
#include "project/valuation_prices.h"
#include "text/name_list.h"
#include "thermo/blast_air.h"
#include "thermo/gas_measures.h"

namespace meltora {
namespace {

constexpr int kGenCount = 8;
constexpr int kReturnCount = 4;
constexpr int kTempCount = 6;
constexpr int kCombCount = 3;
constexpr int kQualityCount = 5;
constexpr int kGasCosts = 3;

// Item n as a real vector of `count` elements (any count when count < 0), else null.
Vect_Reel* Vector_Item(const Obj_List& list, int n, int count) {
  auto* v = dynamic_cast<Vect_Reel*>(list.At(n));
  return v != nullptr && (count < 0 || v->GetCount() == count) ? v : nullptr;
}

// The matrix is laid out with one row per column name and one column per line name, the reverse of
// what the names suggest.
bool Yields_Fit(const Name_List& names, const Name_List& columns, const Mat_Reel& matrix) {
  return columns.GetCount() >= 1 && matrix.GetRows() == columns.GetCount() &&
         matrix.GetCols() == names.GetCount();
}

void Copy_Vector(Vect_Reel& to, const Vect_Reel& from) {
  to.Assign(from);
  to.GetStatus();
}

}  // namespace

// The stricter, larger of the two minimums wins. With a ratio of 50, a mass of 0.2 and fq 2, the
// shares are 0.05 and 0.1, so the result is 0.1. Zero counts as not set here.
double Low_Share(double min_ratio, double min_mass, double fq) {
  if (fq <= 0.0) fq = 0.1;
  if (min_ratio > 0.0) {
    const double share = min_ratio / 1000.0;
    return min_mass > 0.0 && min_mass / fq > share ? min_mass / fq : share;
  }
  return min_mass > 0.0 ? min_mass / fq : kNoLowBound;
}

// The smaller of the two maximums wins: a ratio of 50 and a mass of 0.2 with fq 2 give 0.05.
// Unlike in Low_Share, zero is a real limit and yields a share of 0; negative values mean not set.
double High_Share(double max_ratio, double max_mass, double fq) {
  if (fq <= 0.0) fq = 0.1;
  if (max_ratio >= 0.0) {
    const double share = max_ratio / 1000.0;
    return max_mass >= 0.0 && max_mass / fq < share ? max_mass / fq : share;
  }
  return max_mass >= 0.0 ? max_mass / fq : kNoHighBound;
}

Project_Model::Project_Model(Obj_Factory* factory) : data_(factory) {
  auto names = std::make_unique<Name_List>();
  names->SetSize(0, kSelNamesWidth);
  data_.SetAttached(names.release());
}

Project_Model::~Project_Model() = default;

Name_List& Project_Model::Sel_Names() {
  return const_cast<Name_List&>(static_cast<const Project_Model&>(*this).Sel_Names());
}

const Name_List& Project_Model::Sel_Names() const {
  // The names hang on the list as its attached object, so they can be read before the model is
  // bound; Bind_Project needs their count to check sizes.
  const auto* names = dynamic_cast<const Name_List*>(&data_.Attached());
  if (names == nullptr) throw std::logic_error("project model without material names");
  return *names;
}

int Project_Model::Material_Count() const {
  return Sel_Names().GetCount();
}

const Project_Model::Refs& Project_Model::Bound() const {
  if (!bound_) throw std::logic_error("project model not bound");
  return refs_;
}

const Project_Model::Refs& Project_Model::Yields() const {
  // Has_Yields goes through Bound, so an unbound model throws its own message first.
  if (!Has_Yields()) throw std::logic_error("project model without yield items");
  return refs_;
}

const Name_List& Project_Model::Constraint_Names(int k) const {
  if (k < 1 || k > Constraint_Count()) throw std::out_of_range("constraint number");
  // Bind_Project has already checked the kind of each constraint item, which is what allows the
  // cast to be used without a test. Pair k sits at items 2k + 1 and 2k + 2, so the first pair is
  // items 3 and 4.
  return *dynamic_cast<const Name_List*>(data_.At(2 * k + 1));
}

const Vect_Reel& Project_Model::Constraint_Coefs(int k) const {
  if (k < 1 || k > Constraint_Count()) throw std::out_of_range("constraint number");
  return *dynamic_cast<const Vect_Reel*>(data_.At(2 * k + 2));
}

Vect_Reel& Project_Model::Constraint_Coefs(int k) {
  return const_cast<Vect_Reel&>(std::as_const(*this).Constraint_Coefs(k));
}

void Project_Model::Set_Targets(double carbon, double silicon) {
  carbon_target_ = carbon;
  silicon_target_ = silicon;
}

bool Project_Model::Set_Materials(const Name_List& names, const Vect_Reel& prices,
                                  const Vect_Reel& min_ratio, const Vect_Reel& max_ratio,
                                  const Vect_Reel& min_mass, const Vect_Reel& max_mass) {
  const int h = names.GetCount();
  // All counts are compared before anything is written, so a mismatch leaves the model as it was.
  for (const Vect_Reel* v : {&prices, &min_ratio, &max_ratio, &min_mass, &max_mass}) {
    if (v->GetCount() != h) return false;
  }
  Vect_Reel& price = Price_Data();
  const int old_h = price.GetCount() - kGasCosts;
  double gas[kGasCosts];
  // The gas costs follow the old H prices and have to be saved before the copy overwrites the
  // vector; they go back in after the new H prices.
  for (int g = 0; g < kGasCosts; ++g) gas[g] = price.Get_Or(old_h + 1 + g, 0.0);
  Copy_Vector(price, prices);
  for (int g = 0; g < kGasCosts; ++g) price.Insert(h + 1 + g, gas[g]);
  Copy_Vector(min_ratio_, min_ratio);
  Copy_Vector(max_ratio_, max_ratio);
  Copy_Vector(min_mass_, min_mass);
  Copy_Vector(max_mass_, max_mass);
  auto copy = std::make_unique<Name_List>();
  copy->Assign(names);
  data_.SetAttached(copy.release());
  // Has to follow the new names and limits: the number of bounds comes from the attached names.
  Compute_Bounds();
  return true;
}

void Project_Model::Compute_Bounds() {
  const int h = Material_Count();
  const double fq = Gen_Data().Get(1);
  Vect_Reel& low = Low_Bound();
  Vect_Reel& high = High_Bound();
  low.SetCount(h);
  high.SetCount(h);
  for (int i = 1; i <= low.GetCount() && i <= high.GetCount(); ++i) {
    // A limit missing from its vector reads as -1, the same as one that is not set.
    low.Put(i, Low_Share(min_ratio_.Get_Or(i, -1.0), min_mass_.Get_Or(i, -1.0), fq));
    high.Put(i, High_Share(max_ratio_.Get_Or(i, -1.0), max_mass_.Get_Or(i, -1.0), fq));
  }
}

void Project_Model::Compute_Gas_Costs() {
  Vect_Reel& price = Price_Data();
  // H is taken from the length of the price vector, so its last three slots must already exist for
  // the costs written below.
  const int h = price.GetCount() - kGasCosts;
  const double vv = valor_data_.Get_Or(1, 0.0);
  const double vg = valor_data_.Get_Or(2, 0.0);
  const double vco = valor_data_.Get_Or(3, 0.0);
  // Costs per tonne of blast, CO and CO2, as the material prices are per tonne and the
  // programme's gas columns are tonnes per tonne of iron: a tonne of gas of density rho is
  // 1 / rho thousand normal m³ (the unit of Vv and Vg), so the price is divided by rho and by
  // nothing more; a tonne of CO holds 10.105 GJ (the unit of Vco).
  price.Put(h + 1, (vv + Blast_N2() * vg) / Blast_Density());
  // The heating value of the CO is credited against its price, so this cost can be negative.
  price.Put(h + 2, vg / Rho(kCoMolarMass) - kCoHeatingValue * vco);
  price.Put(h + 3, vg / Rho(kCo2MolarMass));
}

bool Project_Model::Set_Yields(std::unique_ptr<Name_List> names, std::unique_ptr<Name_List> columns,
                               std::unique_ptr<Mat_Reel> matrix) {
  if (!names || !columns || !matrix || !Yields_Fit(*names, *columns, *matrix)) return false;
  if (Has_Yields()) {
    // The yield items are the last three of the list, so removing them leaves the positions of the
    // others unchanged.
    data_.Last();
    for (int k = 0; k < 3; ++k) data_.DeleteCurrent();
  }
  data_.Last();
  // The addresses are noted while the smart pointers still hold them, because release() empties
  // those below. The insertion order has to match the positions Bind_Project reads: names,
  // columns, matrix.
  refs_.yield_names = names.get();
  refs_.yield_columns = columns.get();
  refs_.yield_matrix = matrix.get();
  data_.InsertAfter(names.release(), false);
  data_.InsertAfter(columns.release(), false);
  data_.InsertAfter(matrix.release(), false);
  data_.First();
  return true;
}

bool Bind_Project(Project_Model& model) {
  // Unbinding first means that each early return below leaves the model unbound, with no old
  // pointers in refs_.
  model.bound_ = false;
  model.refs_ = {};
  const Obj_List& data = model.data_;
  const int h = model.Material_Count();
  int marker = 0;
  for (int n = 1; n <= data.GetCount() && marker == 0; ++n) {
    if (dynamic_cast<const Val_Chaine*>(data.At(n)) != nullptr) marker = n;
  }
  // Two items precede the constraint pairs, so the marker stands at 3 plus an even number. A
  // marker at 7 means two pairs, at items 3 to 6; no marker at all leaves 0 and fails here.
  if (marker < 3 || (marker - 3) % 2 != 0) return false;
  Project_Model::Refs refs;
  refs.gen = Vector_Item(data, 1, kGenCount);
  refs.returns = Vector_Item(data, 2, kReturnCount);
  refs.constraints = (marker - 3) / 2;
  for (int k = 1; k <= refs.constraints; ++k) {
    if (dynamic_cast<const Name_List*>(data.At(2 * k + 1)) == nullptr ||
        Vector_Item(data, 2 * k + 2, -1) == nullptr) {
      return false;
    }
  }
  refs.temp = Vector_Item(data, marker + 1, kTempCount);
  refs.comb = Vector_Item(data, marker + 2, kCombCount);
  refs.quality = Vector_Item(data, marker + 3, kQualityCount);
  refs.price = Vector_Item(data, marker + 4, h + kGasCosts);
  refs.low = Vector_Item(data, marker + 5, h);
  refs.high = Vector_Item(data, marker + 6, h);
  for (const Vect_Reel* v : {refs.gen, refs.returns, refs.temp, refs.comb, refs.quality, refs.price,
                             refs.low, refs.high}) {
    if (v == nullptr) return false;
  }
  // The total has to be exact: with the marker at 7 the list holds 13 items, or 16 with the
  // yields.
  if (data.GetCount() == marker + 9) {
    refs.yield_names = dynamic_cast<Name_List*>(data.At(marker + 7));
    refs.yield_columns = dynamic_cast<Name_List*>(data.At(marker + 8));
    refs.yield_matrix = dynamic_cast<Mat_Reel*>(data.At(marker + 9));
    if (refs.yield_names == nullptr || refs.yield_columns == nullptr ||
        refs.yield_matrix == nullptr ||
        !Yields_Fit(*refs.yield_names, *refs.yield_columns, *refs.yield_matrix)) {
      return false;
    }
  } else if (data.GetCount() != marker + 6) {
    return false;
  }
  // The pointers are published only after every check has passed.
  model.refs_ = refs;
  model.bound_ = true;
  const Vect_Reel& quality = *refs.quality;
  // Gen_Data[2] weights the two carbon values: with 0.25, 5 and 4 the target is 4 + 0.25 × (5 - 4)
  // = 4.25. The targets are stored copies, so later changes to these items do not reach them
  // without a new bind or Set_Targets.
  model.Set_Targets(quality.Get(4) + refs.gen->Get(2) * (quality.Get(3) - quality.Get(4)),
                    quality.Get(5));
  return true;
}

void Free_Project(std::unique_ptr<Project_Model>& model) {
  model.reset();
}

}  // namespace meltora
