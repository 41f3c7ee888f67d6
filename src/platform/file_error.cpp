/*
 * Keeps one last error code and at most one injected fault for the whole process, and turns the
 * code into text on request. The code stays until the next Set_File_Error, so it is meaningful
 * only right after a failure.
 */
#include "platform/file_error.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/encoding.h"

namespace meltora {
namespace {

int last_error = 0;
std::optional<File_Fault> fault;

}  // namespace

int Last_File_Error() {
  return last_error;
}
void Set_File_Error(int error) {
  last_error = error;
}

std::string File_Error_Text(int error) {
  switch (error) {
    case 0:
      return {};
    case kErrorNotRegular:
      return Ansi("ce n'est pas un fichier ordinaire");
    case kErrorTooLarge:
      return Ansi("fichier trop grand");
    case kErrorDamaged:
      return Ansi("fichier endommagé");
    case ENOENT:
      return Ansi("fichier ou dossier introuvable");
    case EACCES:
    case EPERM:
      return Ansi("accès refusé ou fichier en lecture seule");
    case EROFS:
      return Ansi("disque en lecture seule");
    case ENOSPC:
    case EDQUOT:
      return Ansi("disque plein");
    case EIO:
      return Ansi("erreur d'entrée-sortie du disque");
    case EISDIR:
      return Ansi("c'est un dossier");
    case ENAMETOOLONG:
      return Ansi("nom trop long");
    default:
      return Ansi(std::strerror(error));
  }
}

std::string Reason_Suffix() {
  const std::string reason = File_Error_Text(last_error);
  return reason.empty() ? reason : " : " + reason;
}

void Inject_File_Fault(const File_Fault& f) {
  fault = f;
}
void Clear_File_Fault() {
  fault.reset();
}

int Injected_Failure(File_Step step, const std::string& target) {
  if (!fault || fault->step != step || !target.ends_with(fault->target)) return 0;
  // With skip = 2 the first two matching calls return 0, and the third and later ones fail; calls
  // for another step or path do not use up the count.
  if (fault->skip > 0) {
    --fault->skip;
    return 0;
  }
  // _exit runs no destructors and flushes no stdio buffers, so files stay as an abrupt end would
  // leave them.
  if (fault->stop) _exit(9);
  return fault->error;
}

}  // namespace meltora
