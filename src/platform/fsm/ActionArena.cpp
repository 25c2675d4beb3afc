#include "platform/fsm/ActionArena.h"

#include <algorithm>
#include <cstdint>

namespace platform::fsm {
namespace {

// The offset at or after `used` where memory of that alignment starts within a block at `base`.
std::size_t AlignedOffset(const std::byte* base, std::size_t used, std::size_t alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(base) + used;
    return used + (alignment - address % alignment) % alignment;
}

}  // namespace

void* ActionArena::Allocate(std::size_t bytes, std::size_t alignment) {
    if (blocks_.empty() ||
        AlignedOffset(blocks_.back().memory.get(), used_, alignment) + bytes > blocks_.back().size) {
        // The padding covers any alignment the fresh block's start lacks.
        const std::size_t size = std::max(blockSize_, bytes + alignment);
        blockSize_ = size * 2;
        blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
        used_ = 0;
    }
    Block& block = blocks_.back();
    const std::size_t start = AlignedOffset(block.memory.get(), used_, alignment);
    used_ = start + bytes;
    return block.memory.get() + start;
}

}  // namespace platform::fsm
