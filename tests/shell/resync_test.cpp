// Opening a study older than the scrap base: what the resync drops is said and kept, a failed
// rewrite saves nothing, and a read-only study is never replaced.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "project/project_model.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"

namespace meltora::testing {
namespace {

namespace fs = std::filesystem;

// The member order matters: ui_ is built before scoped_, which takes it, and destroyed after it.
class Resync_Test : public ::testing::Test {
 protected:
  Resync_Test() : scoped_(ui_) {}

  // The example with two of its materials renamed so that no base holds them, written older
  // than the bases.
  std::string Old_Study(const std::string& name) {
    std::string study = Read_Bytes(runtime_.Study("GRISE_VF.D"));
    // The literals are split after \xE9 because a hex escape takes every hex digit that follows,
    // and both e and c are hex digits. Each accented letter is one byte replaced by one byte, so
    // the study keeps its length.
    for (const auto& [from, to] : {std::pair{"E40 broy\xE9"
                                             "e",
                                             "E40 broyee"},
                                   std::pair{"Bocages m\xE9"
                                             "caniques",
                                             "Bocages mecaniques"}}) {
      const std::size_t at = study.find(from);
      EXPECT_NE(at, std::string::npos);
      study.replace(at, std::string(from).size(), to);
    }
    Write_Bytes(runtime_.Study(name), study);
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(runtime_.Study(name), when);
    return study;
  }
  std::unique_ptr<Main_Win> Start() {
    auto win = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    // Messages from the construction are dropped, so the tests count only what opening the study
    // says.
    ui_.messages.clear();
    return win;
  }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
};

TEST_F(Resync_Test, DroppedMaterialsAreListedWithTheirValuesAndTheStudyKeptAsBak) {
  const std::string study = Old_Study("ANCIENNE.D");
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(runtime_.Study("ANCIENNE.D")));
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Meltora");
  EXPECT_EQ(ui_.messages[0].text,
            Ansi("Les bases ne contiennent plus ces matières : elles sont retirées de l'étude.\n"
                 "  E40 broyee : prix 390.0 EUR/t, mini * kg/tfl, maxi * kg/tfl, mini * kt/an, "
                 "maxi * kt/an\n"
                 "  Bocages mecaniques : prix 360.0 EUR/t, mini * kg/tfl, maxi 300.0 kg/tfl, "
                 "mini * kt/an, maxi * kt/an\n"
                 "L'étude précédente est gardée dans ") +
                Ansi(runtime_.Study("ANCIENNE.BAK")) + ".");
  EXPECT_EQ(Read_Bytes(runtime_.Study("ANCIENNE.BAK")), study);
  // The study has 8 materials, as the failed rewrite below shows; the two renamed ones go and 6
  // stay.
  EXPECT_EQ(win->Project_Data()->Material_Count(), 6);
  EXPECT_EQ(Read_Bytes(runtime_.Study("ANCIENNE.D")).find("Bocages"), std::string::npos);
  EXPECT_FALSE(win->Modified);
}

TEST_F(Resync_Test, AReadOnlyStudyIsNotReplaced) {
  const std::string study = Old_Study("LECTURE.D");
  // Mode 0444 still allows reading, so the study opens and only its rewrite is refused.
  ASSERT_EQ(chmod(runtime_.Study("LECTURE.D").c_str(), 0444), 0);
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(runtime_.Study("LECTURE.D")));
  EXPECT_EQ(Read_Bytes(runtime_.Study("LECTURE.D")), study);
  // A rewrite through a new file and a rename can succeed in a writable folder whatever the mode
  // of the old file. The mode is therefore checked along with the bytes.
  EXPECT_EQ(fs::status(runtime_.Study("LECTURE.D")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_FALSE(ui_.messages.empty());
  // Only the last message is compared, since the list of dropped materials may come before the
  // refusal.
  EXPECT_EQ(ui_.messages.back().text,
            "Ecriture du fichier " + Ansi(runtime_.Study("LECTURE.D")) +
                Ansi(" impossible : accès refusé ou fichier en lecture seule."));
  EXPECT_TRUE(win->Modified) << "the study in memory is not given up";
}

TEST_F(Resync_Test, AFailedRewriteSavesNothingAndKeepsTheStudyAsItWas) {
  // A template without its temperature key: the rewrite stops half-way.
  std::string tpl = Read_Bytes(runtime_.Base("DONNEES.CAN"));
  const std::size_t key = tpl.find("$_Tf");
  ASSERT_NE(key, std::string::npos);
  // The count runs from the key through its line end: with the key at 100 and the newline at 119,
  // 119 + 1 - 100 = 20 bytes go and the next line stays whole.
  tpl.erase(key, tpl.find('\n', key) + 1 - key);
  Write_Bytes(runtime_.Base("DONNEES.CAN"), tpl);
  const std::string study = Old_Study("ANCIENNE.D");
  auto win = Start();
  ASSERT_TRUE(win->Open_Study(runtime_.Study("ANCIENNE.D")));
  ASSERT_FALSE(ui_.messages.empty());
  EXPECT_EQ(ui_.messages.back().text, Ansi("Problème procédure Mk_Text_Data"));
  EXPECT_FALSE(fs::exists(runtime_.Study("ANCIENNE.BAK")));
  EXPECT_EQ(Read_Bytes(runtime_.Study("ANCIENNE.D")), study);
  EXPECT_FALSE(win->Modified);
  // The window's text is put back together from its lines, numbered from 1, with the CR LF ends of
  // the file. It must equal the old study, so the half-made text is not shown.
  std::string shown;
  for (std::int32_t n = 1; n <= win->Project_Text()->GetCount(); ++n) {
    shown += win->Project_Text()->Line_Text(n) + "\r\n";
  }
  EXPECT_EQ(shown, study);
  // All 8 materials are still in the model: the drop is undone in memory as well as on disk, which
  // is why Modified stays false.
  EXPECT_EQ(win->Project_Data()->Material_Count(), 8);
}

}  // namespace
}  // namespace meltora::testing
