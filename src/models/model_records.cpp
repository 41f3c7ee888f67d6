/*
 * Limits how deeply container records nest and moves coefficient vectors through the shared file
 * as complete records. Each Nested_Load object raises one common counter for its lifetime.
 */
#include "models/model_records.h"

namespace meltora {
namespace {

constexpr int kMaxNesting = 64;
int nesting = 0;

}  // namespace

Nested_Load::Nested_Load() { ++nesting; }
Nested_Load::~Nested_Load() { --nesting; }
// The asking guard has already counted itself, so 64 nested loads pass and the 65th is refused.
bool Nested_Load::Too_Deep() const { return nesting > kMaxNesting; }

std::unique_ptr<Vect_Reel> Coefficients(const double* values, int count) {
  auto coefs = std::make_unique<Vect_Reel>();
  coefs->SetCount(count);
  for (int i = 1; i <= coefs->GetCount(); ++i) coefs->Put(i, values[i - 1]);
  return coefs;
}

std::uint8_t Store_Coefficients(Vect_Reel* coefs) {
  Vect_Reel empty;
  Vect_Reel& stored = coefs != nullptr ? *coefs : empty;
  stored.Store();
  return stored.GetStatus();
}

std::uint8_t Load_Coefficients(Vect_Reel& coefs) {
  std::uint16_t code = 0;
  if (!Obj_File::Shared().Read_U16(code)) return kStatusLoadFailed;
  coefs.Load();
  const std::uint8_t status = coefs.GetStatus();
  if (status != kStatusOk) coefs.Reset();
  return status;
}

}  // namespace meltora
