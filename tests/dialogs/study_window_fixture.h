#pragma once
// The main window without a window, on a runtime folder, with an example study open and the
// scripted user interface installed: the setting for running a dialog command as a user would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"
#include "text/line_list.h"

namespace meltora::testing {

class Study_Window_Test : public ::testing::Test {
 protected:
  Study_Window_Test() : scoped_(ui_) {}

  // Starts the window and opens the study; what was shown until then is forgotten.
  Main_Win& Open(const std::string& study = "GRISE_VF.D") {
    win_ = std::make_unique<Main_Win>(Standard_Factory(), runtime_.Absolute_Config());
    EXPECT_TRUE(win_->Open_Study(runtime_.Study(study)));
    Forget_Shown();
    return *win_;
  }
  void Forget_Shown() {
    ui_.messages.clear();
    ui_.dialogs.clear();
    ui_.scrolled_to.clear();
  }
  Project_Model& Model() { return *win_->Project_Data(); }
  // The study text read again, as the next opening of the saved file would read it.
  std::unique_ptr<Project_Model> Reread() {
    bool ok = false;
    auto model = MD(&win_->Factory(), *win_->Project_Text(), win_->Names_Of_Bases(), ok);
    EXPECT_TRUE(ok);
    return model;
  }
  std::vector<std::string> Text_Lines() const {
    std::vector<std::string> lines;
    const Line_List& text = *win_->Project_Text();
    for (std::int32_t n = 1; n <= text.GetCount(); ++n) lines.push_back(text.Line_Text(n));
    return lines;
  }
  // The number of the first line holding key, 0 when none does.
  int Line_Of(const std::string& key) const {
    const std::vector<std::string> lines = Text_Lines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
      if (lines[n].find(key) != std::string::npos) return static_cast<int>(n) + 1;
    }
    return 0;
  }
  // The dialog run last.
  const Shown_Dialog& Shown() const { return ui_.dialogs.back(); }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
  std::unique_ptr<Main_Win> win_;
};

}  // namespace meltora::testing
