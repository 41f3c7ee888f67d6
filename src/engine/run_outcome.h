#pragma once
// How a computing command ended, and the message that tells the user when it found nothing.
#include <cstdint>
#include <string>

namespace meltora {

struct Run_Outcome {
  std::int16_t code = 0;         // the first non-zero Simplexe code; 0 when every solve succeeded
  bool returns_diverge = false;  // nothing solved: the returns rate lets the minor elements
                                 // accumulate without limit
  std::string material_fault;    // nothing solved: a material cannot be prepared (its message)
  bool Solved() const { return code == 0 && !returns_diverge && material_fault.empty(); }
};

// "Pas de solution trouvée", the caption of a failed optimal bed (Windows-1252).
std::string No_Solution_Caption();

// The message box of a failed command under `caption` (Windows-1252): "Erreur SIMPLEXE n°",
// one blank and the code, the message of returns that cannot settle or that of a material that
// cannot be prepared, followed on the next lines by details when there are some (a material's
// message says everything and takes none). Nothing when solved.
void Show_Run_Failure(const std::string& caption, const Run_Outcome& outcome,
                      const std::string& details = {});

}  // namespace meltora
