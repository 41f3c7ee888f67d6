#include "materials/extract_materials.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/obj_list.h"
#include "foundation/vectors.h"
#include "materials/mat_base.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr double kPercent = 0.01;

bool Is_Gangue(std::string_view column) {
  return Str_Pos(column, "gang", true) >= 0;
}

// Where each value of a base's vectors goes once in element order: the base column (1-based)
// that lands at each position, 0 for an element the base lacks.
struct Column_Plan {
  std::vector<int> source;
  std::vector<std::string> names;  // the column name at each position
  int header = 0;                  // columns of the base
  int gangue = 0;                  // first rest position whose column holds the gangue
};

Column_Plan Plan_Columns(const Name_List& header, const Name_List& elements) {
  Column_Plan plan;
  plan.header = header.GetCount();
  for (int k = 1; k <= header.GetCount(); ++k) {
    plan.source.push_back(k);
    plan.names.push_back(header.Get(k));
  }
  const int n = elements.GetCount();
  for (int e = 1; e <= n; ++e) {
    const std::string& element = elements.Get(e);
    const auto at = static_cast<std::size_t>(e - 1);
    // Positions before e already hold elements 1 .. e − 1.
    std::size_t d = at;
    while (d < plan.names.size() && !Same_Text(plan.names[d], element, true)) ++d;
    if (d == plan.names.size()) {
      plan.source.insert(plan.source.begin() + static_cast<std::ptrdiff_t>(at), 0);
      plan.names.insert(plan.names.begin() + static_cast<std::ptrdiff_t>(at), element);
    } else if (d != at) {
      std::swap(plan.source[at], plan.source[d]);
      std::swap(plan.names[at], plan.names[d]);
    }
  }
  for (std::size_t p = static_cast<std::size_t>(n); p < plan.names.size(); ++p) {
    if (Is_Gangue(plan.names[p])) {
      plan.gangue = static_cast<int>(p) + 1;
      break;
    }
  }
  return plan;
}

// The vector in element order, rest columns folded into "X_?" (position x, 0 when absent),
// values past the header kept at the end, all divided by 100.
std::unique_ptr<Vect_Reel> Ordered(const Vect_Reel& values, const Column_Plan& plan, int n, int x) {
  const int columns = static_cast<int>(plan.source.size());
  const int extra = std::max(0, values.GetCount() - plan.header);
  auto v = std::make_unique<Vect_Reel>();
  v->SetCount(columns + extra);
  if (v->GetStatus() != 0) return v;
  for (int p = 1; p <= columns; ++p) {
    const int k = plan.source[static_cast<std::size_t>(p - 1)];
    v->Put(p, k >= 1 && k <= values.GetCount() ? values.Get(k) : 0.0);
  }
  for (int i = 1; i <= extra; ++i) v->Put(columns + i, values.Get(plan.header + i));
  for (int p = n + 1; p <= columns; ++p) {
    if (Is_Gangue(plan.names[static_cast<std::size_t>(p - 1)])) continue;
    if (x > 0) v->Add(x, v->Get(p));
    v->Put(p, 0.0);
  }
  v->Scale(kPercent);
  return v;
}

struct Pending_Name {
  std::string entry;
  std::string key;  // trimmed
};

// A base's names folded to upper case once, so that each look-up of a study's name is a plain
// substring search: the first name that holds the key, as Find_Substring without case.
class Folded_Names {
 public:
  explicit Folded_Names(const Name_List& names) {
    for (int i = 1; i <= names.GetCount(); ++i) names_.push_back(Folded_Text(names.Get(i)));
  }
  // 1-based; 0 when no name holds key.
  int Find(const std::string& key) const {
    const std::string folded = Folded_Text(key);
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i].find(folded) != std::string::npos) return static_cast<int>(i) + 1;
    }
    return 0;
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace

const Name_List& Extracted_Materials::Names() const {
  return static_cast<const Name_List&>(materials->Attached());
}

Extracted_Materials Extract_Materials(const Mat_Base& scrap, const Mat_Base& pig,
                                      const Mat_Base& additions, const Name_List& selected,
                                      const Name_List& elements, Obj_Factory& factory) {
  std::vector<Pending_Name> pending;
  for (int i = 1; i <= selected.GetCount(); ++i) {
    pending.push_back({selected.Get(i), Trimmed(selected.Get(i))});
  }
  Extracted_Materials out;
  out.materials = std::make_unique<Obj_List>(&factory);
  auto names = std::make_unique<Name_List>();
  names->SetSize(0, std::max(selected.GetWidth(), 1));
  const int n = elements.GetCount();
  const int x = elements.Find_Name("X_?", true);

  const std::array<const Mat_Base*, 3> bases = {&scrap, &pig, &additions};
  std::array<int, 3> found{};
  for (std::size_t b = 0; b < bases.size(); ++b) {
    const Mat_Base& base = *bases[b];
    const Column_Plan plan = Plan_Columns(base.Columns(), elements);
    const Folded_Names index(base.Names());
    for (auto it = pending.begin(); it != pending.end();) {
      // An empty name would match every material: it selects nothing.
      const int j = it->key.empty() ? 0 : index.Find(it->key);
      if (j == 0) {
        ++it;
        continue;
      }
      out.materials->InsertAfter(Ordered(base.Values(j), plan, n, x).release(), false);
      names->Insert(names->GetCount() + 1, it->entry);
      ++found[b];
      it = pending.erase(it);
    }
    if (b == 0 && found[0] > 0) out.gangue_col = plan.gangue;
  }
  out.n_scrap = found[0];
  out.n_pig = found[1];
  out.n_add = found[2];
  out.total = found[0] + found[1] + found[2];
  out.materials->SetAttached(names.release());
  out.materials->First();
  return out;
}

}  // namespace meltora
