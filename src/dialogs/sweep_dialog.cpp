/*
 * Offers a sweep range that suits the chosen quantity and turns the typed fields into a request.
 * Offer remembers the texts it puts in the fields, and Notify compares the fields with them to
 * decide whether a new choice may replace the range. Cmd_Sweep runs the dialog until Read accepts
 * its contents, then hands the request to the window.
 */
#include "dialogs/sweep_dialog.h"

#include <cmath>

#include "dialogs/price_dialog.h"
#include "platform/encoding.h"
#include "platform/user_interface.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/sweep_report.h"
#include "text/name_list.h"
#include "text/string_edit.h"

namespace meltora {
namespace {

constexpr int kGroup = 1;
constexpr int kList = 1;
constexpr int kFirstUnit = 4;  // edits 4 to 6: the unit beside from, to and step
constexpr int kEditLen = 24;
constexpr int kOfferedSteps = 8;

// The largest 1, 2 or 5 times a power of ten up to x (x > 0).
double Round_Step(double x) {
  // For x = 37 the power is 10: 50 is too large, 20 fits and is returned. For x = 15 neither
  // multiple fits, so the power itself, 10, is the step.
  const double power = std::pow(10.0, std::floor(std::log10(x)));
  for (double m : {5.0, 2.0}) {
    if (m * power <= x) return m * power;
  }
  return power;
}

// kOfferedSteps steps around value, on multiples of the step, none below 0.
Sweep_Range Range_Around(double value, double step) {
  // Value 183 with step 10 rounds to 18 steps and gives 140 to 220. Value 20 would start at -20,
  // so it starts at 0 and ends at 80: the window is shifted, not shortened.
  const double from = std::max(0.0, (std::round(value / step) - kOfferedSteps / 2) * step);
  return {from, from + kOfferedSteps * step, step};
}

}  // namespace

Sweep_Dialog::Sweep_Dialog(const Project_Model& model, std::string price_unit,
                           const Sweep_Request* initial)
    : Data_Dialog(kSweepResource), model_(model), price_unit_(std::move(price_unit)) {
  Set_Edits(6, kEditLen);
  Set_Radio_Groups(1);
  Set_Radio_Size(kGroup, 3);
  Set_Lists(1);
  rec_ = Make_Transfer();
  const Name_List& names = model_.Sel_Names();
  // With an empty list nothing is selected, Material gives 0 and a price sweep is offered no
  // range.
  int chosen = names.GetCount() > 0 ? 1 : 0;
  if (initial != nullptr && initial->kind == Sweep_Kind::Price) {
    for (int i = 1; i <= names.GetCount(); ++i) {
      // The last sweep is matched by name, not by position. A name no longer in the list leaves
      // item 1 chosen; among equal names the last one wins.
      if (Same_Text(Trimmed(names.Get(i)), Trimmed(initial->material), true)) chosen = i;
    }
  }
  Vect_Bool flags;
  flags.SetCount(names.GetCount());
  for (int i = 1; i <= names.GetCount(); ++i) flags.Put(i, i == chosen);
  // The list and the radio button must be set before the range and units, which are worked out by
  // reading both back from the record.
  rec_->Set_List(kList, names, flags);
  // The enumerator's value plus one has to agree with the button numbers that Kind decodes.
  rec_->Set_Radio(kGroup, initial != nullptr ? static_cast<int>(initial->kind) + 1 : 1);
  if (initial != nullptr) {
    // This also records the earlier range as the offered one, so a new choice replaces it unless
    // the user edits it first.
    Offer(initial->range);
  } else {
    Offer_Range();
  }
  Show_Units();
}

Sweep_Kind Sweep_Dialog::Kind() const {
  switch (rec_->Get_Radio(kGroup)) {
    case 2:
      return Sweep_Kind::Carbon;
    case 3:
      return Sweep_Kind::Silicon;
    default:
      return Sweep_Kind::Price;
  }
}

int Sweep_Dialog::Material() const {
  Vect_Bool flags;
  rec_->Get_List_Sel(kList, flags);
  for (int j = 1; j <= flags.GetCount(); ++j) {
    if (flags.Get(j)) return j;
  }
  return 0;
}

std::array<std::string, 3> Sweep_Dialog::Bounds() const {
  return {rec_->Get_Edit_Text(1), rec_->Get_Edit_Text(2), rec_->Get_Edit_Text(3)};
}

void Sweep_Dialog::Offer_Range() {
  Sweep_Range range;
  switch (Kind()) {
    case Sweep_Kind::Price: {
      const int m = Material();
      // Without a material there is no price to centre on; the fields and offered_ stay as they
      // are.
      if (m == 0) return;
      const double price = model_.Price_Data().Get_Or(m, 0.0);
      // The step is about a tenth of the price, and at least 1 because the price is raised to 10
      // here: a price of 3 gives 0 to 8 by 1.
      range = Range_Around(price, Round_Step(std::max(price, 10.0) / 10.0));
      break;
    }
    case Sweep_Kind::Carbon:
      // The target is a fraction and the fields are in percent: 0.04 becomes 4 and gives 3.8 to
      // 4.2.
      range = Range_Around(100.0 * model_.Carbon_Target(), 0.05);
      break;
    case Sweep_Kind::Silicon:
      range = Range_Around(100.0 * model_.Silicon_Target(), 0.1);
      break;
  }
  Offer(range);
}

void Sweep_Dialog::Offer(const Sweep_Range& range) {
  offered_ = {Number_Text(range.from), Number_Text(range.to), Number_Text(range.step)};
  for (int i = 1; i <= 3; ++i) rec_->Set_Edit_Text(i, offered_[static_cast<std::size_t>(i - 1)]);
}

void Sweep_Dialog::Show_Units() {
  const std::string unit = Kind() == Sweep_Kind::Price ? price_unit_ : "%";
  for (int i = kFirstUnit; i < kFirstUnit + 3; ++i) rec_->Set_Edit_Text(i, unit);
}

bool Sweep_Dialog::Reacts_To(int control) const {
  return control == List_Control(kList) ||
         (control >= Radio_Control(kGroup, 1) && control <= Radio_Control(kGroup, 3));
}

void Sweep_Dialog::Notify(int control) {
  // This must come before Offer_Range and Show_Units, which go by the radio button.
  if (control == List_Control(kList) && Material() != 0) rec_->Set_Radio(kGroup, 1);
  std::array<std::string, 3> typed = Bounds();
  for (std::string& t : typed) t = Trimmed(t);
  // Texts are compared, not numbers, with outer blanks ignored. A change to one field is enough to
  // keep all three as typed.
  if (typed == offered_) Offer_Range();
  Show_Units();
}

bool Sweep_Dialog::Read(Sweep_Request& request, std::string& reason) const {
  // Filled apart from the caller's request, which is assigned only once everything has been
  // accepted.
  Sweep_Request read;
  read.kind = Kind();
  if (read.kind == Sweep_Kind::Price) {
    const int m = Material();
    if (m == 0) {
      reason = Ansi("Choisissez dans la liste la matière dont le prix est balayé.");
      return false;
    }
    read.material = Trimmed(model_.Sel_Names().Get(m));
  }
  const std::array<std::string, 3> bounds = Bounds();
  int field = 0;
  const Range_Fault fault = Read_Sweep_Range(bounds, read.range, field);
  if (fault != Range_Fault::None) {
    reason = Range_Fault_Text(fault, field, bounds, read.range);
    return false;
  }
  request = read;
  return true;
}

void Cmd_Sweep(Main_Win& win) {
  if (!win.Computing_Enabled() || win.Project_Data() == nullptr) return;
  const Swept_Study* last = win.Computed().sweep.get();
  Sweep_Dialog dialog(*win.Project_Data(), Price_Unit_Label(win),
                      last != nullptr ? &last->request : nullptr);
  Sweep_Request request;
  // The same dialog object is run again after a refusal, so the user corrects the typed values
  // instead of starting over.
  for (;;) {
    if (dialog.Execute() != kId_Ok) return;
    std::string reason;
    if (dialog.Read(request, reason)) break;
    UI().Message_Box("Balayage", reason + Ansi(" Rien n'est calculé."), Msg_Buttons::Ok,
                     Msg_Icon::Stop);
  }
  win.Sweep(request);
}

}  // namespace meltora
