#pragma once
// The study dialogs' tests: the window's logic on one runtime folder for the whole suite, each
// test on a fresh copy of an example study, with scripted answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "support/source_tree.h"
#include "support/temp_dir.h"
#include "text/line_fixture.h"
#include "text/line_list.h"
#include "text/name_list.h"

namespace meltora::testing {

class Study_Dialog_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { runtime_ = new Runtime_Dir(); }
  static void TearDownTestSuite() {
    delete runtime_;
    runtime_ = nullptr;
  }

  Study_Dialog_Test() : scoped_(ui_) {
    win_ = std::make_unique<Main_Win>(Standard_Factory(), runtime_->Absolute_Config());
  }

  // The window started while the pig-iron base cannot be read, the base then put back.
  void Start_Without_Pig_Base() {
    const std::string pig_base = runtime_->Base("FONTES.BAS");
    const std::string bytes = Read_Bytes(pig_base);
    Write_Bytes(pig_base, "");
    win_ = std::make_unique<Main_Win>(Standard_Factory(), runtime_->Absolute_Config());
    Write_Bytes(pig_base, bytes);
    ASSERT_FALSE(win_->Bases_Ok());
  }

  // A fresh copy of the example study (with its lines changed by edit), opened.
  void Open(const std::string& example, void (*edit)(std::vector<std::string>&) = nullptr) {
    std::vector<std::string> lines = Example_Lines(example);
    if (edit != nullptr) edit(lines);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    path_ = runtime_->Study(::testing::UnitTest::GetInstance()->current_test_info()->name() +
                            std::string(".D"));
    Write_Bytes(path_, bytes);
    ASSERT_TRUE(win_->Open_Study(path_));
    ui_.messages.clear();
    ui_.commands.clear();
  }

  static std::vector<std::string> Example_Lines(const std::string& example) {
    bool not_found = true;
    auto lines =
        Read_Lines(Source_File("examples/" + example), 1, 0, not_found, &Standard_Factory());
    EXPECT_FALSE(not_found);
    return Texts(*lines);
  }

  Project_Model& Model() { return *win_->Project_Data(); }
  std::vector<std::string> Text() { return Texts(*win_->Project_Text()); }

  // The study saved, then read back from its file.
  std::unique_ptr<Project_Model> Saved() {
    win_->Cmd_Save();
    EXPECT_FALSE(win_->Modified);
    bool not_found = true;
    auto lines = Read_Lines(path_, 1, 0, not_found, &Standard_Factory());
    bool ok = false;
    auto model = MD(&Standard_Factory(), *lines, win_->Names_Of_Bases(), ok);
    EXPECT_TRUE(ok);
    return model;
  }

  // The first line of the text holding key (1-based); 0 when none.
  int Line_Of(const std::string& key) {
    const std::vector<std::string> text = Text();
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i].find(key) != std::string::npos) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  // Runs a command whose dialog is answered by script; the dialog as it opened.
  template <class Command>
  Shown_Dialog Run(Command command, const char* resource, Dialog_Script script) {
    ui_.dialog_answers[resource] = std::move(script);
    const std::size_t before = ui_.dialogs.size();
    command(*win_);
    for (std::size_t i = before; i < ui_.dialogs.size(); ++i) {
      if (ui_.dialogs[i].resource == resource) return ui_.dialogs[i];
    }
    ADD_FAILURE() << resource << " did not open";
    return {};
  }

  // Cancel changes nothing: text, model values, flags.
  template <class Command>
  void Expect_Cancel_Changes_Nothing(Command command, const char* resource, Dialog_Script edits) {
    win_->Bed_Done = win_->Pivot_Done = true;
    const std::vector<std::string> before = Text();
    const std::vector<double> prices = Model().Price_Data().Elements();
    const std::vector<double> gen = Model().Gen_Data().Elements();
    Run(command, resource, [edits](Dialog_Session& d) {
      edits(d);
      return d.Cancel();
    });
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(Model().Price_Data().Elements(), prices);
    EXPECT_EQ(Model().Gen_Data().Elements(), gen);
    EXPECT_FALSE(win_->Modified);
    EXPECT_TRUE(win_->Bed_Done);
    EXPECT_TRUE(win_->Pivot_Done);
  }

  void Expect_Committed() {
    EXPECT_TRUE(win_->Modified);
    EXPECT_FALSE(win_->Bed_Done);
    EXPECT_FALSE(win_->Pivot_Done);
    EXPECT_TRUE(win_->Data_Shown);
  }

  static Runtime_Dir* runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
  std::unique_ptr<Main_Win> win_;
  std::string path_;
};

inline Runtime_Dir* Study_Dialog_Test::runtime_ = nullptr;

}  // namespace meltora::testing
