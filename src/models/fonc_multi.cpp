/*
 * Gives functions of several variables numeric derivatives built on Eval alone, and implements the
 * affine function. Gradient and Hessian call Partial and Mixed, which shift coordinates of the
 * caller's point in place and restore them, so a point must not be shared while they run.
 * Fonc_Affine evaluates through a cached address into its coefficient vector.
 */
#include "models/fonc_multi.h"

#include "models/model_records.h"

namespace meltora {

double Fonc_Multi::Eval(std::span<const double>) const { return 0.0; }

bool Fonc_Multi::Valid_Index(int a, std::span<const double> x) const {
  return a >= 1 && a <= dimension_ && static_cast<std::size_t>(dimension_) <= x.size();
}

double Fonc_Multi::Partial(int a, std::span<double> x) const {
  if (!Valid_Index(a, x)) return 0.0;
  double& xa = x[static_cast<std::size_t>(a - 1)];
  const double s = xa;
  xa = s + kSlopeStep;
  const double f1 = Eval(x);
  // The saved value is put back, since subtracting the step could leave a rounding error.
  xa = s;
  return (f1 - Eval(x)) / kSlopeStep;
}

double Fonc_Multi::Mixed(int a, int b, std::span<double> x) const {
  if (!Valid_Index(a, x) || !Valid_Index(b, x)) return 0.0;
  const double k = kCurvatureStep;
  double& xa = x[static_cast<std::size_t>(a - 1)];
  double& xb = x[static_cast<std::size_t>(b - 1)];
  const double sa = xa, sb = xb;
  // When a equals b, xa and xb are the same variable, so the steps must build on its current
  // value. The sum is then f(x+2k) - 2f(x+k) + f(x); for the square of x it is 2k², giving 2.
  xa = xa + k;
  double t = -Eval(x);
  xb = xb + k;
  t += Eval(x);
  xa = xa - k;
  t -= Eval(x);
  xa = sa;
  xb = sb;
  return (Eval(x) + t) / (k * k);
}

void Fonc_Multi::Gradient(std::span<double> x, std::span<double> out) const {
  if (out.size() < static_cast<std::size_t>(dimension_)) return;
  for (int i = 1; i <= dimension_; ++i) out[static_cast<std::size_t>(i - 1)] = Partial(i, x);
}

void Fonc_Multi::Hessian(std::span<double> x, Mat_Reel& H) const {
  const int n = dimension_;
  if (H.GetRows() < n || H.GetCols() < n) return;
  // All columns are checked before the first Put, so a matrix that is too small stays unchanged.
  for (int j = 1; j <= n; ++j) {
    if (H.Column_Ptr(j) == nullptr || H.Column(j).GetCount() < n) return;
  }
  for (int i = 1; i <= n; ++i) {
    H.Put(i, i, Mixed(i, i, x));
    // Only the upper half is computed and then mirrored: 6 calls of Mixed for 3 variables instead
    // of 9.
    for (int j = i + 1; j <= n; ++j) {
      H.Put(i, j, Mixed(j, i, x));
      H.Put(j, i, H.Get(i, j));
    }
  }
}

void Fonc_Multi::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from != nullptr) dimension_ = from->dimension_;
}

std::unique_ptr<Obj_Base> Fonc_Multi::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

void Fonc_Affine::Take(std::unique_ptr<Vect_Reel> coefs) {
  coefs_ = std::move(coefs);
  RefreshCache();
}

void Fonc_Affine::SetCoefs(std::unique_ptr<Vect_Reel> coefs) {
  Reset();
  Take(std::move(coefs));
}

// data_ points into the vector that coefs_ owns, so this must run after any change of its storage
// or count. Four coefficients give dimension 3; a single one gives dimension 0 and a constant.
void Fonc_Affine::RefreshCache() {
  const int count = coefs_ ? coefs_->GetCount() : 0;
  dimension_ = static_cast<std::int16_t>(count > 0 ? count - 1 : 0);
  data_ = count > 0 ? static_cast<const double*>(coefs_->DataPtr()) : nullptr;
}

double Fonc_Affine::Eval(std::span<const double> x) const {
  if (data_ == nullptr || x.size() < static_cast<std::size_t>(dimension_)) return 0.0;
  double y = data_[0];
  for (int i = 1; i <= dimension_; ++i) y += data_[i] * x[static_cast<std::size_t>(i - 1)];
  return y;
}

void Fonc_Affine::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from == nullptr) return;
  Reset();
  auto coefs = std::make_unique<Vect_Reel>();
  if (from->coefs_) coefs->Assign(*from->coefs_);
  Status = coefs->GetStatus();
  if (Status == kStatusOk) Take(std::move(coefs));
}

std::unique_ptr<Obj_Base> Fonc_Affine::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

void Fonc_Affine::Store() {
  Status = kStatusStoreFailed;
  if (!Obj_File::Shared().Write_U16(TypeCode())) return;
  Status = Store_Coefficients(coefs_.get());
}

void Fonc_Affine::Load() {
  Reset();
  auto coefs = std::make_unique<Vect_Reel>();
  // Loading into a separate vector leaves the function empty when it fails, with the reason in
  // Status.
  Status = Load_Coefficients(*coefs);
  if (Status == kStatusOk) Take(std::move(coefs));
}

void Fonc_Affine::Reset() {
  coefs_.reset();
  RefreshCache();
}

}  // namespace meltora
