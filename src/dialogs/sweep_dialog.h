#pragma once
// Command 203 "Balayage": what to sweep (a preselected material's price, the carbon target or
// the silicon target) and the range, from, to and step; the beds along it are then computed.
#include <array>
#include <memory>
#include <string>

#include "dialogs/data_dialog.h"
#include "shell/sweep_request.h"

namespace meltora {

class Main_Win;
class Project_Model;

inline constexpr char kSweepResource[] = "Balayage";

class Sweep_Dialog : public Data_Dialog {
 public:
  // Radio buttons 301 to 303 (price, carbon, silicon), the preselected materials in list 1001,
  // the range in edits 101 to 103 and its unit in edits 104 to 106. The dialog opens on
  // `initial` when given (the last sweep), otherwise on a price sweep of the first material,
  // its range around the study's own value. model must outlive the dialog.
  Sweep_Dialog(const Project_Model& model, std::string price_unit, const Sweep_Request* initial);

  // A new choice of what is swept: choosing a material chooses its price; the units follow,
  // and a range the user has not changed is put around the study's value of the new choice.
  bool Reacts_To(int control) const override;
  void Notify(int control) override;

  // The request that the controls hold; false, with the reason (Windows-1252), when they hold
  // none.
  bool Read(Sweep_Request& request, std::string& reason) const;

  Transfer_Rec& Rec() { return *rec_; }

 private:
  Sweep_Kind Kind() const;
  int Material() const;  // the selected item, from 1; 0 when none
  // The range around the study's value of what is swept now, and the units.
  void Offer_Range();
  void Show_Units();
  // range put in the fields, as the one offered.
  void Offer(const Sweep_Range& range);
  std::array<std::string, 3> Bounds() const;

  const Project_Model& model_;
  std::string price_unit_;
  std::unique_ptr<Transfer_Rec> rec_;
  std::array<std::string, 3> offered_;  // the range last put in the fields
};

// The dialog, run again with the values typed until they hold a request or it is cancelled;
// then Main_Win::Sweep.
void Cmd_Sweep(Main_Win& win);

}  // namespace meltora
