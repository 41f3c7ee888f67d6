// Running a program to its end: its output, its status, its time limit.
#include "platform/process_run.h"

#include <sys/stat.h>

#include <thread>

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "support/temp_dir.h"
#include "text/string_edit.h"

namespace meltora::testing {
namespace {

using namespace std::chrono_literals;

// A shell script standing for a program (native path).
std::string Script(const Temp_Dir& dir, const std::string& name, const std::string& body) {
  const std::string path = dir.File(name);
  Write_Bytes(path, "#!/bin/sh\n" + body);
  chmod(Native_Path(path).c_str(), 0755);
  return Native_Path(path);
}

TEST(Run_Program, CapturesBothOutputsAndTheStatusWithTheVariablesAsked) {
  Temp_Dir dir;
  const std::string tool =
      Script(dir, "outil", "echo \"sortie $LC_ALL $1\"\necho erreur >&2\nexit 3\n");
  Run_Request request;
  request.argv = {tool, "un argument; pas de shell"};
  request.environment = {{"LC_ALL", "C.UTF-8"}};
  const Program_Run run = Run_Program(request);
  EXPECT_EQ(run.end, Run_End::Exited);
  EXPECT_EQ(run.status, 3);
  EXPECT_FALSE(run.Succeeded());
  EXPECT_EQ(run.output, "sortie C.UTF-8 un argument; pas de shell\nerreur\n");
}

TEST(Run_Program, AMissingProgramIsNotStarted) {
  Temp_Dir dir;
  Run_Request request;
  request.argv = {Native_Path(dir.File("absent"))};
  EXPECT_EQ(Run_Program(request).end, Run_End::Not_Started);
  request.argv = {"meltora-programme-qui-n-existe-pas"};
  EXPECT_EQ(Run_Program(request).end, Run_End::Not_Started);
}

// A process that has not ended: it exists and is not a zombie waiting to be reaped.
bool Running(const std::string& stat_path) {
  const std::string stat = Read_Bytes(stat_path);
  const std::size_t state = stat.rfind(')');
  return state != std::string::npos && state + 2 < stat.size() && stat[state + 2] != 'Z';
}

// At the time limit the program goes, with what it started, whether it still writes or not.
TEST(Run_Program, AtTheTimeLimitTheWholeGroupIsKilled) {
  Temp_Dir dir;
  const std::string pid_file = Native_Path(dir.File("pid"));
  const std::string talking = Script(
      dir, "bavard", "sleep 30 &\necho $! > '" + pid_file + "'\nwhile :; do sleep 1; done\n");
  const std::string silent = Script(dir, "muet", "exec >/dev/null 2>&1\nsleep 30\n");
  for (const std::string& tool : {talking, silent}) {
    Run_Request request;
    request.argv = {tool};
    request.time_limit = 300ms;
    const Program_Run run = Run_Program(request);
    EXPECT_EQ(run.end, Run_End::Timed_Out) << tool;
    EXPECT_LT(run.elapsed, 5s) << tool;
  }
  const std::string background = Trimmed(Read_Bytes(dir.File("pid")));
  bool gone = false;
  for (int i = 0; i < 200 && !gone; ++i) {
    gone = !Running("/proc/" + background + "/stat");
    if (!gone) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(gone) << "the program's own child outlived it";
}

}  // namespace
}  // namespace meltora::testing
