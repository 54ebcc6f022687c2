#include "platform/ado/blocks.h"

#include <array>
#include <mutex>
#include <new>

namespace ado::blocks {
namespace {

// Up to 32 MiB kept: the biggest lists of a busy kennel, twice over.
constexpr std::size_t kKept = 512;

// Nothing here needs destroying, so a recordset that outlives the program's
// statics can still give its blocks back.
struct Kept {
    std::mutex guard;
    std::array<std::byte*, kKept> blocks{};
    std::size_t count = 0;
};
static_assert(std::is_trivially_destructible_v<std::array<std::byte*, kKept>>);

constinit Kept kept;

}  // namespace

std::byte* take()
{
    {
        const std::scoped_lock lock(kept.guard);
        if (kept.count > 0)
            return kept.blocks[--kept.count];
    }
    return static_cast<std::byte*>(::operator new(kBytes));
}

void giveBack(std::byte* block) noexcept
{
    if (!block)
        return;
    {
        const std::scoped_lock lock(kept.guard);
        if (kept.count < kKept) {
            kept.blocks[kept.count++] = block;
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace ado::blocks
