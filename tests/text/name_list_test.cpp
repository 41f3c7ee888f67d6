#include <gtest/gtest.h>

#include "foundation/obj_file.h"
#include "foundation/vectors.h"
#include "platform/encoding.h"
#include "platform/memory_check.h"
#include "shell/standard_factory.h"
#include "support/object_file_helpers.h"
#include "support/print_capture.h"
#include "support/temp_dir.h"
#include "text/name_list.h"

namespace meltora {
namespace {

using namespace meltora::testing;
using Names = std::vector<std::string>;

std::unique_ptr<Name_List> Make(int width, const Names& names) {
  auto list = std::make_unique<Name_List>();
  list->SetSize(static_cast<int>(names.size()), width);
  for (std::size_t i = 0; i < names.size(); ++i) list->Put(static_cast<int>(i) + 1, names[i]);
  return list;
}

Names Entries(const Name_List& list) {
  Names out;
  for (int i = 1; i <= list.GetCount(); ++i) out.push_back(list.Get(i));
  return out;
}

TEST(NameList, SetSizeRefusesBadSizesAndKeepsTheList) {
  const struct {
    int count, width;
    std::uint8_t status;
  } refused[] = {{16384, 10, kStatusBadDimensions},
                 {-1, 5, kStatusBadDimensions},
                 {3, 0, kStatusBadDimensions},
                 {3, -2, kStatusBadDimensions},
                 {3, 32768, kStatusBadDimensions}};
  for (const auto& r : refused) {
    auto list = Make(5, {"Fe", "C"});
    list->SetSize(r.count, r.width);
    EXPECT_EQ(list->GetStatus(), r.status) << r.count << ' ' << r.width;
    EXPECT_EQ(Entries(*list), (Names{"Fe", "C"}));
    EXPECT_EQ(list->GetWidth(), 5);
  }
  auto list = Make(5, {"Fe", "C"});
  {
    Memory_Limit_Scope tight(1000);
    list->SetSize(100, 10);  // asks 100 x 15 + 4111 bytes
    EXPECT_EQ(list->GetStatus(), kStatusNoMemory);
    EXPECT_EQ(list->GetCount(), 2);
  }
  list->SetSize(0, 5);
  EXPECT_EQ(list->GetStatus(), kStatusOk);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetWidth(), 5);
  list->SetSize(16383, 1);
  EXPECT_EQ(list->GetStatus(), kStatusOk);
  EXPECT_EQ(list->GetCount(), 16383);
  EXPECT_EQ(list->Get(16383), "");
}

TEST(NameList, PutCutsToTheWidthAndIgnoresBadPositions) {
  auto list = Make(10, {"", ""});
  list->Put(1, "Fonte au coke");
  EXPECT_EQ(list->Get(1), "Fonte au c");
  list->Put(2, Ansi("éééééééééééé"));
  EXPECT_EQ(list->Get(2), Ansi("éééééééééé"));
  EXPECT_EQ(list->Get(2).size(), 10u);
  list->Put(2, std::string("ab\0cd", 5));
  EXPECT_EQ(list->Get(2), "ab");
  list->Put(0, "x");
  list->Put(3, "x");
  EXPECT_EQ(list->Get(3), "");
  EXPECT_EQ(Entries(*list), (Names{"Fonte au c", "ab"}));
}

TEST(NameList, InsertAndDeleteKeepTheirRanges) {
  const struct {
    int n;
    Names after;
  } inserts[] = {{7, {"A", "B", "C", "New"}}, {4, {"A", "B", "C", "New"}},
                 {3, {"A", "B", "New", "C"}}, {1, {"New", "A", "B", "C"}},
                 {0, {"A", "B", "C"}},        {-5, {"A", "B", "C"}}};
  for (const auto& c : inserts) {
    auto list = Make(3, {"A", "B", "C"});
    list->Insert(c.n, "Newer");
    EXPECT_EQ(Entries(*list), c.after) << c.n;
  }
  const struct {
    int n;
    Names after;
  } deletes[] = {{2, {"A", "C"}}, {3, {"A", "B"}}, {0, {"A", "B", "C"}}, {4, {"A", "B", "C"}}};
  for (const auto& c : deletes) {
    auto list = Make(3, {"A", "B", "C"});
    list->Delete(c.n);
    EXPECT_EQ(Entries(*list), c.after) << c.n;
  }
  Name_List fresh;  // width 0: every inserted entry is empty
  fresh.Insert(1, "x");
  EXPECT_EQ(Entries(fresh), (Names{""}));
}

TEST(NameList, SliceTakesARangeOfTheSameWidth) {
  const auto list = Make(4, {"A", "B", "C"});
  const struct {
    int first, n;
    Names entries;
    int width;
  } cases[] = {{2, 2, {"B", "C"}, 4}, {2, -1, {"B", "C"}, 4}, {3, 10, {"C"}, 4},
               {1, 0, {}, 4},         {0, 1, {}, 0},          {4, 1, {}, 0}};
  for (const auto& c : cases) {
    auto slice = list->Slice(c.first, c.n);
    EXPECT_EQ(Entries(*slice), c.entries) << c.first << ' ' << c.n;
    EXPECT_EQ(slice->GetWidth(), c.width) << c.first << ' ' << c.n;
  }
}

TEST(NameList, FindNameComparesWholeNames) {
  const auto list = Make(20, {"Fe", "Si", "C", Ansi("Fonte à graphite"), "Si"});
  const struct {
    std::string name;
    bool ignore_case;
    int pos;
  } cases[] = {{"si", false, 0},
               {"si", true, 2},
               {"Si", false, 2},
               {"S", true, 0},
               {"Si ", true, 0},
               {Ansi("FONTE À GRAPHITE"), true, 4},
               {Ansi("FONTE À GRAPHITE"), false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(list->Find_Name(c.name, c.ignore_case), c.pos) << c.name << ' ' << c.ignore_case;
  }
  EXPECT_EQ(Name_List().Find_Name("", true), 0);
}

TEST(NameList, FindSubstringTrimsTheKeyAndTakesTheFirstEntry) {
  const auto list = Make(30, {"Fonte au coke", "Fonte", "Coke de fonderie"});
  std::string key = "  Fonte ";
  EXPECT_EQ(list->Find_Substring(key, false), 1);
  EXPECT_EQ(key, "Fonte");
  const struct {
    std::string key;
    bool ignore_case;
    int pos;
  } cases[] = {{"coke", false, 1},
               {"COKE", true, 1},
               {"Coke", false, 3},
               {"xyz", true, 0},
               {"   ", false, 1}};
  for (const auto& c : cases) {
    std::string k = c.key;
    EXPECT_EQ(list->Find_Substring(k, c.ignore_case), c.pos) << c.key;
  }
  std::string empty;
  EXPECT_EQ(Name_List().Find_Substring(empty, true), 0);
}

TEST(NameList, MatchesKeywordExpressionsBothWays) {
  const auto categories =
      Make(60, {"ferraille+acier+minerai+agglo+sinter", "fonte+gueuset+lingot", "Coke+cok+coque",
                "Fe.Si", "Fe.Mn+Ferr.Mang", "Fe.Phos+Fe_P+Fe.Ph", "C_Si+CSi+Si_C+SiC+Carb.Silic",
                "Ca_C2+CaC2+Carb.Calc", "Fondants"});
  const struct {
    std::string text;
    int category;
  } cases[] = {{"Ferro silicium", 4},   {"Carbure de silicium", 7},
               {"COKE DE FONDERIE", 3}, {"Fonte au silicium", 2},
               {"Divers", 0},           {"FeMn affine", 5},
               {"Ferro phosphore", 6},  {"Fondants", 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(categories->Match_First_Expr(c.text, true), c.category) << c.text;
  }
  const auto classes = Make(25, {"Ferrailles", "Fontes", "Coke", "Fondants et laitiers"});
  EXPECT_EQ(classes->Match_First_Text("Coke+cok+coque", true), 3);
  EXPECT_EQ(classes->Match_First_Text("fonte+gueuset+lingot", true), 2);
  EXPECT_EQ(classes->Match_First_Text("fonte+gueuset+lingot", false), 0);
  EXPECT_EQ(classes->Match_First_Text("Fe.Si", true), 0);
}

TEST(NameList, MapsFlagsAndLooksUpValuesByName) {
  const auto names = Make(3, {"Fe", "C", "Si"});
  const auto other = Make(3, {"si", "FE", "Mn"});
  EXPECT_EQ(names->Map_Names(other.get(), true)->Elements(), (std::vector<std::int16_t>{2, 0, 1}));
  EXPECT_EQ(names->Map_Names(other.get(), false)->Elements(), (std::vector<std::int16_t>{0, 0, 0}));
  EXPECT_EQ(names->Map_Names(nullptr, true)->Elements(), (std::vector<std::int16_t>{0, 0, 0}));
  EXPECT_EQ(names->Member_Flags(other.get(), true)->Elements(),
            (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(names->Member_Flags(nullptr, true)->Elements(), (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_EQ(Name_List().Member_Flags(other.get(), true)->GetCount(), 0);

  const Vect_Reel values{1.0, 2.0, 3.0};
  EXPECT_EQ(names->Lookup_Value("Si", false, values), 3.0);
  EXPECT_EQ(names->Lookup_Value("si", true, values), 3.0);
  EXPECT_EQ(names->Lookup_Value("Mn", true, values), 0.0);
  EXPECT_EQ(names->Lookup_Value("Si", true, Vect_Reel{1.0, 2.0}), 0.0);
}

TEST(NameList, AssignCopiesOnlyANameList) {
  auto target = Make(4, {"A"});
  target->Assign(Vect_Reel{1.0});
  EXPECT_EQ(target->GetStatus(), kStatusWrongClass);
  EXPECT_EQ(Entries(*target), (Names{"A"}));
  auto source = Make(6, {"Fe", "Mn"});
  target->Assign(*source);
  EXPECT_EQ(target->GetStatus(), kStatusOk);
  EXPECT_EQ(Entries(*target), (Names{"Fe", "Mn"}));
  EXPECT_EQ(target->GetWidth(), 6);
}

TEST(NameList, PrintsOneEntryPerLine) {
  EXPECT_EQ(Printed(*Make(4, {"Fe", "Mang"}), 80, 8, 3), "Fe\r\nMang\r\n");
}

TEST(NameListRecord, IsByteForByteAndRoundTrips) {
  Temp_Dir dir;
  const std::string path = dir.File("names.bin");
  auto list = Make(4, {"Fe", "Mang", Ansi("Sé")});
  list->Put(2, "Manganese");  // cut to "Mang"
  ASSERT_EQ(Store_To(path, *list), kStatusOk);
  EXPECT_EQ(Read_Bytes(path), U16(8) + U16(3) + U16(4) + std::string("Fe\0\0\0", 5) +
                                  std::string("Mang\0", 5) + Ansi("Sé") + std::string(3, '\0'));
  std::uint8_t status = 99;
  auto loaded = Load_From(path, Standard_Factory(), status);
  EXPECT_EQ(status, kStatusOk);
  ASSERT_EQ(loaded->TypeCode(), 8);
  const auto& names = static_cast<const Name_List&>(*loaded);
  EXPECT_EQ(names.GetWidth(), 4);
  EXPECT_EQ(Entries(names), Entries(*list));

  Name_List empty;
  ASSERT_EQ(Store_To(path, empty), kStatusOk);
  EXPECT_EQ(Read_Bytes(path), U16(8) + U16(0) + U16(0));
  loaded = Load_From(path, Standard_Factory(), status);
  EXPECT_EQ(status, kStatusOk);
  EXPECT_EQ(static_cast<const Name_List&>(*loaded).GetCount(), 0);
}

TEST(NameListRecord, ABadRecordFailsWithStatusThree) {
  Temp_Dir dir;
  const std::string path = dir.File("bad.bin");
  const std::string head = U16(8);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"entry missing", head + U16(2) + U16(4) + std::string("Fe\0\0\0", 5)},
      {"entry cut short", head + U16(1) + U16(4) + std::string("Fe\0", 3)},
      {"width missing", head + U16(1)},
      {"count missing", head + "\x01"},
      {"count above the limit", head + U16(16384) + U16(0) + std::string(16384, '\0')},
      {"negative count", head + U16(0xFFFF) + U16(1)},
      {"negative width", head + U16(1) + U16(0xFFFE)},
      {"more than the file holds", head + U16(16383) + U16(32767) + std::string(64, '\0')},
  };
  for (const auto& c : cases) {
    Write_Bytes(path, c.bytes);
    std::uint8_t status = 0;
    auto loaded = Load_From(path, Standard_Factory(), status);
    EXPECT_EQ(status, kStatusLoadFailed) << c.what;
    ASSERT_NE(loaded, nullptr) << c.what;
    EXPECT_EQ(static_cast<const Name_List&>(*loaded).GetCount(), 0) << c.what;
  }
}

TEST(NameListRecord, AFailedWriteIsReported) {
  Temp_Dir dir;
  Obj_File& file = Obj_File::Shared();
  Obj_Base outcome;
  file.Open(dir.File("fail.bin"), Obj_File::kWrite, outcome);
  file.Fail_Writes_After(8);  // the header and part of the first entry
  auto list = Make(4, {"Fe", "Mang"});
  list->Store();
  EXPECT_EQ(list->GetStatus(), kStatusStoreFailed);
  file.Discard();
  file.Clear_Write_Failure();
}

}  // namespace
}  // namespace meltora
