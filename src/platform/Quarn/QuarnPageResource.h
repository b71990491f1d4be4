#pragma once

#include <cstddef>
#include <memory_resource>

// Memory straight from the kernel, one mapping a block, for the trust table's pool. The pool asks for a few large
// blocks as it grows; taken from malloc, each could make malloc first gather every small block the rest of the
// process freed (tens of milliseconds after a large list was let go of), and that under the discovery lock.
class QuarnPageResource : public std::pmr::memory_resource
{
public:
    size_t mapped() const { return m_mapped; } // bytes, in whole pages

private:
    void *do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void *block, size_t bytes, size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource &other) const noexcept override { return this == &other; }
    static size_t pages(size_t bytes);

    size_t m_mapped = 0;
};
