#include "QuarnPageResource.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace {

size_t pageSize()
{
    static const size_t size = size_t(sysconf(_SC_PAGESIZE));
    return size;
}

} // namespace

void *QuarnPageResource::do_allocate(size_t bytes, size_t alignment)
{
    // A mapping starts on a page, which is all the alignment the pool's blocks ask for.
    if (alignment > pageSize())
        throw std::bad_alloc();
    const size_t size = pages(bytes);
    void *block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    m_mapped += size;
    return block;
}

void QuarnPageResource::do_deallocate(void *block, size_t bytes, size_t)
{
    const size_t size = pages(bytes);
    if (munmap(block, size) == 0)
        m_mapped -= size;
}

size_t QuarnPageResource::pages(size_t bytes)
{
    const size_t page = pageSize();
    return (std::max<size_t>(bytes, 1) + page - 1) / page * page;
}
