#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/fsm/ActionArena.h"
#include "platform/fsm/ActionRegistry.h"

namespace platform::fsm {
namespace {

// Mixed sizes and alignments, enough of them to fill several blocks and to need one larger than the
// first: every piece is aligned as asked and no two overlap (each keeps the pattern written into it).
TEST(ActionArenaTest, PiecesAreAlignedAndSeparateAcrossBlocks) {
    struct Request {
        std::size_t bytes;
        std::size_t alignment;
    };
    const std::vector<Request> requests = {{1, 1},   {24, 8},   {3, 2},     {200, 16}, {8, 8},   {64, 64},
                                           {700, 8}, {5, 1},    {2000, 32}, {16, 16},  {96, 8},  {1, 1},
                                           {4, 4},   {300, 16}, {7, 1},     {128, 64}, {4100, 8}};
    ActionArena arena(64);
    std::vector<std::pair<std::byte*, std::size_t>> pieces;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        auto* piece = static_cast<std::byte*>(arena.Allocate(requests[i].bytes, requests[i].alignment));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece) % requests[i].alignment, 0u) << "request " << i;
        std::memset(piece, static_cast<int>(i + 1), requests[i].bytes);
        pieces.emplace_back(piece, requests[i].bytes);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [piece, bytes] = pieces[i];
        EXPECT_TRUE(std::all_of(piece, piece + bytes, [&](std::byte b) { return b == std::byte(i + 1); }))
            << "request " << i << " was overwritten";
    }
}

struct Counted : Action {
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }
    int& alive_;
};

// An action made in an arena keeps the arena for as long as anyone holds it, and is destroyed with its
// last holder.
TEST(ActionArenaTest, ActionsKeepTheirArenaUntilTheLastHolderLetsGo) {
    int alive = 0;
    auto arena = std::make_shared<ActionArena>();
    std::shared_ptr<Action> kept;
    {
        auto first = std::allocate_shared<Counted>(ArenaAllocator<Counted>(arena), alive);
        kept = std::allocate_shared<Counted>(ArenaAllocator<Counted>(arena), alive);
    }
    EXPECT_EQ(alive, 1);
    const std::weak_ptr<ActionArena> watched = arena;
    arena.reset();
    EXPECT_FALSE(watched.expired());
    kept->Finish();
    EXPECT_TRUE(kept->IsFinished());
    kept.reset();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(watched.expired());
}

// Classes registered by type are made in the arena given; those registered with a factory of their own
// come from that factory either way.
TEST(ActionArenaTest, RegistryMakesTypedClassesInTheArena) {
    int alive = 0;
    struct Plain : Action {};
    ActionRegistry registry;
    registry.Register<Plain>("Plain");
    registry.Register("Factory", [&alive] { return std::make_shared<Counted>(alive); });
    auto arena = std::make_shared<ActionArena>();
    const std::weak_ptr<ActionArena> watched = arena;

    auto typed = registry.Make("Plain", arena);
    auto made = registry.Make("Factory", arena);
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(registry.Make("Missing", arena), nullptr);

    arena.reset();
    EXPECT_FALSE(watched.expired());  // the typed action holds it
    typed.reset();
    EXPECT_TRUE(watched.expired());  // the factory's action never did
}

// The room reserved for one action holds it with its shared pointer's control block, whatever its size
// or alignment: a machine sized from these makes all of its actions in one block.
template <class T>
void ExpectRoomForOne(const char* name) {
    auto arena = std::make_shared<ActionArena>(ArenaBytesOf<T>());
    const auto start = reinterpret_cast<std::uintptr_t>(arena->Allocate(0, 1));
    const auto action = std::allocate_shared<T>(ArenaAllocator<T>(arena));
    const auto object = reinterpret_cast<std::uintptr_t>(action.get());
    EXPECT_EQ(object % alignof(T), 0u) << name;
    EXPECT_GE(object, start) << name;
    EXPECT_LE(object + sizeof(T), start + ArenaBytesOf<T>()) << name << ": a second block was needed";
}

TEST(ActionArenaTest, RoomReservedForAnActionHoldsItWithItsControlBlock) {
    struct Small : Action {};
    struct Large : Action {
        char bytes[333];
    };
    struct alignas(64) Aligned : Action {
        int value = 0;
    };
    struct alignas(128) VeryAligned : Action {
        char bytes[5];
    };
    ExpectRoomForOne<Small>("Small");
    ExpectRoomForOne<Large>("Large");
    ExpectRoomForOne<Aligned>("Aligned");
    ExpectRoomForOne<VeryAligned>("VeryAligned");
}

}  // namespace
}  // namespace platform::fsm
