// The value operations of a transfer record: what each writes into a field and which texts
// each reads back as a number.
#include "dialogs/transfer_rec.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/name_lists.h"

namespace meltora::testing {
namespace {

// Two of each kind of control, so that 1 and 2 are the valid indices and 0 and 3 fall just outside
// on either side.
Transfer_Rec Record(std::int16_t edits = 2, std::int16_t len = 12) {
  Dialog_Counts counts;
  counts.Edit_Count = edits;
  counts.Edit_Len = len;
  counts.Check_Count = 2;
  counts.Radio_Count = 2;
  counts.List_Count = 2;
  return Transfer_Rec(counts, Vect_Ent{3, 2});
}

// Indices start at 1. A setter given an index outside the counts does nothing, and a getter
// answers with the empty value of its kind: an empty text, false or 0.
TEST(TransferRec, StartsEmptyAndIgnoresIndicesOutsideItsCounts) {
  Transfer_Rec rec = Record();
  EXPECT_EQ(rec.Edits.GetCount(), 2);
  EXPECT_EQ(rec.Get_Edit_Text(1), "");
  EXPECT_FALSE(rec.Get_Check(2));
  EXPECT_EQ(rec.Get_Radio(2), 0);
  EXPECT_EQ(rec.List_Item_Count(1), 0);
  rec.Set_Edit_Text(3, "x");
  rec.Set_Check(0, true);
  rec.Set_Radio(3, 1);
  EXPECT_EQ(rec.Get_Edit_Text(3), "");
  EXPECT_FALSE(rec.Get_Check(0));
  EXPECT_EQ(rec.Get_Radio(3), 0);
}

// One number to format: width and decimals go to Set_Edit_Real as they are, and shown is the whole
// text expected in the field.
struct Real_Case {
  int width;
  int decimals;
  double x;
  const char* shown;
};

class SetEditReal : public ::testing::TestWithParam<Real_Case> {};

TEST_P(SetEditReal, FixedNotationWithoutLeadingBlanks) {
  const Real_Case& c = GetParam();
  Transfer_Rec rec = Record();
  rec.Set_Edit_Real(1, c.width, c.decimals, c.x);
  EXPECT_EQ(rec.Get_Edit_Text(1), c.shown);
}

// Padding to the width is dropped, so 12.5 in width 10 gives 12.500. The width is no upper limit
// either: 12345.678 in width 4 keeps its digits and is only rounded to 12345.68. With no decimals
// there is no point, and 0.4 rounds to 0.
INSTANTIATE_TEST_SUITE_P(Cases, SetEditReal,
                         ::testing::Values(Real_Case{10, 3, 12.5, "12.500"},
                                           Real_Case{10, 0, 2000, "2000"},
                                           Real_Case{8, 1, -1, "-1.0"}, Real_Case{5, 0, 0.4, "0"},
                                           Real_Case{4, 2, 12345.678, "12345.68"}));

TEST(TransferRec, IntegersAndTextsAsWritten) {
  Transfer_Rec rec = Record();
  // The lowest 16-bit value, whose sign and five digits must all fit.
  rec.Set_Edit_Int(1, -32768);
  EXPECT_EQ(rec.Get_Edit_Text(1), "-32768");
  // The two blanks and ten letters make 12 characters, exactly the Edit_Len of Record(). Unlike
  // numbers, texts keep their leading blanks.
  rec.Set_Edit_Text(2, "  FERRAILLES");
  EXPECT_EQ(rec.Get_Edit_Text(2), "  FERRAILLES");
}

// The same text is read once as a real and once as an integer. real and integer count only where
// their flag is true; elsewhere the 0 is a filler that is not compared.
struct Read_Case {
  const char* text;
  bool is_real;
  double real;
  bool is_int;
  std::int16_t integer;
};

class GetEditNumber : public ::testing::TestWithParam<Read_Case> {};

// A text that is not a number leaves the variable as it was (here 99).
TEST_P(GetEditNumber, TakesValidNumbersOnly) {
  const Read_Case& c = GetParam();
  Transfer_Rec rec = Record();
  rec.Set_Edit_Text(1, c.text);
  // No case reads as 99, so a failed read that still wrote to its variable would show.
  double real = 99;
  std::int16_t integer = 99;
  EXPECT_EQ(rec.Get_Edit_Real(1, real), c.is_real);
  EXPECT_EQ(rec.Get_Edit_Int(1, integer), c.is_int);
  EXPECT_DOUBLE_EQ(real, c.is_real ? c.real : 99);
  EXPECT_EQ(integer, c.is_int ? c.integer : 99);
}

// Blanks around a number are accepted, but anything else after it, as in "12 kg", refuses the
// whole text. An integer may have neither point nor exponent, so "-1e3" is only a real, and it
// must fit 16 bits: 32767 passes while 32768 is only a real. "inf" is refused although the C
// library's own conversion would take it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetEditNumber,
    ::testing::Values(Read_Case{"12.5", true, 12.5, false, 0},
                      Read_Case{"12,5", false, 0, false, 0}, Read_Case{" 20 ", true, 20, true, 20},
                      Read_Case{"-3", true, -3, true, -3}, Read_Case{"+.5", true, 0.5, false, 0},
                      Read_Case{"-1e3", true, -1000, false, 0}, Read_Case{"1e", false, 0, false, 0},
                      Read_Case{"", false, 0, false, 0}, Read_Case{"12 kg", false, 0, false, 0},
                      Read_Case{"-", false, 0, false, 0},
                      Read_Case{"32767", true, 32767, true, 32767},
                      Read_Case{"-32768", true, -32768, true, -32768},
                      Read_Case{"32768", true, 32768, false, 0},
                      Read_Case{"inf", false, 0, false, 0}));

TEST(TransferRec, ChecksAndRadiosHoldWhatIsSet) {
  Transfer_Rec rec = Record();
  rec.Set_Check(2, true);
  rec.Set_Radio(1, 3);
  // The neighbours are read as well, to show that setting one box or one group leaves the other
  // alone.
  EXPECT_FALSE(rec.Get_Check(1));
  EXPECT_TRUE(rec.Get_Check(2));
  EXPECT_EQ(rec.Get_Radio(1), 3);
  EXPECT_EQ(rec.Get_Radio(2), 0);
}

TEST(TransferRec, ListFlagsOnePerItemCopiedWhereGiven) {
  Transfer_Rec rec = Record();
  auto items = Name_List_Of({"A", "B", "C", "D", "E", "F"});
  // Five flags for six items: the sixth item counts as not selected, which gives the closing 0 in
  // the flags read back.
  rec.Set_List(1, *items, Vect_Bool{false, true, false, false, true});
  EXPECT_EQ(rec.List_Item_Count(1), 6);
  // The destination starts with a single flag, so the test also shows that reading resizes it to
  // the number of items.
  Vect_Bool flags{true};
  rec.Get_List_Sel(1, flags);
  EXPECT_EQ(flags.Elements(), (std::vector<std::uint8_t>{0, 1, 0, 0, 1, 0}));

  // Longer flags than items: one flag per item all the same.
  rec.Set_List(2, *items, Vect_Bool{true, true, true, true, true, true, true, true});
  rec.Get_List_Sel(2, flags);
  EXPECT_EQ(flags.GetCount(), 6);
}

TEST(TransferRec, ListSelectionOfARecordWithoutListsLeavesTheDestination) {
  Dialog_Counts counts;
  // The counts are left at their defaults and give no list, so index 1 is already outside. The two
  // flags must survive as they are, neither cleared nor resized.
  Transfer_Rec rec(counts, Vect_Ent{});
  Vect_Bool flags{true, false};
  rec.Get_List_Sel(1, flags);
  EXPECT_EQ(flags.Elements(), (std::vector<std::uint8_t>{1, 0}));
}

}  // namespace
}  // namespace meltora::testing
