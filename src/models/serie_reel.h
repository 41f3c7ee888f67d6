#pragma once
// The base of the coefficient series: a vector of coefficients c_1..c_n and its cached count
// and element address, with the stored record the series share.
#include <initializer_list>
#include <memory>
#include <vector>

#include "foundation/vectors.h"
#include "models/fonc_reel.h"
#include "models/model_records.h"

namespace meltora {

// c_1 + c_2 t + … + c_n t^(n−1) of the array c_1..c_n, from c_n downwards; 0 when n is 0.
double Horner(const double* c, int n, double t);

class Serie_Reel : public Fonc_Reel {
 public:
  Serie_Reel() = default;
  // Takes the vector.
  explicit Serie_Reel(std::unique_ptr<Vect_Reel> coefs) { Take(std::move(coefs)); }
  Serie_Reel(std::initializer_list<double> coefs);

  // Empties the series (Lo, Hi and the other fields as built), then takes the vector.
  void SetCoefs(std::unique_ptr<Vect_Reel> coefs);
  // The coefficient vector, or null.
  const Vect_Reel* Coefs() const { return coefs_.get(); }
  int N() const { return n_; }
  // Coefficient i, 1-based, i in 1..N.
  double C(int i) const { return data_[i - 1]; }
  // N and the element address from the coefficient vector.
  void RefreshCache();

  // When N ≥ 1: c_1 := (1 − s) u + s c_1 and c_i := s c_i for i ≥ 2.
  void Rescale(double u, double s) override;
  // Status 4 unless source is of the same class; otherwise a copy of its coefficients, Lo and Hi.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  // Type code, Lo, Hi, then the coefficient vector's complete record.
  void Store() override;
  void Load() override;
  void Reset() override;

 protected:
  // A new series of class T on the given coefficients, meant for the same interval.
  template <class T>
  std::unique_ptr<T> Sibling(const std::vector<double>& coefs) const {
    auto made = std::make_unique<T>(Coefficients(coefs.data(), static_cast<int>(coefs.size())));
    made->Lo = Lo;
    made->Hi = Hi;
    return made;
  }
  double Horner(double t) const { return meltora::Horner(data_, n_, t); }
  // Every coefficient times s.
  void Scale_All(double s);

 private:
  void Take(std::unique_ptr<Vect_Reel> coefs);

  std::unique_ptr<Vect_Reel> coefs_;
  int n_ = 0;
  const double* data_ = nullptr;
};

}  // namespace meltora
