#pragma once
// Why the last file operation failed, for the messages that report it; and the seam through
// which tests make one step of a save fail.
#include <string>

namespace meltora {

// Reasons of our own beside the errno values.
inline constexpr int kErrorNotRegular = -2;  // a folder, a device, a pipe
inline constexpr int kErrorTooLarge = -3;    // above the size limit of its kind
inline constexpr int kErrorDamaged = -4;     // the checksum does not match

// The reason of the last failure recorded by the file services (0: none).
int Last_File_Error();
void Set_File_Error(int error);

// The reason in French (Windows-1252); empty for 0.
std::string File_Error_Text(int error);
// " : " + the reason of the last failure, or "" when none is known; for the end of a message.
std::string Reason_Suffix();

// The steps of a save that a test can make fail.
enum class File_Step { Create, Write, Fsync, Close, Rename };

struct File_Fault {
  File_Step step;
  int error;           // the errno the step fails with
  int skip = 0;        // occurrences of the step that succeed first
  bool stop = false;   // end the process at the step instead (an interrupted save)
  std::string target;  // only the saves of a path ending with this ("": every save)
};

// Installs a fault (replacing any earlier one); it holds until cleared.
void Inject_File_Fault(const File_Fault& fault);
void Clear_File_Fault();
// The errno that this step of the save of target must fail with (0: go on).
int Injected_Failure(File_Step step, const std::string& target);

}  // namespace meltora
