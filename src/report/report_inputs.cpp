#include "report/report_inputs.h"

#include "foundation/vectors.h"
#include "report/report_text.h"

namespace meltora {

double Content(const Run_Materials& materials, int j, int e) {
  if (!materials.compositions) return 0.0;
  const auto* c = dynamic_cast<const Vect_Reel*>(materials.compositions->At(j));
  return c != nullptr ? Entry(*c, e) : 0.0;
}

}  // namespace meltora
