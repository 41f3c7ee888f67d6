/*
 * Multiplies by a factor on the way to a field and divides by it on the way back, so a value must
 * be shown and read with the same factor.
 */
#include "dialogs/scaled_fields.h"

#include "dialogs/transfer_rec.h"

namespace meltora {

namespace {
constexpr double kNotSet = -1.0;
}

void Show_Scaled(Transfer_Rec& rec, int i, int width, int decimals, double value, double factor) {
  rec.Set_Edit_Real(i, width, decimals, value * factor);
}

void Read_Scaled(const Transfer_Rec& rec, int i, double& value, double factor) {
  double shown = 0.0;
  // With factor 100, a typed 12.5 is stored as 0.125.
  if (rec.Get_Edit_Real(i, shown)) value = shown / factor;
}

void Show_Optional(Transfer_Rec& rec, int check, int i, int width, int decimals, double value,
                   double factor) {
  // Zero counts as not set too: a stored 0 shows an unchecked box, and Read_Optional then turns it
  // into -1.
  const bool set = value > 0.0;
  rec.Set_Check(check, set);
  if (set) {
    Show_Scaled(rec, i, width, decimals, value, factor);
  } else {
    rec.Set_Edit_Text(i, "");
  }
}

void Read_Optional(const Transfer_Rec& rec, int check, int i, double& value, double factor) {
  if (rec.Get_Check(check)) {
    Read_Scaled(rec, i, value, factor);
  } else {
    value = kNotSet;
  }
}

}  // namespace meltora
