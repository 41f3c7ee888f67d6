// A study saved by a UTF-8 editor: read as UTF-8, computed as its Windows-1252 twin, saved back
// in UTF-8, and quoted correctly on the terminal.
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/e2e_runtime.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

class Utf8_Study : public E2e_Runtime {
 protected:
  // Sets a study's modification time back by 24 × 365 = 8760 hours, so that it is older than the
  // bases and gets saved when opened.
  void Age(const std::string& name) const {
    fs::last_write_time(fs::path(runtime_.Native()) / "etudes" / name,
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
  }
};

TEST_F(Utf8_Study, SameBedAsItsWindows1252Twin) {
  const std::string twin = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  // If the example were already UTF-8, the converted copy would prove nothing about reading two
  // encodings.
  ASSERT_FALSE(Is_Utf8_Text(twin));
  Write_Bytes(runtime_.Study("UTF8.D"), Utf8(twin));
  const Process_Result a = Cli({"bed", "etudes/GRISE_VF.D", "--quiet"});
  const Process_Result b = Cli({"bed", "etudes/UTF8.D", "--quiet"});
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(b.err, "") << "every accented material found in the bases";
  const std::string bed = Read_Bytes(runtime_.Study("UTF8.LIT"));
  // Comparing the two results alone would not notice an accented name missing from both. The
  // search is in Windows-1252, the encoding of the results even when the study is UTF-8.
  EXPECT_NE(bed.find(Ansi("Bocages mécaniques")), std::string::npos);
  EXPECT_EQ(bed, Read_Bytes(runtime_.Study("GRISE_VF.LIT")));
}

TEST_F(Utf8_Study, SavedBackInUtf8) {
  // Older than the bases: opening brings both in line with them and saves them.
  const std::string twin = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  Write_Bytes(runtime_.Study("ANSI.D"), twin);
  Write_Bytes(runtime_.Study("UTF8.D"), Utf8(twin));
  Age("ANSI.D");
  Age("UTF8.D");
  ASSERT_EQ(Cli({"bed", "etudes/ANSI.D", "--quiet"}).status, 0);
  const Process_Result r = Cli({"bed", "etudes/UTF8.D", "--quiet"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The file was dated a year back, so a time within the last hour can only come from a save
  // during this run.
  EXPECT_GT(fs::last_write_time(fs::path(runtime_.Native()) / "etudes/UTF8.D"),
            fs::file_time_type::clock::now() - std::chrono::hours(1))
      << "saved on opening";
  const std::string saved = Read_Bytes(runtime_.Study("UTF8.D"));
  EXPECT_TRUE(Is_Utf8_Text(saved));
  EXPECT_NE(saved.find("\r\n"), std::string::npos);
  // Both studies went through the same update on opening, so once the twin is converted nothing
  // but the encoding could differ.
  EXPECT_EQ(saved, Utf8(Read_Bytes(runtime_.Study("ANSI.D"))));
}

TEST_F(Utf8_Study, MessagesQuoteItsTextCorrectly) {
  std::string study = Utf8(Read_Bytes(runtime_.Study("GRISE_VF.D")));
  const std::string from = "Hématite Si 2,4 ";
  // The changed letter makes a name that the bases don't hold, and it is itself accented. If the
  // name were not found, replace would get npos and throw, so the test can't go on with an
  // unchanged study.
  study.replace(study.find(from), from.size(), "Hématite Sï 2,4 ");
  Write_Bytes(runtime_.Study("UTF8.D"), study);
  const Process_Result r = Cli({"check", "etudes/UTF8.D"});
  // An unknown material is reported on standard error without making the command fail.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("aucune base ne contient la matière « Hématite Sï 2,4 »"), std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace meltora::testing
