/*
 * Checks that a list of text lines printed to a named destination becomes a file of CRLF-ended
 * lines, and that the name alone decides between console, printer and file. The file tests build a
 * report, print it into their own temporary folder and compare the raw bytes read back. A failed
 * open must also leave the shared output object closed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/obj_list.h"
#include "foundation/open_print.h"
#include "foundation/values.h"
#include "output/print_output.h"
#include "shell/standard_factory.h"
#include "support/temp_dir.h"

namespace meltora {
namespace {

using namespace meltora::testing;

std::unique_ptr<Obj_List> Lines(std::initializer_list<std::string> texts) {
  auto list = std::make_unique<Obj_List>(&Standard_Factory());
  for (const auto& t : texts) list->InsertAfter(new Val_Chaine(t), false);
  return list;
}

TEST(OpenPrint, WritesEachLineWithCrLf) {
  Temp_Dir dir;
  auto report = Lines({"un", "deux", std::string(255, 'x')});
  ASSERT_TRUE(Open_Print(dir.File("r\xE9sultat.LIT"), *report));
  EXPECT_EQ(Read_Bytes(dir.File("r\xE9sultat.LIT")), Crlf({"un", "deux", std::string(255, 'x')}));
}

TEST(OpenPrint, EmptyReportEmptiesTheFile) {
  Temp_Dir dir;
  Write_Bytes(dir.File("old.LIT"), "previous content");
  Obj_List empty(&Standard_Factory());
  ASSERT_TRUE(Open_Print(dir.File("old.LIT"), empty));
  // An empty report leaves an existing file of zero bytes; it does not delete the old one.
  EXPECT_TRUE(std::filesystem::exists(dir.Native() + "old.LIT"));
  EXPECT_EQ(Read_Bytes(dir.File("old.LIT")), "");
}

TEST(OpenPrint, DestinationsByName) {
  EXPECT_EQ(Print_Output::Destination_Of(""), Print_Output::Destination::Console);
  EXPECT_EQ(Print_Output::Destination_Of("prn"), Print_Output::Destination::Printer);
  EXPECT_EQ(Print_Output::Destination_Of("PRN"), Print_Output::Destination::Printer);
  // Only the whole name in all-lower or all-upper case selects the printer, so mixed case and
  // longer names are ordinary files.
  EXPECT_EQ(Print_Output::Destination_Of("Prn"), Print_Output::Destination::File);
  EXPECT_EQ(Print_Output::Destination_Of("prn.txt"), Print_Output::Destination::File);
}

TEST(OpenPrint, PrinterNameNeverCreatesAFile) {
  Temp_Dir dir;
  const auto previous = std::filesystem::current_path();
  // A bare "prn" would land in the current folder if a file were made, so the test moves to an
  // empty one.
  std::filesystem::current_path(dir.Native());
  auto report = Lines({"x"});
  Open_Print("prn", *report);  // the spooler may be absent here; no file must appear either way
  EXPECT_FALSE(std::filesystem::exists("prn"));
  // The current folder belongs to the whole process, so it is put back before the temporary folder
  // goes.
  std::filesystem::current_path(previous);
}

TEST(OpenPrint, UnwritableDestinationReportsFailureAndKeepsNothingHalfDone) {
  Temp_Dir dir;
  auto report = Lines({"x"});
  EXPECT_FALSE(Open_Print(dir.File("missing folder/r.LIT"), *report));
  EXPECT_FALSE(Print_Output::Shared().Is_Open());
}

}  // namespace
}  // namespace meltora
