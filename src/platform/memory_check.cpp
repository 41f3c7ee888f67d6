/*
 * Compares requests with one process-wide limit; each scope restores the value it found, so scopes
 * must end in reverse order.
 */
#include "platform/memory_check.h"

namespace meltora {
namespace {
std::size_t block_limit = std::size_t{64} << 20;
}

bool Free_Block_Available(std::size_t bytes) { return bytes <= block_limit; }

Memory_Limit_Scope::Memory_Limit_Scope(std::size_t max_block) : previous_(block_limit) {
  block_limit = max_block;
}

Memory_Limit_Scope::~Memory_Limit_Scope() { block_limit = previous_; }

}  // namespace meltora
