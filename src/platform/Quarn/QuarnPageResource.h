#pragma once

#include <cstddef>
#include <memory_resource>
#include <string>
#include <vector>

// Memory straight from the kernel, one mapping a block, for the trust table's pool. The pool asks for a few large
// blocks as it grows; taken from malloc, each could make malloc first gather every small block the rest of the
// process freed (tens of milliseconds after a large list was let go of), and that under the discovery lock.
//
// Each block is a mapping under a name of this resource's own, so that what it holds is read from the kernel's list
// of the process's mappings: a block the pool counts as given back but that stays mapped still shows there.
class QuarnPageResource : public std::pmr::memory_resource
{
public:
    QuarnPageResource();
    // Bytes of this resource's blocks the kernel has mapped now, in whole pages.
    size_t mapped() const;

private:
    void *do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void *block, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource &other) const noexcept override { return this == &other; }
    static size_t pages(size_t bytes);
    // A named mapping of size bytes, or an anonymous one when the kernel cannot name it; null when neither.
    void *map(size_t size);

    std::string m_name;            // of every block's mapping
    std::vector<void *> m_unnamed; // blocks mapped without it (no descriptor free): counted here instead
    size_t m_unnamedBytes = 0;
};
