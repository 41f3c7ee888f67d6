#pragma once
// What the programmes of one run build alike: the programmes of a run differ in their returns
// rate and in which materials they fix, so the working state and yields, the column costs and
// the rows that fix nothing are kept per returns data and reused by every programme at the
// same data. A kept part holds the other study numbers it was made from, and serves only while
// they are unchanged.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/charge_programme.h"
#include "engine/returns_adjustment.h"
#include "foundation/vectors.h"

namespace meltora {

// One row of a programme: its entries, one per column, and its right-hand side.
struct Programme_Row {
  std::string name;
  std::vector<double> a;
  double b = 0.0;
  bool equality = false;
};

// The bit patterns of some of the study's numbers.
using Study_Key = std::vector<std::uint64_t>;
Study_Key Key_Of(std::initializer_list<double> values,
                 std::initializer_list<const Vect_Reel*> vectors);

// A part and the key of the study numbers it was made from.
template <class T>
struct Kept_Part {
  // The part, when it was made from the numbers of `k`; null otherwise.
  T* Find(const Study_Key& k) { return value && key == k ? &*value : nullptr; }
  T& Keep(Study_Key k, T v) {
    key = std::move(k);
    value = std::move(v);
    return *value;
  }

  Study_Key key;
  std::optional<T> value;
};

class Programme_Memo {
 public:
  // The groups of rows kept: the seven balance rows, and the basicity and slag rows.
  enum Part { kBalance, kQuality, kParts };

  // The last pivot programme built at the returns data, which the next one changes in place.
  struct Pivot_Slot {
    std::unique_ptr<Charge_Programme> programme;
    int free = 0;         // its free material
    int first_fixed = 0;  // its row of the first fixed material
    Study_Key key;        // of the study numbers its shared rows and costs were made from
  };

  struct Entry {
    Working_Matrices working;  // the state and yields with the returns adjustment
    std::array<Kept_Part<std::vector<Programme_Row>>, kParts> rows;
    Kept_Part<std::unique_ptr<Vect_Reel>> costs;
    Pivot_Slot pivot;
  };

  // The entry of the returns data (the study's Return_Data, compared bit for bit), empty
  // the first time. It stays valid until Forget.
  Entry& At(const Vect_Reel& returns);
  // Everything kept goes: the run's materials have changed.
  void Forget() { entries_.clear(); }

 private:
  std::list<std::pair<Study_Key, Entry>> entries_;
};

}  // namespace meltora
