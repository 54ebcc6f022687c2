#pragma once
// Memory for the recordsets, in blocks of one size. A block given back is kept
// for the next recordset (up to a limit) instead of going back to the system,
// so a load fills memory that is already mapped: the first list of a process
// pays for its pages once, and no later list pays again.

#include <cstddef>
#include <memory>

namespace ado::blocks {

inline constexpr std::size_t kBytes = 64 * 1024;

// A block of kBytes, aligned for any scalar; a kept one when there is one.
std::byte* take();
// Keeps the block for the next take(), or frees it past the limit; safe on null.
void giveBack(std::byte* block) noexcept;

struct GiveBack {
    void operator()(std::byte* block) const noexcept { giveBack(block); }
};
using Block = std::unique_ptr<std::byte, GiveBack>;

inline Block takeBlock()
{
    return Block(take());
}

}  // namespace ado::blocks
