#include <cstdio>

namespace {

constexpr const char* kUsage =
    "usage: meltora-cli [--config FILE] COMMAND ...\n"
    "  bed STUDY        optimal charge bed\n"
    "  pivot STUDY      pivot values\n"
    "  new STUDY        new study from the data template\n"
    "  refresh          take in exported material files\n"
    "  lp STUDY FILE    the charge-bed programme in LP format\n"
    "options: --detail 1|2|3, --increment N, --quiet, --help\n";

}  // namespace

int main(int argc, char** argv) {
  (void)argv;
  std::fputs(kUsage, argc > 1 ? stderr : stdout);
  return argc > 1 ? 2 : 0;
}
