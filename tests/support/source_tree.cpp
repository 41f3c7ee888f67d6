/*
 * Prefixes a repository-relative path with the source folder fixed at compile time.
 */
#include "support/source_tree.h"

#include "platform/encoding.h"

namespace meltora::testing {

std::string Source_File(const std::string& relative) {
  return std::string(MELTORA_SOURCE_DIR) + "/" + relative;
}

}  // namespace meltora::testing
