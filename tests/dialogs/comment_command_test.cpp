// Command 608 on an example study: the comment lines edited in the line editor and written back
// in front of the "1 -" heading, whatever their number.
#include "dialogs/comment_command.h"

#include <gmock/gmock.h>

#include "dialogs/study_window_fixture.h"
#include "platform/file_services.h"
#include "support/temp_dir.h"

namespace meltora::testing {
namespace {

using ::testing::ElementsAre;

class Comment_Command_Test : public Study_Window_Test {
 protected:
  // A copy of the example study with other lines above its "1 -" heading.
  Main_Win& Open_With_Comments(const std::vector<std::string>& comments) {
    const std::string bytes = Read_Bytes(runtime_.Study("GRISE_VF.D"));
    std::string head;
    for (const auto& line : comments) head += line + "\r\n";
    Write_Bytes(runtime_.Study("COMM.D"), head + bytes.substr(bytes.find("1 - ")));
    return Open("COMM.D");
  }
  std::vector<std::string> Comments() {
    std::vector<std::string> lines = Text_Lines();
    lines.resize(static_cast<std::size_t>(Line_Of("1 -") - 1));
    return lines;
  }
};

TEST_F(Comment_Command_Test, EditedLinesReplaceTheComments) {
  Main_Win& win = Open_With_Comments({"Etude A", "Cubilot 2", ""});
  win.Bed_Done = true;
  const std::vector<std::string> text = Text_Lines();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    EXPECT_EQ(d.Text(101), "Etude A");
    d.Select(102, {2}).Type(101, "Cubilot 3").Press(3).Type(101, "Vent chaud");
    return d.Ok();
  });
  Cmd_Comments(win);
  const Shown_Dialog& shown = Shown();
  EXPECT_EQ(shown.resource, "Text_Select");
  ASSERT_EQ(shown.Items(102).size(), 4u);
  EXPECT_EQ(shown.Items(102)[3].substr(0, 26), "----- Fin des commentaires");
  EXPECT_THAT(shown.Selected(102), ElementsAre(1));
  EXPECT_THAT(ui_.scrolled_to, ElementsAre(0));
  EXPECT_THAT(Comments(), ElementsAre("Etude A", "Vent chaud", "Cubilot 3", ""));
  // The rest of the text is as it was; the model is not involved.
  const std::vector<std::string> after = Text_Lines();
  EXPECT_EQ(std::vector<std::string>(after.begin() + 4, after.end()),
            std::vector<std::string>(text.begin() + 3, text.end()));
  EXPECT_TRUE(win.Modified);
  EXPECT_FALSE(win.Bed_Done);
  EXPECT_FALSE(win.Pivot_Done);
}

TEST_F(Comment_Command_Test, CancelLeavesTextAndFlags) {
  Main_Win& win = Open();
  const std::vector<std::string> text = Text_Lines();
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Type(101, "autre").Press(4).Press(5).Press(3);
    return d.Cancel();
  });
  Cmd_Comments(win);
  EXPECT_EQ(Text_Lines(), text);
  EXPECT_FALSE(win.Modified);
}

TEST_F(Comment_Command_Test, NoCommentLineLeftWritesOneEmptyLine) {
  struct Case {
    std::vector<std::string> comments;
    Dialog_Script script;
  };
  const Case cases[] = {
      // The heading on the first line: only the marker, then a new empty line.
      {{},
       [](Dialog_Session& d) {
         EXPECT_EQ(d.Items(102).size(), 1u);
         d.Press(3);
         return d.Ok();
       }},
      // The only line deleted.
      {{"seule"},
       [](Dialog_Session& d) {
         d.Press(4);
         EXPECT_EQ(d.Text(101), " ");
         return d.Ok();
       }},
  };
  for (const Case& c : cases) {
    Main_Win& win = Open_With_Comments(c.comments);
    ui_.dialog_scripts.push_back(c.script);
    Cmd_Comments(win);
    EXPECT_THAT(Comments(), ElementsAre(""));
    EXPECT_EQ(Line_Of("1 -"), 2);
  }
}

TEST_F(Comment_Command_Test, CentredLineIsWrittenInFull) {
  Main_Win& win = Open_With_Comments({"abc", "x"});
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    d.Press(5);
    return d.Ok();
  });
  Cmd_Comments(win);
  // Storing the field again on "Valider" keeps 99 of its 100 characters.
  EXPECT_EQ(Comments()[0], std::string(48, ' ') + "abc" + std::string(48, ' '));
}

// More comment lines than the editor's 49, and longer ones than its 99 characters, are shown and
// written back whole.
TEST_F(Comment_Command_Test, LongCommentsAreKeptWhole) {
  std::vector<std::string> comments;
  for (int n = 1; n <= 60; ++n) comments.push_back("ligne " + std::to_string(n));
  comments[5] = std::string(140, 'w');
  Main_Win& win = Open_With_Comments(comments);
  ui_.dialog_scripts.push_back([](Dialog_Session& d) {
    EXPECT_EQ(d.Items(102).size(), 61u);
    d.Select(102, {6}).Select(102, {60});
    return d.Ok();
  });
  Cmd_Comments(win);
  EXPECT_EQ(Comments(), comments);
}

TEST_F(Comment_Command_Test, TextWithoutHeadingIsNotEdited) {
  std::string bytes = Read_Bytes(runtime_.Study("GRISE_VF.D"));
  bytes.replace(bytes.find("1 - "), 4, "1. ");
  Write_Bytes(runtime_.Study("SANS_1.D"), bytes);
  Main_Win& win = Open("SANS_1.D");
  const std::vector<std::string> text = Text_Lines();
  ui_.dialog_scripts.push_back(Press_Ok());
  Cmd_Comments(win);
  EXPECT_TRUE(ui_.dialogs.empty());
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].caption, "Commentaires");
  EXPECT_EQ(Text_Lines(), text);
  EXPECT_FALSE(win.Modified);
}

}  // namespace
}  // namespace meltora::testing
