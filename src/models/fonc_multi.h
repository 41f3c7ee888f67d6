#pragma once
// Real functions of several real variables, with numeric partial derivatives, gradient and
// Hessian, and the affine function. A point is an array x_1..x_n (x[0] holds x_1).
#include <memory>
#include <span>

#include "foundation/matrices.h"
#include "models/difference_steps.h"

namespace meltora {

// A function of Dimension variables; abstract (its value is 0). Its type code stays 0.
class Fonc_Multi : public Obj_Base {
 public:
  Fonc_Multi() = default;

  std::int16_t Dimension() const { return dimension_; }
  virtual double Eval(std::span<const double> x) const;
  // Forward difference ∂f/∂x_a with step h. 0 for a outside 1..Dimension or a point shorter
  // than Dimension. x is changed while it works and written back exactly.
  double Partial(int a, std::span<double> x) const;
  // Forward difference ∂²f/∂x_a∂x_b with step k; the same rules as Partial.
  double Mixed(int a, int b, std::span<double> x) const;
  // out_i := Partial(i, x) for i = 1..Dimension; nothing when out holds fewer values.
  void Gradient(std::span<double> x, std::span<double> out) const;
  // H(i, j) := Mixed(i, j, x), symmetric; nothing when H has fewer than Dimension rows or
  // columns (it is not resized).
  void Hessian(std::span<double> x, Mat_Reel& H) const;

  // Copies Dimension from an object of the same class; Status 4 otherwise.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;

 protected:
  bool Valid_Index(int a, std::span<const double> x) const;
  std::int16_t dimension_ = 0;
};

// c_1 + c_2 x_1 + … + c_(n+1) x_n; Dimension is the coefficient count − 1.
class Fonc_Affine final : public Fonc_Multi {
 public:
  Fonc_Affine() = default;
  // Takes the vector.
  explicit Fonc_Affine(std::unique_ptr<Vect_Reel> coefs) { Take(std::move(coefs)); }

  // Empties the function, then takes the vector.
  void SetCoefs(std::unique_ptr<Vect_Reel> coefs);
  const Vect_Reel* Coefs() const { return coefs_.get(); }
  // Dimension and the element address from the coefficient vector (Dimension 0 without one).
  void RefreshCache();

  // 0 without coefficients or for a point shorter than Dimension.
  double Eval(std::span<const double> x) const override;
  // Status 4 unless source is affine; otherwise a copy of its coefficients.
  void Assign(const Obj_Base& source) override;
  std::unique_ptr<Obj_Base> NewOfType(Type_Code code) const override;
  Type_Code TypeCode() const override { return 101; }
  // Type code, then the coefficient vector's complete record.
  void Store() override;
  void Load() override;
  void Reset() override;

 private:
  void Take(std::unique_ptr<Vect_Reel> coefs);
  std::unique_ptr<Vect_Reel> coefs_;
  const double* data_ = nullptr;
};

}  // namespace meltora
