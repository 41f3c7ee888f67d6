/*
 * Keeps an ordered table of row pointers with a current position counted from 1, where 0 means
 * that the table is empty. Rows are deleted only while OwnsContents is set. Store and Load move
 * the table through the shared file, and Load expects its caller to have read the type code
 * already. SaveToFile appends by loading the stored table into a temporary one, adding copies of
 * its own rows and writing the whole again.
 */
#include "models/liste_pts.h"

#include <algorithm>

#include "foundation/obj_file.h"
#include "output/print_output.h"

namespace meltora {

void Liste_Pts::Next() {
  if (index_ > 0 && index_ < GetCount()) ++index_;
}

void Liste_Pts::Prev() {
  if (index_ > 1) --index_;
}

const void* Liste_Pts::DataPtr() const {
  return index_ > 0 ? rows_[index_ - 1]->DataPtr() : nullptr;
}

void Liste_Pts::Insert(Vect_Reel* row) {
  Status = kStatusOk;
  // From an empty table, inserting A, B and C gives C, B, A with the index still at 1, which is
  // why a caller wanting input order finishes with Reverse.
  const std::size_t at = index_ > 0 ? static_cast<std::size_t>(index_ - 1) : 0;
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), row);
  if (index_ == 0) index_ = 1;
}

void Liste_Pts::Reverse() {
  std::reverse(rows_.begin(), rows_.end());
  // The same row stays current: of 5 rows, the one at 2 moves to 4.
  if (index_ > 0) index_ = GetCount() - index_ + 1;
}

// RowLength returns this cached count, which Insert, DeleteCurrent and CopyFrom do not update.
void Liste_Pts::RefreshRows() { row_length_ = rows_.empty() ? 0 : rows_.front()->GetCount(); }

void Liste_Pts::DeleteCurrent() {
  if (index_ == 0) return;
  Vect_Reel* row = rows_[index_ - 1];
  rows_.erase(rows_.begin() + (index_ - 1));
  if (OwnsContents) delete row;
  // The following row becomes current, or the new last row when the last was deleted; an emptied
  // table gets index 0.
  if (index_ > GetCount()) index_ = GetCount();
}

void Liste_Pts::CopyFrom(Liste_Pts& source, bool release_source) {
  for (Vect_Reel* row : source.rows_) {
    if (release_source) {
      rows_.push_back(row);
    } else {
      auto* copy = new Vect_Reel();
      copy->Assign(*row);
      rows_.push_back(copy);
    }
  }
  // Both tables hold the same pointers at this point; emptying source keeps its Reset from
  // deleting rows that were handed over.
  if (release_source) {
    source.rows_.clear();
    source.index_ = 0;
  }
  if (index_ == 0 && !rows_.empty()) index_ = 1;
}

void Liste_Pts::Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const {
  for (const Vect_Reel* row : rows_) {
    row->Print(line_width, width, decimals);
    Print_Line_End();
  }
}

void Liste_Pts::PrintCurrent(std::uint8_t line_width, std::uint8_t width,
                             std::uint8_t decimals) const {
  if (index_ > 0) rows_[index_ - 1]->Print(line_width, width, decimals);
}

std::uint8_t Liste_Pts::SaveToFile(const std::string& path, bool replace) {
  // An empty path or table counts as success and leaves an existing file untouched, even with
  // replace.
  if (path.empty() || rows_.empty()) return kStatusOk;
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  Liste_Pts combined(code_);
  if (!replace) {
    file.Open(path, Obj_File::kRead, outcome);
    std::uint16_t code = 0;
    if (outcome.GetStatus() == kStatusOk && file.Read_U16(code) && (code == 15 || code == 16)) {
      combined.Load();
      // A stored table that cannot be read counts as none, so only the new rows are written.
      if (combined.GetStatus() != kStatusOk) combined.Reset();
    }
    if (file.Is_Open()) file.Close(outcome);
    outcome.GetStatus();
  }
  combined.CopyFrom(*this, false);
  file.Open(path, Obj_File::kWrite, outcome);
  combined.Store();
  if (combined.GetStatus() != kStatusOk) {
    file.Discard();
    return kStatusStoreFailed;
  }
  file.Close(outcome);
  return outcome.GetStatus();
}

std::unique_ptr<Obj_Base> Liste_Pts::NewOfType(Type_Code code) const {
  if (code == 15 || code == 16) return std::make_unique<Liste_Pts>(code);
  return std::make_unique<Obj_Base>();
}

void Liste_Pts::Store() {
  Status = kStatusOk;
  if (rows_.empty()) return;
  // Failure is assumed until the last row is written, so each early return reports it.
  Status = kStatusStoreFailed;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(code_) || !file.Write_I32(GetCount())) return;
  for (Vect_Reel* row : rows_) {
    row->Store();
    if (row->GetStatus() != kStatusOk) return;
  }
  Status = kStatusOk;
}

void Liste_Pts::Load() {
  Reset();
  code_ = 15;
  Status = kStatusLoadFailed;
  Obj_File& file = Obj_File::Shared();
  // The count is checked against the bytes left before any row is built: with 60 bytes left, 10
  // rows pass and 11 are refused.
  std::int32_t count = 0;
  // Each row record takes at least 6 bytes.
  if (!file.Read_I32(count) || count < 0 || static_cast<std::size_t>(count) * 6 > file.Bytes_Left()) {
    return;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint16_t code = 0;
    auto row = std::make_unique<Vect_Reel>();
    // The row's code is read to reach its body; its value is not checked.
    if (!file.Read_U16(code)) break;
    row->Load();
    if (row->GetStatus() != kStatusOk) break;
    Insert(row.release());
  }
  // Each Insert went in at the front, so the rows stand in reverse file order here.
  Reverse();
  if (GetCount() != count) {
    Reset();
    // Insert sets Status to 0, so after a partial read the failure has to be written again.
    Status = kStatusLoadFailed;
    return;
  }
  Status = kStatusOk;
  First();
}

void Liste_Pts::Reset() {
  if (OwnsContents) {
    for (Vect_Reel* row : rows_) delete row;
  }
  rows_.clear();
  index_ = 0;
  row_length_ = 0;
}

}  // namespace meltora
