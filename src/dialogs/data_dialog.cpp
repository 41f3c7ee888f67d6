/*
 * Presents a dialog to the user interface as a form whose control values live in a linked transfer
 * record. The setters change only the counts and radio sizes, which Make_Transfer hands to the
 * record's constructor, so they must be called before it. From then on the form's methods pass
 * control numbers through to the record, which the dialog points to but does not own. Without a
 * record the queries on controls answer 0, empty or unchecked, and stores do nothing.
 */
#include "dialogs/data_dialog.h"

#include <algorithm>

#include "platform/user_interface.h"

namespace meltora {
namespace {

// Clamping before the narrowing keeps a count from wrapping: 40000 becomes 32767 and -1 becomes 0.
std::int16_t Count16(int n) {
  return static_cast<std::int16_t>(std::clamp(n, 0, 32767));
}

// Callers get a reference, so the empty string must outlive the call.
const std::string& No_Text() {
  static const std::string empty;
  return empty;
}

}  // namespace

Data_Dialog::Data_Dialog(std::string resource_name) : resource_name_(std::move(resource_name)) {}

void Data_Dialog::Set_Edits(int count, int length) {
  counts_.Edit_Count = Count16(count);
  counts_.Edit_Len = Count16(length);
}

void Data_Dialog::Set_Checks(int count) {
  counts_.Check_Count = Count16(count);
}

void Data_Dialog::Set_Radio_Groups(int count) {
  counts_.Radio_Count = Count16(count);
  // The sizes must exist before Set_Radio_Size, which ignores a group outside them.
  radio_sizes_.SetCount(counts_.Radio_Count);
}

void Data_Dialog::Set_Radio_Size(int group, int buttons) {
  if (group >= 1 && group <= radio_sizes_.GetCount()) radio_sizes_.Put(group, Count16(buttons));
}

void Data_Dialog::Set_Lists(int count) {
  counts_.List_Count = Count16(count);
}

int Data_Dialog::Execute() {
  if (transfer_ == nullptr) return kId_Cancel;
  // Any result other than OK counts as Cancel, so callers need only compare with kId_Ok.
  return UI().Run_Dialog(*this) == kId_Ok ? kId_Ok : kId_Cancel;
}

int Data_Dialog::Edit_Count() const {
  return transfer_ != nullptr ? transfer_->Edits.GetCount() : 0;
}

int Data_Dialog::Edit_Limit() const {
  // The length counts one more than the characters allowed: 10 gives 9. Length 0 gives 0, since -1
  // would turn into a huge count in substr.
  return std::max(counts_.Edit_Len - 1, 0);
}

const std::string& Data_Dialog::Edit_Text(int i) const {
  return transfer_ != nullptr ? transfer_->Get_Edit_Text(i) : No_Text();
}

void Data_Dialog::Store_Edit_Text(int i, const std::string& text) {
  if (transfer_ != nullptr) {
    transfer_->Set_Edit_Text(i, std::string_view(text).substr(0, Edit_Limit()));
  }
}

int Data_Dialog::Check_Count() const {
  return transfer_ != nullptr ? transfer_->Checks.GetCount() : 0;
}

bool Data_Dialog::Checked(int i) const {
  return transfer_ != nullptr && transfer_->Get_Check(i);
}

void Data_Dialog::Store_Check(int i, bool checked) {
  if (transfer_ != nullptr) transfer_->Set_Check(i, checked);
}

int Data_Dialog::Radio_Count() const {
  return transfer_ != nullptr ? transfer_->Radio_Sel.GetCount() : 0;
}

int Data_Dialog::Radio_Size(int g) const {
  return transfer_ != nullptr ? transfer_->Radio_Sizes.Get_Or(g, 0) : 0;
}

int Data_Dialog::Radio_Choice(int g) const {
  return transfer_ != nullptr ? transfer_->Get_Radio(g) : 0;
}

void Data_Dialog::Store_Radio_Choice(int g, int k) {
  if (transfer_ != nullptr) transfer_->Set_Radio(g, k);
}

int Data_Dialog::List_Count() const {
  return transfer_ != nullptr ? static_cast<int>(transfer_->List_Items.size()) : 0;
}

int Data_Dialog::List_Item_Count(int k) const {
  return transfer_ != nullptr ? transfer_->List_Item_Count(k) : 0;
}

const std::string& Data_Dialog::List_Item(int k, int j) const {
  // The count is also 0 without a record, so transfer_ is not null below.
  if (List_Item_Count(k) == 0) return No_Text();
  return transfer_->List_Items[static_cast<std::size_t>(k - 1)]->Get(j);
}

Vect_Bool* Data_Dialog::Flags(int k) const {
  // List_Count is 0 without a record, so this range test protects the pointer as well.
  if (k < 1 || k > List_Count()) return nullptr;
  return transfer_->List_Sel[static_cast<std::size_t>(k - 1)].get();
}

bool Data_Dialog::List_Selected(int k, int j) const {
  const Vect_Bool* flags = Flags(k);
  return flags != nullptr && flags->Get_Or(j, 0) != 0;
}

void Data_Dialog::Store_List_Selected(int k, int j, bool selected) {
  Vect_Bool* flags = Flags(k);
  if (flags != nullptr && j >= 1 && j <= flags->GetCount()) flags->Put(j, selected);
}

}  // namespace meltora
