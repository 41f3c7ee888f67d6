#pragma once
// What the programmes of one run build alike: the programmes of a run differ in their returns
// rate and in which materials they fix, so the working state and yields, the column costs and
// the rows that fix nothing are kept per returns data and reused by every programme at the
// same data.
#include <array>
#include <cstdint>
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

class Programme_Memo {
 public:
  // The groups of rows kept: the seven balance rows, and the basicity and slag rows.
  enum Part { kBalance, kQuality, kParts };

  // The last pivot programme built at the returns data, which the next one changes in place.
  struct Pivot_Slot {
    std::unique_ptr<Charge_Programme> programme;
    int free = 0;         // its free material
    int first_fixed = 0;  // its row of the first fixed material
  };

  struct Entry {
    Working_Matrices working;  // the state and yields with the returns adjustment
    std::array<std::optional<std::vector<Programme_Row>>, kParts> rows;
    std::unique_ptr<Vect_Reel> costs;
    Pivot_Slot pivot;
  };

  // The entry of the returns data (the study's Return_Data, compared bit for bit), empty
  // the first time. It stays valid until Forget.
  Entry& At(const Vect_Reel& returns);
  // Everything kept goes: the run's data have changed.
  void Forget() { entries_.clear(); }

 private:
  std::list<std::pair<std::vector<std::uint64_t>, Entry>> entries_;
};

}  // namespace meltora
