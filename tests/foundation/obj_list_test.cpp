/*
 * Exercises a list of objects that has a current position counted from 1, an attached object and a
 * circular flag, first in memory and then through its stored bytes. Small helpers build lists of
 * texts and read them back by position. Loading reports failure through the status of the list it
 * returns, so the file tests check GetStatus instead of a null pointer. Damaged input is made by
 * cutting or forging the bytes of a stored list. The last test covers the stack, which hands its
 * objects back on Pop.
 */
#include <gtest/gtest.h>

#include "foundation/object_stacks.h"
#include "foundation/obj_list.h"
#include "foundation/values.h"
#include "foundation/vectors.h"
#include "shell/standard_factory.h"
#include "support/object_file_helpers.h"
#include "support/print_capture.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using namespace meltora::testing;

// Each insertion makes the new element current, so inserting after it keeps the order of the
// arguments. First then puts the position back to 1, where the tests expect to start.
std::unique_ptr<Obj_List> Strings(std::initializer_list<const char*> texts) {
  auto list = std::make_unique<Obj_List>(&Standard_Factory());
  for (const char* t : texts) list->InsertAfter(new Val_Chaine(t), false);
  list->First();
  return list;
}

// The cast is unchecked: the list may hold only Val_Chaine objects, and n must be a valid
// position.
std::string Text_At(const Obj_List& list, int n) {
  return static_cast<const Val_Chaine*>(list.At(n))->Text();
}

std::string Current_Text(Obj_List& list) {
  return static_cast<Val_Chaine*>(list.Current())->Text();
}

TEST(ObjList, InsertKeepsTheCurrentPositionRules) {
  Obj_List list(&Standard_Factory());
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.GetIndex(), 0);
  list.InsertAfter(new Val_Chaine("b"), false);
  EXPECT_EQ(list.GetIndex(), 1);
  // The new element takes position 1 and becomes current, while "b" moves to 2; the index
  // therefore stays the same although the element differs.
  list.InsertBefore(new Val_Chaine("a"), false);
  EXPECT_EQ(list.GetIndex(), 1);
  EXPECT_EQ(Current_Text(list), "a");
  list.Last();
  // This object lives on the stack, so the list must not take it over. Changing it after the
  // insertion proves that the copy is separate.
  Val_Chaine c("c");
  list.InsertAfter(&c, true);  // a copy
  EXPECT_EQ(list.GetIndex(), 3);
  c.Set_Text("changed");
  EXPECT_EQ(Text_At(list, 3), "c");
  list.First();
  EXPECT_EQ(list.GetIndex(), 1);
}

TEST(ObjList, NavigationWrapsOnlyWhenCircular) {
  auto list = Strings({"a", "b", "c"});
  list->Last();
  // Lists are circular unless told otherwise: from 3 this wraps to 1, and Prev wraps back.
  list->Next();
  EXPECT_EQ(list->GetIndex(), 1);
  list->Prev();
  EXPECT_EQ(list->GetIndex(), 3);
  list->SetCircular(false);
  list->Next();
  EXPECT_EQ(list->GetIndex(), 3);
  list->First();
  // A skip past the end is refused as a whole: the position stays at 1 and does not stop at 3.
  list->Skip(5);
  EXPECT_EQ(list->GetIndex(), 1);
  list->Skip(2);
  EXPECT_EQ(list->GetIndex(), 3);
  list->SetCircular(true);
  // Wraps from 3 through 1 to 2.
  list->Skip(2);
  EXPECT_EQ(list->GetIndex(), 2);
  list->GoTo(3);
  EXPECT_EQ(Current_Text(*list), "c");
  // GoTo does not wrap even in a circular list, where 7 would come round to 1.
  list->GoTo(7);
  EXPECT_EQ(list->GetIndex(), 3);
}

TEST(ObjList, DeleteCurrentMovesToTheNextOrThePrevious) {
  auto list = Strings({"a", "b", "c"});
  list->GoTo(2);
  // "c" moves up into position 2 and becomes current.
  list->DeleteCurrent();
  EXPECT_EQ(Current_Text(*list), "c");
  list->DeleteCurrent();  // the last one: back to the previous
  EXPECT_EQ(Current_Text(*list), "a");
  EXPECT_EQ(list->GetIndex(), 1);
  list->DeleteCurrent();
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetIndex(), 0);
  // Deleting from an empty list must do nothing.
  list->DeleteCurrent();
  EXPECT_EQ(list->GetCount(), 0);
}

TEST(ObjList, AppendMovesOrCopies) {
  auto target = Strings({"a", "b"});
  auto source = Strings({"x", "y"});
  target->First();
  // With false the source keeps its elements. The new ones go in after position 1, giving a, x, y,
  // b, and the position does not move.
  target->Append(*source, false);
  EXPECT_EQ(source->GetCount(), 2);
  ASSERT_EQ(target->GetCount(), 4);
  EXPECT_EQ(Text_At(*target, 2), "x");  // after the current element
  EXPECT_EQ(target->GetIndex(), 1);
  target->Last();
  // With true the source is emptied. The target now holds 4 + 2 elements, so "y" is the sixth.
  target->Append(*source, true);
  EXPECT_EQ(source->GetCount(), 0);
  EXPECT_EQ(Text_At(*target, 6), "y");

  Obj_List empty(&Standard_Factory());
  auto names = Strings({"n"});
  names->SetAttached(new Val_Chaine("attached"));
  names->SetCircular(false);
  // An empty target takes over the attached object and the circular flag along with the elements.
  empty.Append(*names, true);
  EXPECT_EQ(static_cast<Val_Chaine&>(empty.Attached()).Text(), "attached");
  EXPECT_FALSE(empty.IsCircular());
}

TEST(ObjList, ShareFromBorrowsTheSameObjects) {
  auto source = Strings({"a", "b"});
  source->SetAttached(new Val_Chaine("names"));
  {
    // The inner block ends the view before the source, so that the last check can see whether the
    // source's objects survived it.
    Obj_List view(&Standard_Factory());
    view.InsertAfter(new Val_Chaine("own"), false);
    view.ShareFrom(source.get());
    EXPECT_FALSE(view.OwnsContents);
    // The view's earlier element is gone: with "own" still in front, position 2 would hold "a".
    EXPECT_EQ(view.At(2), source->At(2));
    EXPECT_EQ(&view.Attached(), &source->Attached());
  }
  EXPECT_EQ(Text_At(*source, 2), "b");  // the view's end destroyed nothing of the source
}

TEST(ObjList, EmptyListStoresNothing) {
  Temp_Dir dir;
  Obj_List list(&Standard_Factory());
  ASSERT_EQ(Store_To(dir.File("empty.bin"), list), kStatusOk);
  // Not even a header is written. A file of zero bytes does not load as a list either, as the
  // first pass of the truncation loop below shows.
  EXPECT_EQ(Read_Bytes(dir.File("empty.bin")), "");
}

TEST(ObjList, StoredListRestoresElementsAttachedObjectAndCircularFlag) {
  Temp_Dir dir;
  auto list = Strings({"un", "deux", "trois"});
  list->SetAttached(new Val_Reel(2.5));
  // Differs from the default, so a flag that was not restored would be noticed.
  list->SetCircular(false);
  ASSERT_EQ(Store_To(dir.File("l.bin"), *list), kStatusOk);
  const std::string bytes = Read_Bytes(dir.File("l.bin"));
  // The header takes 7 bytes: type 11 in two, the count in four and the circular flag in one. The
  // attached object follows before the elements: its type, its size of 8 and the value, 12 bytes
  // in all.
  EXPECT_EQ(bytes.substr(0, 7), U16(11) + I32(3) + '\0');
  EXPECT_EQ(bytes.substr(7, 12), U16(1) + U16(8) + F64(2.5));

  auto back = Obj_List::CreateFromFile(&Standard_Factory(), dir.File("l.bin"), true);
  ASSERT_EQ(back->GetStatus(), kStatusOk);
  ASSERT_EQ(back->GetCount(), 3);
  EXPECT_EQ(Text_At(*back, 3), "trois");
  EXPECT_FALSE(back->IsCircular());
  EXPECT_EQ(static_cast<Val_Reel&>(back->Attached()).Value, 2.5);
  EXPECT_EQ(back->GetIndex(), 1);
}

TEST(ObjList, SaveToFileAppendsToAStoredList) {
  Temp_Dir dir;
  const std::string path = dir.File("append.bin");
  auto two = Strings({"a", "b"});
  auto three = Strings({"c", "d", "e"});
  EXPECT_EQ(two->SaveToFile(path, false), kStatusOk);
  // With false the stored elements are kept and these follow them, 2 + 3 = 5; the list being saved
  // still has its own three. With true, further down, the file is replaced.
  EXPECT_EQ(three->SaveToFile(path, false), kStatusOk);
  auto back = Obj_List::CreateFromFile(&Standard_Factory(), path, true);
  ASSERT_EQ(back->GetCount(), 5);
  EXPECT_EQ(Text_At(*back, 1), "a");
  EXPECT_EQ(Text_At(*back, 5), "e");
  EXPECT_EQ(three->GetCount(), 3);
  EXPECT_EQ(two->SaveToFile(path, true), kStatusOk);
  EXPECT_EQ(Obj_List::CreateFromFile(&Standard_Factory(), path, true)->GetCount(), 2);
}

TEST(ObjList, SaveToFileKeepsAStoredListItCannotRead) {
  Temp_Dir dir;
  const std::string path = dir.File("stored.bin");
  ASSERT_EQ(Strings({"a", "b"})->SaveToFile(path, true), kStatusOk);
  // The 7 bytes of the header survive, so the file is still recognised as a list although its
  // contents are incomplete. Saving must then fail and leave the bytes as they are, or the rest of
  // the stored data would be lost.
  const std::string cut = Read_Bytes(path).substr(0, 12);  // a list, cut short
  Write_Bytes(path, cut);
  EXPECT_EQ(Strings({"c"})->SaveToFile(path, false), kStatusLoadFailed);
  EXPECT_EQ(Read_Bytes(path), cut);

  // A file that does not hold a list is made anew.
  Write_Bytes(path, U16(4) + U16(2) + U16(0));
  EXPECT_EQ(Strings({"c"})->SaveToFile(path, false), kStatusOk);
  EXPECT_EQ(Obj_List::CreateFromFile(&Standard_Factory(), path, true)->GetCount(), 1);
}

TEST(ObjList, CreateFromFilePartsAndFailures) {
  Temp_Dir dir;
  auto list = Strings({"a"});
  list->SetAttached(new Val_Chaine("names"));
  ASSERT_EQ(list->SaveToFile(dir.File("one.bin"), true), kStatusOk);
  auto appended = Obj_List::CreateFromFile(&Standard_Factory(), dir.File("one.bin"), false);
  EXPECT_EQ(appended->GetStatus(), kStatusOk);
  EXPECT_EQ(appended->GetCount(), 1);
  EXPECT_EQ(static_cast<Val_Chaine&>(appended->Attached()).Text(), "names");

  // An empty path, a missing file and a file that holds another type each give a list with a
  // failed status, so the result can be dereferenced in all three cases.
  EXPECT_EQ(Obj_List::CreateFromFile(&Standard_Factory(), "", true)->GetStatus(),
            kStatusLoadFailed);
  EXPECT_EQ(Obj_List::CreateFromFile(&Standard_Factory(), dir.File("none"), true)->GetStatus(),
            kStatusLoadFailed);
  Write_Bytes(dir.File("vector.bin"), U16(4) + U16(2) + U16(0));
  EXPECT_EQ(Obj_List::CreateFromFile(&Standard_Factory(), dir.File("vector.bin"), true)->GetStatus(),
            kStatusLoadFailed);
}

TEST(ObjList, CorruptedListsFailWithoutCrashing) {
  Temp_Dir dir;
  auto list = Strings({"alpha", "beta", "gamma"});
  ASSERT_EQ(list->SaveToFile(dir.File("l.bin"), true), kStatusOk);
  const std::string good = Read_Bytes(dir.File("l.bin"));
  // Every proper prefix is tried, from no bytes to all but the last, so the cut falls once at each
  // field boundary and inside each longer field.
  for (std::size_t n = 0; n < good.size(); ++n) {
    Write_Bytes(dir.File("cut.bin"), good.substr(0, n));
    auto back = Obj_List::CreateFromFile(&Standard_Factory(), dir.File("cut.bin"), true);
    EXPECT_EQ(back->GetStatus(), kStatusLoadFailed) << n;
  }
  // A count of two billion elements in a file of a few bytes.
  Write_Bytes(dir.File("count.bin"), U16(11) + I32(2000000000) + '\1' + U16(0) + U16(0));
  EXPECT_EQ(Obj_List::CreateFromFile(&Standard_Factory(), dir.File("count.bin"), true)->GetStatus(),
            kStatusLoadFailed);
  // Lists nested far deeper than any real file.
  std::string nested;
  // Each 7-byte header announces one element, and the next header stands where the reader expects
  // that list's first object. These 3500 bytes would thus lead it 500 levels down.
  for (int i = 0; i < 500; ++i) nested += U16(11) + I32(1) + '\1';
  Write_Bytes(dir.File("deep.bin"), nested);
  EXPECT_EQ(Obj_List::CreateFromFile(&Standard_Factory(), dir.File("deep.bin"), true)->GetStatus(),
            kStatusLoadFailed);
}

TEST(ObjList, PrintWritesEveryElementOnItsLine) {
  auto list = Strings({"premi\xE8re", "", "fin"});
  // The accented letter is a single byte and must come out unchanged; the empty text still gets
  // its line end.
  EXPECT_EQ(Printed(*list, 255, 8, 3), "premi\xE8re\r\n\r\nfin\r\n");
}

TEST(PileObj, PopFromEmptyGivesNullAndStatusEight) {
  Pile_Obj pile;
  EXPECT_EQ(pile.Pop(), nullptr);
  EXPECT_EQ(pile.GetStatus(), kStatusStackEmpty);
  pile.Push(new Val_Ent(1));
  pile.Push(new Val_Ent(2));
  // The newest value is printed first, each right-aligned in a width of 3.
  EXPECT_EQ(Printed(pile, 255, 3, 0), "  2\r\n  1\r\n");
  // Pop gives up the object, so the caller must destroy it.
  std::unique_ptr<Obj_Base> top(pile.Pop());
  EXPECT_EQ(static_cast<Val_Ent&>(*top).Value, 2);
  EXPECT_EQ(pile.GetCount(), 1);
}

}  // namespace
}  // namespace meltora
