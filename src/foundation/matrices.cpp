/*
 * Implements matrices as vectors of column pointers, with OwnsContents deciding whether releasing
 * them also destroys the columns. The shared template copies, prints, stores and loads column by
 * column, moving each column's failure into the matrix's own Status. Resizing, inserting and
 * deleting columns exist only for the real-valued matrix. rows_ is kept apart from the columns, so
 * code that changes cols_ has to keep the two in step.
 */
#include "foundation/matrices.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/obj_file.h"
#include "output/print_output.h"
#include "platform/memory_check.h"

namespace meltora {

template <class Column, Type_Code kCode>
void Mat_Of<Column, kCode>::Release_Columns() {
  // Borrowed columns are only forgotten here; their owner still has to destroy them.
  if (OwnsContents) {
    for (Column* c : cols_) delete c;
  }
  cols_.clear();
  rows_ = 0;
}

template <class Column, Type_Code kCode>
void Mat_Of<Column, kCode>::Reset() {
  Release_Columns();
}

template <class Column, Type_Code kCode>
void Mat_Of<Column, kCode>::Print(std::uint8_t line_width, std::uint8_t width,
                                  std::uint8_t decimals) const {
  Print_Text("Matrice.! Les lignes sont horizontales ! ");
  Print_Line_End();
  Print_Text(Integer_Text(rows_, 10) + "lignes,");
  Print_Line_End();
  Print_Text(Integer_Text(GetCols(), 10) + "colonnes.");
  Print_Line_End();
  for (const Column* c : cols_) {
    c->Print(line_width, width, decimals);
    Print_Line_End();
  }
}

template <class Column, Type_Code kCode>
void Mat_Of<Column, kCode>::Assign(const Obj_Base& source) {
  Status = kStatusWrongClass;
  if (source.TypeCode() != TypeCode()) return;
  const auto& from = static_cast<const Mat_Of&>(source);
  Status = kStatusOk;
  // Owned columns of the source's shape take its numbers in place.
  if (OwnsContents && rows_ == from.rows_ && cols_.size() == from.cols_.size()) {
    // Copying in place keeps the column objects, so pointers handed out by Column_Ptr stay valid
    // after an assignment of equal shape.
    for (std::size_t j = 0; j < cols_.size(); ++j) {
      cols_[j]->Assign(*from.cols_[j]);
      // GetStatus clears the column's status as it reads it, so the failure is recorded on the
      // matrix; the remaining columns are still copied.
      if (cols_[j]->GetStatus() != kStatusOk) Status = kStatusWrongClass;
    }
    return;
  }
  // The release must come before OwnsContents becomes true, or borrowed columns would be deleted.
  // From here on the matrix owns its copies.
  Release_Columns();
  OwnsContents = true;
  rows_ = from.rows_;
  for (const Column* c : from.cols_) {
    auto* copy = new Column();
    copy->Assign(*c);
    if (copy->GetStatus() != kStatusOk) Status = kStatusWrongClass;
    cols_.push_back(copy);
  }
}

template <class Column, Type_Code kCode>
std::unique_ptr<Obj_Base> Mat_Of<Column, kCode>::NewOfType(Type_Code code) const {
  if (code == kCode) {
    // The template knows its column type and code but not the final class, so the code selects it
    // at compile time.
    if constexpr (kCode == 7)
      return std::make_unique<Mat_Reel>();
    else
      return std::make_unique<Mat_Ent>();
  }
  return std::make_unique<Obj_Base>();
}

template <class Column, Type_Code kCode>
void Mat_Of<Column, kCode>::Store() {
  Status = kStatusStoreFailed;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(kCode)) return;
  Status = kStatusOk;
  // A failure from here on does not stop the loop; Status stays failed even if later columns
  // succeed.
  if (!file.Write_I16(rows_) || !file.Write_I16(GetCols())) Status = kStatusStoreFailed;
  for (Column* c : cols_) {
    c->Store();
    if (c->GetStatus() != kStatusOk) Status = kStatusStoreFailed;
  }
}

template <class Column, Type_Code kCode>
void Mat_Of<Column, kCode>::Load() {
  // As in Assign, columns are released under the old ownership before the matrix becomes an owner.
  Release_Columns();
  OwnsContents = true;
  Status = kStatusLoadFailed;
  Obj_File& file = Obj_File::Shared();
  std::int16_t rows = 0, cols = 0;
  if (!file.Read_I16(rows)) return;
  // Each column record takes at least 6 bytes; a count the file cannot hold is refused.
  if (!file.Read_I16(cols) || rows < 0 || cols < 0 || rows > kMaxMatrixDimension ||
      cols > kMaxMatrixDimension || static_cast<std::size_t>(cols) * 6 > file.Bytes_Left()) {
    return;
  }
  Status = kStatusOk;
  rows_ = rows;
  for (int j = 0; j < cols; ++j) {
    std::uint16_t code = 0;
    auto* c = new Column();
    // The column joins cols_ before it is read, so the release at the end also frees one that
    // failed halfway.
    cols_.push_back(c);
    if (!file.Read_U16(code)) {
      Status = kStatusLoadFailed;
      break;
    }
    c->Load();
    // Columns of unequal length are refused: with rows = 3, a column holding 2 elements fails the
    // whole load.
    if (c->GetStatus() != kStatusOk || c->GetCount() != rows) {
      Status = kStatusLoadFailed;
      break;
    }
  }
  if (Status != kStatusOk) Release_Columns();
}

// These instantiations must follow the member definitions above, since they emit the code that
// other source files link to.
template class Mat_Of<Vect_Reel, 7>;
template class Mat_Of<Vect_Ent, 17>;

void Mat_Reel::SetSize(int rows, int cols) {
  if (rows < 1 || rows > kMaxMatrixDimension || cols < 1 || cols > kMaxMatrixDimension) {
    Status = kStatusBadDimensions;
    return;
  }
  // The memory test runs before anything is released, so a refusal keeps the old contents. For 10
  // rows and 3 columns it asks for (80 + 14) * 3 + 10 + 4096 = 4388 bytes.
  const std::size_t bytes = (8 * static_cast<std::size_t>(rows) + 14) * cols + 10 + 4096;
  if (!Free_Block_Available(bytes)) {
    Status = kStatusNoMemory;
    return;
  }
  Status = kStatusOk;
  Release_Columns();
  rows_ = static_cast<std::int16_t>(rows);
  // A matrix that does not own its columns keeps these null pointers, so SetColumn must fill each
  // one before its elements are used.
  cols_.assign(static_cast<std::size_t>(cols), nullptr);
  if (OwnsContents) {
    for (auto& c : cols_) {
      c = new Vect_Reel();
      c->SetCount(rows);
    }
  }
}

void Mat_Reel::InsertColumn(int pos, Vect_Reel* v) {
  if (pos < 1) return;
  // A position past the end appends: pos 5 in a matrix of 2 columns gives at = 2, making v column
  // 3.
  const std::size_t at = std::min(static_cast<std::size_t>(pos - 1), cols_.size());
  cols_.insert(cols_.begin() + static_cast<std::ptrdiff_t>(at), v);
  // Only a sole column sets the row count; later ones are expected to have the same length.
  if (cols_.size() == 1) rows_ = v->GetCount();
}

void Mat_Reel::DeleteColumn(int j) {
  if (j < 1 || j > GetCols()) return;
  delete cols_[static_cast<std::size_t>(j - 1)];
  // rows_ keeps its value even when the last column goes; the next insertion into the empty matrix
  // sets it again.
  cols_.erase(cols_.begin() + (j - 1));
}

}  // namespace meltora
