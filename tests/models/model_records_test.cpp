/*
 * Checks the binary records of the model classes: their exact bytes, reloading through the
 * standard factory, refusal of damaged input, and copying with Assign. Helpers build the expected
 * bytes by hand and pass objects through a temporary file, so the tests work on plain strings.
 * Containers write their members as complete records with their own codes, which is why damage,
 * nesting and ownership are tested on nested samples. Reads and writes go through one shared file
 * object, so a test that opens it directly must leave it closed and without an injected failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "models/fonc_multi.h"
#include "models/fourier_series.h"
#include "models/paire_fonc.h"
#include "models/polynomials.h"
#include "models/somme_fonc.h"
#include "models/tab_poly.h"
#include "models/vect_fonc.h"
#include "shell/standard_factory.h"
#include "support/object_file_helpers.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using L = std::initializer_list<double>;

// The record of a coefficient vector: code 4, size, count, elements.
std::string Vector_Record(std::initializer_list<double> values) {
  // The size field counts the bytes after itself: 2 for the count and 8 for each value, so three
  // values give 26.
  std::string r = U16(4) + U16(2 + 8 * static_cast<unsigned>(values.size())) +
                  U16(static_cast<unsigned>(values.size()));
  for (double v : values) r += F64(v);
  return r;
}

// The status is checked here, so callers expecting a failure must pass it; the bytes are returned
// in either case.
std::string Stored(Obj_Base& object, std::uint8_t expected_status = kStatusOk) {
  Temp_Dir dir;
  EXPECT_EQ(Store_To(dir.File("r.bin"), object), expected_status);
  return Read_Bytes(dir.File("r.bin"));
}

// Loads a record through the standard factory.
std::unique_ptr<Obj_Base> Loaded(const std::string& bytes, std::uint8_t& status) {
  Temp_Dir dir;
  Write_Bytes(dir.File("r.bin"), bytes);
  return Load_From(dir.File("r.bin"), Standard_Factory(), status);
}

template <class T>
std::unique_ptr<T> Loaded_As(const std::string& bytes) {
  std::uint8_t status = 0;
  auto object = Loaded(bytes, status);
  EXPECT_EQ(status, kStatusOk);
  auto* t = dynamic_cast<T*>(object.get());
  EXPECT_NE(t, nullptr);
  if (t == nullptr) return nullptr;
  // Ownership moves only after the cast has succeeded. On a mismatch the first pointer still
  // destroys the object, and without release() both pointers would.
  object.release();
  return std::unique_ptr<T>(t);
}

std::unique_ptr<Somme_Fonc> Sum_Of(std::initializer_list<Fonc_Reel*> terms) {
  // Raw pointers are accepted so that a term can be written as a plain new in the list; the sum
  // takes them over.
  auto sum = std::make_unique<Somme_Fonc>(&Standard_Factory());
  for (Fonc_Reel* t : terms) sum->Add(t);
  return sum;
}

std::unique_ptr<Fonc_Affine> Affine(std::initializer_list<double> c) {
  return std::make_unique<Fonc_Affine>(std::make_unique<Vect_Reel>(c));
}

TEST(ModelRecords, PolynomialStoresLoHiThenItsCoefficientRecord) {
  Poly_Puiss p{1, 2, 3};
  p.Lo = 0;
  p.Hi = 1500;
  const std::string bytes = Stored(p);
  // Neither bound has its default value here, so swapped or missing bounds would show in the
  // bytes.
  EXPECT_EQ(bytes, U16(22) + F64(0) + F64(1500) + Vector_Record({1, 2, 3}));
  auto back = Loaded_As<Poly_Puiss>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Lo, 0.0);
  EXPECT_EQ(back->Hi, 1500.0);
  EXPECT_EQ(back->Eval(2), 17.0);
}

TEST(ModelRecords, SeriesWithoutCoefficientsStoresAnEmptyVector) {
  Poly_Pair empty;
  // Untouched bounds are −1 and 1. The coefficient record is still written, with size 2 and count
  // 0, so a reader finds the same layout as for a filled series.
  EXPECT_EQ(Stored(empty), U16(23) + F64(-1) + F64(1) + Vector_Record({}));
}

TEST(ModelRecords, FourierPeriodIsLostOnReloadButKeptByAssign) {
  Serie_Cos f{1, 2};
  f.SetPeriod(4);
  auto back = Loaded_As<Serie_Cos>(Stored(f));
  ASSERT_NE(back, nullptr);
  // The record has no place for the period, so a reloaded series falls back to 2π; Assign copies
  // from object to object and keeps 4.
  EXPECT_EQ(back->Period(), kTwoPi);
  EXPECT_EQ(back->Eval(1), 1 + 2 * std::cos(1.0));

  Serie_Cos copy;
  copy.Assign(f);
  EXPECT_EQ(copy.GetStatus(), kStatusOk);
  EXPECT_EQ(copy.Period(), 4.0);
  EXPECT_EQ(copy.Eval(1), f.Eval(1));
}

TEST(ModelRecords, SumStoresCountLoHiThenItsTerms) {
  auto sum = Sum_Of({new Poly_Puiss{1, 2}, new Serie_Sin{3}});
  sum->Lo = 2;
  const std::string bytes = Stored(*sum);
  // The count comes before the bounds. Only Lo was changed, so Hi is still 1, and the two terms
  // carry bounds of their own, independent of the sum's.
  EXPECT_EQ(bytes, U16(28) + U16(2) + F64(2) + F64(1) + U16(22) + F64(-1) + F64(1) +
                       Vector_Record({1, 2}) + U16(27) + F64(-1) + F64(1) + Vector_Record({3}));
  auto back = Loaded_As<Somme_Fonc>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->OwnsContents);
  EXPECT_EQ(back->Count(), 2);
  EXPECT_EQ(back->Lo, 2.0);
  EXPECT_EQ(back->Eval(0.5), sum->Eval(0.5));
}

TEST(ModelRecords, PolynomialSetStoresCountThenItsMembers) {
  Tab_Poly set(&Standard_Factory());
  set.OwnsContents = true;
  set.SetCount(1);
  set.Set(1, new Poly_Puiss{1, 2});
  const std::string bytes = Stored(set);
  // Unlike a sum, a set writes no bounds of its own: the first member follows the count directly.
  EXPECT_EQ(bytes, U16(29) + U16(1) + U16(22) + F64(-1) + F64(1) + Vector_Record({1, 2}));
  auto back = Loaded_As<Tab_Poly>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->OwnsContents);
  EXPECT_EQ(back->Eval(1, 3), 7.0);
}

TEST(ModelRecords, EmptyVectorOfFunctionsStoresCodeDimensionAndZero) {
  Vect_Fonc v(&Standard_Factory());
  v.SetDimension(3);
  const std::string bytes = Stored(v);
  // The dimension comes before the member count, so it survives even when there is no member to
  // derive it from.
  EXPECT_EQ(bytes, U16(200) + U16(3) + U16(0));
  auto back = Loaded_As<Vect_Fonc>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Dimension(), 3);
  EXPECT_EQ(back->Count(), 0);
}

TEST(ModelRecords, AffineFunctionStoresItsCoefficientRecord) {
  auto f = Affine({1, 2, 3});
  EXPECT_EQ(Stored(*f), U16(101) + Vector_Record({1, 2, 3}));
  Fonc_Affine none;
  EXPECT_EQ(Stored(none), U16(101) + Vector_Record({}));
}

TEST(ModelRecords, PairStoresItsMembersAndComesBackWithTheBuiltInterval) {
  Paire_Fonc pair(&Standard_Factory());
  pair.SetFirst(new Poly_Puiss{1});
  pair.SetSecond(new Poly_Impair{2});
  pair.Lo = 5;
  pair.Hi = 9;
  pair.Param = 3;
  const std::string bytes = Stored(pair);
  // The pair's bounds and Param are not in the record, nor is a count, so reloading gives −1, 1
  // and 0 in place of 5, 9 and 3.
  EXPECT_EQ(bytes, U16(300) + U16(22) + F64(-1) + F64(1) + Vector_Record({1}) + U16(24) +
                       F64(-1) + F64(1) + Vector_Record({2}));
  auto back = Loaded_As<Paire_Fonc>(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Lo, -1.0);
  EXPECT_EQ(back->Hi, 1.0);
  EXPECT_EQ(back->Param, 0.0);
  ASSERT_NE(back->GetSecond(), nullptr);
  EXPECT_EQ(back->GetSecond()->Eval(3), 6.0);
}

TEST(ModelRecords, ContainersWithAMissingMemberStoreNothing) {
  Paire_Fonc pair(&Standard_Factory());
  pair.SetFirst(new Poly_Puiss{1});
  // The second function is missing, and not even the type code is written: completeness is settled
  // before the first byte, so no partial record is left.
  EXPECT_EQ(Stored(pair, kStatusStoreFailed), "");
  Tab_Poly set(&Standard_Factory());
  set.SetCount(2);
  // This set does not own its contents, so it may hold the address of a local object.
  Poly_Puiss one{1};
  set.Set(1, &one);
  EXPECT_EQ(Stored(set, kStatusStoreFailed), "");
}

TEST(ModelRecords, AWriteFailureGivesTheStoreFailureStatus) {
  auto sum = Sum_Of({new Poly_Puiss{1, 2}, new Poly_Puiss{3}});
  // A normal store gives the record length; the loop then makes writing fail at each byte position
  // in turn, including inside the nested terms.
  const std::size_t size = Stored(*sum).size();
  Temp_Dir dir;
  for (std::size_t after = 0; after < size; ++after) {
    Obj_File& file = Obj_File::Shared();
    Obj_Base outcome;
    file.Open(dir.File("w.bin"), Obj_File::kWrite, outcome);
    file.Fail_Writes_After(after);
    sum->Store();
    // The failure must appear on the outermost object, even when it happened while a term was
    // being written.
    EXPECT_EQ(sum->GetStatus(), kStatusStoreFailed) << "after " << after << " bytes";
    // The file object is shared, so a failure left active would also break the stores that follow.
    file.Clear_Write_Failure();
    file.Discard();
  }
}

// Records of every container, nested, for the corruption tests.
std::vector<std::string> Sample_Records() {
  // The inner sum is released into the outer one, which gives a record two containers deep.
  auto sum = Sum_Of({new Poly_Puiss{1, 2}, Sum_Of({new Serie_Fourier{1, 2, 3}}).release()});
  Tab_Poly set(&Standard_Factory());
  set.OwnsContents = true;
  set.SetCount(2);
  set.Set(1, new Poly_Puiss{1, 2});
  set.Set(2, Sum_Of({new Poly_Pair{4}}).release());
  Vect_Fonc vector(&Standard_Factory());
  vector.OwnsContents = true;
  vector.Add(Affine({1, 2}).release());
  Paire_Fonc pair(&Standard_Factory());
  pair.SetFirst(new Serie_Sin{1});
  pair.SetSecond(new Poly_Puiss{2});
  auto affine = Affine({1, 2, 3});
  Serie_Cos series{5, 6};
  // The samples are turned into bytes while their objects are still alive; the callers receive
  // only strings.
  return {Stored(*sum), Stored(set), Stored(vector), Stored(pair), Stored(*affine),
          Stored(series)};
}

TEST(ModelRecords, EveryTruncatedRecordFailsToLoad) {
  for (const std::string& record : Sample_Records()) {
    std::uint8_t status = 0;
    Loaded(record, status);
    // The whole record must load first, otherwise a failure below would prove nothing about the
    // cut.
    ASSERT_EQ(status, kStatusOk);
    // Starts at 2 because the type code takes two bytes; from there on the class is known and its
    // own loading code has to notice the missing data.
    for (std::size_t n = 2; n < record.size(); ++n) {
      Loaded(record.substr(0, n), status);
      EXPECT_EQ(status, kStatusLoadFailed) << "code " << int(record[0]) << ", " << n << " bytes";
    }
  }
}

TEST(ModelRecords, CorruptedContainersFailToLoad) {
  const std::string lo_hi = F64(-1) + F64(1);
  const std::string poly = U16(22) + lo_hi + Vector_Record({1});
  const struct {
    const char* what;
    // The counts claim far more members than follow, or read as −1 when 0xFFFF is taken as a
    // signed 16-bit number. Other cases hold a valid record of the wrong kind of class. The last
    // one announces 18 bytes, a count and two values, but supplies only one value.
    std::string bytes;
  } cases[] = {
      {"sum count beyond the file", U16(28) + U16(30000) + lo_hi + poly},
      {"negative sum count", U16(28) + U16(0xFFFF) + lo_hi},
      {"sum term of a vector class", U16(28) + U16(1) + lo_hi + Vector_Record({1})},
      {"sum term of code 0", U16(28) + U16(1) + lo_hi + U16(0) + U16(0)},
      {"set count beyond the file", U16(29) + U16(32767) + poly},
      {"set member of a multivariate class", U16(29) + U16(1) + U16(101) + Vector_Record({1})},
      {"vector member of a one-variable class", U16(200) + U16(1) + U16(1) + poly},
      {"pair member of a multivariate class", U16(300) + poly + U16(101) + Vector_Record({1})},
      {"coefficient record too short", U16(22) + lo_hi + U16(4) + U16(18) + U16(2) + F64(1)},
  };
  for (const auto& c : cases) {
    std::uint8_t status = 0;
    Loaded(c.bytes, status);
    EXPECT_EQ(status, kStatusLoadFailed) << c.what;
  }
}

// A sum holding a sum holding … `depth` levels, the last holding a polynomial.
std::string Nested_Sums(int depth) {
  std::string bytes = U16(22) + F64(-1) + F64(1) + Vector_Record({1});
  // Builds from the inside out: the polynomial is wrapped in a one-term sum at each turn, so depth
  // 2 gives sum(sum(polynomial)).
  for (int i = 0; i < depth; ++i) bytes = U16(28) + U16(1) + F64(-1) + F64(1) + bytes;
  return bytes;
}

TEST(ModelRecords, NestingIsBounded) {
  std::uint8_t status = 0;
  // Sixty levels load and evaluate through to the constant 1, while 5000 are refused; loading
  // recurses into the terms, so unlimited depth could exhaust the stack.
  auto ok = Loaded(Nested_Sums(60), status);
  EXPECT_EQ(status, kStatusOk);
  EXPECT_EQ(static_cast<Fonc_Reel&>(*ok).Eval(0), 1.0);
  Loaded(Nested_Sums(5000), status);
  EXPECT_EQ(status, kStatusLoadFailed);
}

TEST(ModelRecords, AssignChecksTheClass) {
  Poly_Puiss p{1, 2};
  Poly_Pair q{3};
  p.Assign(q);
  EXPECT_EQ(p.GetStatus(), kStatusWrongClass);
  // A refused Assign leaves the target as it was: 1 + 2 × 1 = 3.
  EXPECT_EQ(p.Eval(1), 3.0);
  // Both keep type code 0.
  Serie_Reel s{1};
  // Comparing type codes is not enough here, because both are 0; the class itself has to be
  // checked.
  s.Assign(Fonc_Reel());
  EXPECT_EQ(s.GetStatus(), kStatusWrongClass);
  Fonc_Multi m;
  m.Assign(Obj_Base());
  EXPECT_EQ(m.GetStatus(), kStatusWrongClass);
}

TEST(ModelRecords, AssignMakesIndependentOwnedCopies) {
  // The sum owns this term; the pointer is kept only to change the original after the copy.
  auto* term = new Poly_Puiss{1, 2};
  auto sum = Sum_Of({term, new Serie_Sin{1}});
  sum->Hi = 7;
  Somme_Fonc copy;
  // Starts as false so that the check below proves Assign turned ownership on, which the copied
  // terms need in order to be destroyed.
  copy.OwnsContents = false;
  copy.Assign(*sum);
  EXPECT_EQ(copy.GetStatus(), kStatusOk);
  EXPECT_TRUE(copy.OwnsContents);
  EXPECT_EQ(copy.Hi, 7.0);
  // Doubles the original term to 2 + 4x. The copy still gives 1 + 2 for it at x = 1, so it does
  // not share the term.
  term->Rescale(0, 2);
  EXPECT_EQ(copy.Eval(1), 3 + std::sin(1.0));

  Tab_Poly set;
  // Member 1 is left unset. Such a set cannot be stored, but it can be assigned, and the gap keeps
  // its number in the copy.
  set.SetCount(2);
  Poly_Puiss one{1};
  set.Set(2, &one);
  Tab_Poly set_copy;
  set_copy.Assign(set);
  EXPECT_EQ(set_copy.GetStatus(), kStatusOk);
  EXPECT_EQ(set_copy.Count(), 2);
  EXPECT_EQ(set_copy.Get(1), nullptr);
  ASSERT_NE(set_copy.Get(2), nullptr);
  EXPECT_NE(set_copy.Get(2), &one);

  Paire_Fonc pair;
  pair.SetFirst(new Poly_Puiss{1});
  pair.SetSecond(new Poly_Puiss{2});
  pair.Lo = 3;
  pair.Param = 4;
  Paire_Fonc pair_copy;
  pair_copy.Assign(pair);
  EXPECT_EQ(pair_copy.GetStatus(), kStatusOk);
  EXPECT_EQ(pair_copy.Lo, 3.0);
  // Assign copies the bounds but not Param, which stays 0 although the source has 4.
  EXPECT_EQ(pair_copy.Param, 0.0);
  EXPECT_EQ(pair_copy.GetSecond()->Eval(0), 2.0);

  Vect_Fonc vector;
  vector.SetDimension(1);
  auto member = Affine({1, 2});
  // The local pointer keeps ownership, as the vector does not own its contents here; the copy must
  // therefore hold a function of its own, giving 1 + 2 × 3 = 7.
  vector.Add(member.get());
  Vect_Fonc vector_copy;
  vector_copy.Assign(vector);
  EXPECT_EQ(vector_copy.GetStatus(), kStatusOk);
  EXPECT_EQ(vector_copy.Dimension(), 1);
  EXPECT_NE(&vector_copy.Member(1), member.get());
  EXPECT_EQ(vector_copy.Member(1).Eval(std::vector<double>{3}), 7.0);
}

// A filled object for each code the models register.
std::unique_ptr<Obj_Base> Sample_Of(Type_Code code) {
  auto object = Standard_Factory().NewOfType(code);
  // The class found by the cast decides how the object is filled. Codes 20 and 100 match no branch
  // and come back as built.
  if (auto* s = dynamic_cast<Serie_Reel*>(object.get())) {
    s->SetCoefs(std::make_unique<Vect_Reel>(L{1, -2, 3}));
    // Bounds away from the defaults −1 and 1 make a lost bound visible in the stored bytes.
    s->Lo = 300;
    s->Hi = 1800;
  } else if (auto* sum = dynamic_cast<Somme_Fonc*>(object.get())) {
    sum->Add(new Poly_Puiss{1, 2});
    sum->Add(new Serie_Fourier{1, 2, 3, 4});
  } else if (auto* set = dynamic_cast<Tab_Poly*>(object.get())) {
    set->OwnsContents = true;
    set->SetCount(2);
    set->Set(1, new Poly_Puiss{1, 2});
    set->Set(2, new Poly_Puiss{3, 4, 5});
  } else if (auto* affine = dynamic_cast<Fonc_Affine*>(object.get())) {
    affine->SetCoefs(std::make_unique<Vect_Reel>(L{1, 2, 3}));
  } else if (auto* vector = dynamic_cast<Vect_Fonc*>(object.get())) {
    vector->OwnsContents = true;
    vector->SetDimension(2);
    vector->Add(Affine({1, 2, 3}).release());
  } else if (auto* pair = dynamic_cast<Paire_Fonc*>(object.get())) {
    pair->SetFirst(new Poly_Puiss{1});
    pair->SetSecond(new Serie_Cos{2, 3});
  }
  return object;
}

TEST(ModelRecords, EveryRegisteredCodeRoundTripsThroughTheFactory) {
  // Fonc_Reel, Serie_Reel and Fonc_Multi keep type code 0.
  const std::map<Type_Code, Type_Code> codes = {
      {20, 0},   {21, 0},   {22, 22},  {23, 23},  {24, 24},  {25, 25},  {26, 26},
      {27, 27},  {28, 28},  {29, 29},  {100, 0},  {101, 101}, {200, 200}, {300, 300}};
  // The key is the code given to the factory and the value the one the object reports. They differ
  // for the three base classes, so the stored code alone could not rebuild those.
  for (const auto& [code, type_code] : codes) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(Standard_Factory().Knows(code));
    auto sample = Sample_Of(code);
    ASSERT_EQ(sample->TypeCode(), type_code);
    const std::string bytes = Stored(*sample);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(0, 2), U16(type_code));
    if (code == 20 || code == 100) {
      // The plain functions have no content to write, so their record is just two zero 16-bit
      // values.
      EXPECT_EQ(bytes, U16(0) + U16(0));
    }
    // Reload into an object of the registered class (code 0 builds a plain object).
    Temp_Dir dir;
    Write_Bytes(dir.File("r.bin"), bytes);
    Obj_File& file = Obj_File::Shared();
    Obj_Base outcome;
    file.Open(dir.File("r.bin"), Obj_File::kRead, outcome);
    std::uint16_t read_code = 0;
    // Load expects the type code to have been read already, so it is consumed here first.
    ASSERT_TRUE(file.Read_U16(read_code));
    auto back = Standard_Factory().NewOfType(code);
    back->Load();
    EXPECT_EQ(back->GetStatus(), kStatusOk);
    // Nothing may be left over: a load that stopped early would misplace the next member inside a
    // container.
    EXPECT_EQ(file.Bytes_Left(), 0u);
    file.Close(outcome);
    // Storing the reloaded object again compares its whole recorded state at once, without a
    // separate check for each class.
    EXPECT_EQ(Stored(*back), bytes);
    // The copy stores the same record.
    auto copy = Standard_Factory().NewOfType(code);
    copy->Assign(*sample);
    EXPECT_EQ(copy->GetStatus(), kStatusOk);
    EXPECT_EQ(Stored(*copy), bytes);
  }
}

}  // namespace
}  // namespace meltora
