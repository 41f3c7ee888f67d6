/*
 * Owns a series' coefficient vector and keeps its count and data pointer cached beside it. Take
 * and Reset replace the vector and refresh that cache. Assign and Load fill a separate vector
 * first and hand it to Take only on success, so a failure leaves the series empty.
 */
#include "models/serie_reel.h"

namespace meltora {

// Runs from the highest coefficient down, and n = 0 gives 0. For {1, 2, 3} at t = 2, y goes 3, 8,
// 17.
double Horner(const double* c, int n, double t) {
  double y = 0.0;
  for (int i = n; i >= 1; --i) y = y * t + c[i - 1];
  return y;
}

Serie_Reel::Serie_Reel(std::initializer_list<double> coefs) {
  Take(Coefficients(coefs.begin(), static_cast<int>(coefs.size())));
}

void Serie_Reel::Take(std::unique_ptr<Vect_Reel> coefs) {
  coefs_ = std::move(coefs);
  RefreshCache();
}

void Serie_Reel::SetCoefs(std::unique_ptr<Vect_Reel> coefs) {
  // Reset is virtual and puts a periodic series back to 2π, so a period must be set after the
  // coefficients.
  Reset();
  Take(std::move(coefs));
}

void Serie_Reel::RefreshCache() {
  n_ = coefs_ ? coefs_->GetCount() : 0;
  data_ = n_ > 0 ? static_cast<const double*>(coefs_->DataPtr()) : nullptr;
}

void Serie_Reel::Rescale(double u, double s) {
  if (n_ < 1) return;
  // Only the constant takes u: {4, 2} with u = 10 and s = 0.5 becomes {7, 1}.
  coefs_->Put(1, (1 - s) * u + s * coefs_->Get(1));
  for (int i = 2; i <= n_; ++i) coefs_->Put(i, s * coefs_->Get(i));
}

void Serie_Reel::Scale_All(double s) {
  if (coefs_) coefs_->Scale(s);
}

void Serie_Reel::Assign(const Obj_Base& source) {
  const auto* from = Assign_Source(*this, source);
  if (from == nullptr) return;
  Reset();
  auto coefs = std::make_unique<Vect_Reel>();
  if (from->coefs_) coefs->Assign(*from->coefs_);
  Lo = from->Lo;
  Hi = from->Hi;
  Status = coefs->GetStatus();
  if (Status == kStatusOk) Take(std::move(coefs));
}

std::unique_ptr<Obj_Base> Serie_Reel::NewOfType(Type_Code code) const {
  return New_Of_Own_Type(*this, code);
}

void Serie_Reel::Store() {
  Status = kStatusStoreFailed;
  Obj_File& file = Obj_File::Shared();
  if (!file.Write_U16(TypeCode())) return;
  if (!file.Write_F64(Lo) || !file.Write_F64(Hi)) return;
  Status = Store_Coefficients(coefs_.get());
}

void Serie_Reel::Load() {
  Reset();
  Status = kStatusLoadFailed;
  auto coefs = std::make_unique<Vect_Reel>();
  Obj_File& file = Obj_File::Shared();
  double lo = 0, hi = 0;
  if (!file.Read_F64(lo) || !file.Read_F64(hi)) return;
  Status = Load_Coefficients(*coefs);
  if (Status != kStatusOk) return;
  Lo = lo;
  Hi = hi;
  Take(std::move(coefs));
}

void Serie_Reel::Reset() {
  Fonc_Reel::Reset();
  coefs_.reset();
  RefreshCache();
}

}  // namespace meltora
