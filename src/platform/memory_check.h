#pragma once
// The free-memory checks of the object model. Memory is not scarce on this system, so a check
// fails only for a request above the block limit (64 MiB unless a test lowers it). Tests lower
// the limit to reach the code paths that handle a refused allocation.
#include <cstddef>

namespace meltora {

// A free block of at least `bytes` can be had.
bool Free_Block_Available(std::size_t bytes);

// Lowers the block limit while it lives.
class Memory_Limit_Scope {
 public:
  explicit Memory_Limit_Scope(std::size_t max_block);
  ~Memory_Limit_Scope();
  Memory_Limit_Scope(const Memory_Limit_Scope&) = delete;
  Memory_Limit_Scope& operator=(const Memory_Limit_Scope&) = delete;

 private:
  std::size_t previous_;
};

}  // namespace meltora
