#include "platform/ado/blocks.h"

#include <array>
#include <mutex>
#include <new>
#include <sys/mman.h>

namespace ado::blocks {
namespace {

// Up to 32 MiB kept: the biggest lists of a busy kennel, twice over.
constexpr std::size_t kKept = 512;
// Blocks are first taken from slabs whose pages the system maps in one go when
// the slab is made, not one fault at a time as a list first writes them. The
// slabs are kept for the life of the process and hold kKept blocks at most.
constexpr std::size_t kSlabBytes = 2 * 1024 * 1024;
constexpr std::size_t kBlocksPerSlab = kSlabBytes / kBytes;
constexpr std::size_t kSlabs = kKept / kBlocksPerSlab;

// Nothing here needs destroying, so a recordset that outlives the program's
// statics can still give its blocks back.
struct Kept {
    std::mutex guard;
    std::array<std::byte*, kKept> blocks{};
    std::size_t count = 0;
    std::array<std::byte*, kSlabs> slabs{};
    std::size_t slabCount = 0;
};
static_assert(std::is_trivially_destructible_v<std::array<std::byte*, kKept>>);

constinit Kept kept;

bool fromSlab(const std::byte* block)
{
    for (std::size_t slab = 0; slab < kept.slabCount; ++slab) {
        if (block >= kept.slabs[slab] && block < kept.slabs[slab] + kSlabBytes)
            return true;
    }
    return false;
}

// A new slab's blocks but the first into the kept ones; its first block, or
// null when no slab can be made.
std::byte* newSlab()
{
    if (kept.slabCount == kSlabs)
        return nullptr;
    void* mapped = mmap(nullptr, kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    auto* slab = static_cast<std::byte*>(mapped);
    kept.slabs[kept.slabCount++] = slab;
    for (std::size_t block = kBlocksPerSlab - 1; block > 0; --block)
        kept.blocks[kept.count++] = slab + block * kBytes;
    return slab;
}

}  // namespace

std::byte* take()
{
    {
        const std::scoped_lock lock(kept.guard);
        if (kept.count > 0)
            return kept.blocks[--kept.count];
        if (std::byte* block = newSlab())
            return block;
    }
    return static_cast<std::byte*>(::operator new(kBytes));
}

void giveBack(std::byte* block) noexcept
{
    if (!block)
        return;
    std::byte* freed = block;
    {
        const std::scoped_lock lock(kept.guard);
        if (kept.count < kKept) {
            kept.blocks[kept.count++] = block;
            return;
        }
        // Full: a slab's block stays, in place of one that came from the heap.
        if (fromSlab(block)) {
            for (std::size_t at = 0; at < kept.count; ++at) {
                if (!fromSlab(kept.blocks[at])) {
                    freed = kept.blocks[at];
                    kept.blocks[at] = block;
                    break;
                }
            }
        }
    }
    ::operator delete(freed);
}

}  // namespace ado::blocks
