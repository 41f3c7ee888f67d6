#pragma once
// Matrices held as arrays of column vectors; element (i, j) is element i of column j. The
// solver relies on that form: it borrows, exchanges and re-points whole columns.
#include <vector>

#include "foundation/vectors.h"

namespace meltora {

inline constexpr int kMaxMatrixDimension = 16380;

template <class Column, Type_Code kCode>
class Mat_Of : public Obj_Base {
 public:
  Mat_Of() = default;
  ~Mat_Of() override { Release_Columns(); }

  std::int16_t GetRows() const { return rows_; }
  std::int16_t GetCols() const { return static_cast<std::int16_t>(cols_.size()); }

  void Print(std::uint8_t line_width, std::uint8_t width, std::uint8_t decimals) const override;
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return kCode; }
  void Store() override;
  void Load() override;
  // Destroys the columns when the matrix owns them; sizes become 0.
  void Reset() override;

 protected:
  void Release_Columns();
  std::int16_t rows_ = 0;
  std::vector<Column*> cols_;
};

class Mat_Reel final : public Mat_Of<Vect_Reel, 7> {
 public:
  Mat_Reel() = default;
  Mat_Reel(int rows, int cols) { SetSize(rows, cols); }

  // Status 10 (nothing changed) when rows or cols is outside 1..16380; otherwise the old
  // contents are discarded and, when the matrix owns its columns, each is rows zeros.
  void SetSize(int rows, int cols);
  void Put(int i, int j, double v) { cols_[j - 1]->Put(i, v); }
  double Get(int i, int j) const { return cols_[j - 1]->Get(i); }
  void Add(int i, int j, double x) { cols_[j - 1]->Add(i, x); }
  double* ElementPtr(int i, int j) { return cols_[j - 1]->ElementPtr(i); }
  // Column j itself (not a copy).
  Vect_Reel& Column(int j) const { return *cols_[j - 1]; }
  Vect_Reel* Column_Ptr(int j) const { return cols_[j - 1]; }
  // Column j becomes v; the previous column is neither destroyed nor released.
  void SetColumn(int j, Vect_Reel* v) { cols_[j - 1] = v; }
  // v (taken as is) becomes column min(pos, Cols + 1); nothing for pos < 1.
  void InsertColumn(int pos, Vect_Reel* v);
  // Destroys column j (whatever OwnsContents says); nothing for j outside 1..Cols.
  void DeleteColumn(int j);
};

// An integer matrix; only its stored form and copy are used.
class Mat_Ent final : public Mat_Of<Vect_Ent, 17> {};

}  // namespace meltora
