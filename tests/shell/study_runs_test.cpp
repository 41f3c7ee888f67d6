// Studies computed on several threads: each bed is the one the window computes for that study
// alone, whatever the number of threads, and no run leaves its working matrices behind.
#include <gtest/gtest.h>

#include "project/project_model.h"
#include "project/project_reader.h"
#include "shell/main_win.h"
#include "shell/standard_factory.h"
#include "shell/study_runs.h"
#include "support/runtime_dir.h"
#include "support/scripted_ui.h"

namespace meltora::testing {
namespace {

class Study_Runs_Test : public ::testing::Test {
 protected:
  Study_Runs_Test() : scoped_(ui_), win_(Standard_Factory(), runtime_.Absolute_Config()) {}

  // Models of the examples, each example `copies` times, with its bed computed by the window.
  void Load(int copies) {
    for (const std::string& study : Example_Studies()) {
      ASSERT_TRUE(win_.Open_Study(runtime_.Study(study)));
      ASSERT_EQ(win_.Cmd_Optimal_Bed(), Command_End::Done);
      for (int k = 0; k < copies; ++k) {
        bool ok = false;
        models_.push_back(MD(&win_.Factory(), *win_.Project_Text(), win_.Names_Of_Bases(), ok));
        ASSERT_TRUE(ok);
        expected_.push_back(win_.Computed().bed);
        rates_.push_back(win_.Project_Data()->Return_Data().Get(1));
      }
    }
  }
  std::vector<Project_Model*> Models() const {
    std::vector<Project_Model*> p;
    for (const auto& m : models_) p.push_back(m.get());
    return p;
  }

  Runtime_Dir runtime_;
  Scripted_UI ui_;
  Scoped_UI scoped_;
  Main_Win win_;
  std::vector<std::unique_ptr<Project_Model>> models_;
  std::vector<std::shared_ptr<const Bed_Values>> expected_;
  std::vector<double> rates_;
};

TEST_F(Study_Runs_Test, EveryThreadCountGivesEachStudyItsOwnBed) {
  Load(4);
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    Study_Runs runs(win_.Factory(), win_.Config(), threads);
    ASSERT_TRUE(runs.Bases_Ok());
    const std::vector<Study_Bed> beds = runs.Run(Models());
    ASSERT_EQ(beds.size(), expected_.size());
    for (std::size_t i = 0; i < beds.size(); ++i) {
      ASSERT_TRUE(beds[i].values) << i;
      const Bed_Values& got = *beds[i].values;
      const Bed_Values& want = *expected_[i];
      EXPECT_EQ(got.total_cost, want.total_cost) << i;
      EXPECT_EQ(got.units, want.units);
      ASSERT_EQ(got.materials.size(), want.materials.size());
      for (std::size_t j = 0; j < got.materials.size(); ++j) {
        EXPECT_EQ(got.materials[j].quantity, want.materials[j].quantity) << i << " " << j;
      }
      EXPECT_EQ(got.heat.Total_Out(), want.heat.Total_Out()) << i;
    }
  }
  // The returns rate of every model is its own again.
  for (std::size_t i = 0; i < models_.size(); ++i) {
    EXPECT_EQ(models_[i]->Return_Data().Get(1), rates_[i]) << i;
  }
}

TEST(Worker_Count, BoundedByTheJobs) {
  EXPECT_EQ(Worker_Count(8, 3), 3);
  EXPECT_EQ(Worker_Count(2, 100), 2);
  EXPECT_GE(Worker_Count(0, 100), 1);
  EXPECT_EQ(Worker_Count(0, 1), 1);
}

}  // namespace
}  // namespace meltora::testing
