#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform::fsm {

// The memory of one machine's actions: handed out front to back in blocks (each twice the last, from a
// small first one, so a machine of one action keeps no more than it needs), released all at once when the
// last action made in it (and the machine) has gone. A machine's actions then sit together, state after
// state, whatever the heap looked like before. Main thread only, like the machines.
class ActionArena {
  public:
    explicit ActionArena(std::size_t firstBlockSize = 512) : blockSize_(firstBlockSize) {}
    ActionArena(const ActionArena&) = delete;
    ActionArena& operator=(const ActionArena&) = delete;

    [[nodiscard]] void* Allocate(std::size_t bytes, std::size_t alignment);
    // Where the first piece was handed out (null before any).
    [[nodiscard]] const std::byte* Start() const {
        return blocks_.empty() ? nullptr : blocks_.front().memory.get();
    }

  private:
    struct Block {
        std::unique_ptr<std::byte[]> memory;
        std::size_t size = 0;
    };

    std::size_t blockSize_;  // of the next block
    std::vector<Block> blocks_;
    std::size_t used_ = 0;  // in the last block
};

// What one std::allocate_shared<T> over an ArenaAllocator takes of an arena, at most: the object, and
// before it the shared pointer's control block in two parts (its counts with its vtable pointer, then the
// allocator, which holds the arena), each padded to the object's alignment, and the padding the control
// block's own start may need.
template <class T>
constexpr std::size_t ArenaBytesOf() {
    constexpr std::size_t kPart = sizeof(std::shared_ptr<ActionArena>);  // the size of either part
    return sizeof(T) + 3 * std::max(alignof(T), kPart);
}

// An allocator over a shared arena; every copy (e.g. the one a shared_ptr's control block keeps) keeps the
// arena alive. Freeing is a no-op: the arena goes as a whole.
template <class T>
class ArenaAllocator {
  public:
    using value_type = T;

    explicit ArenaAllocator(std::shared_ptr<ActionArena> arena) : arena_(std::move(arena)) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.Arena()) {}

    [[nodiscard]] T* allocate(std::size_t count) {
        return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T*, std::size_t) {}

    [[nodiscard]] const std::shared_ptr<ActionArena>& Arena() const { return arena_; }
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena_ == other.Arena();
    }

  private:
    std::shared_ptr<ActionArena> arena_;
};

}  // namespace platform::fsm
