/*
 * Serves each allocation with its own shared mapping of a memory file, or with a private anonymous
 * mapping when that cannot be had. The total in use is the first kind, found by name in
 * /proc/self/maps, plus a running count of the second. That list and count have no lock here, so
 * calls that change one resource must not overlap with others on it.
 */
#include "QuarnPageResource.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

size_t pageSize()
{
    static const size_t size = size_t(sysconf(_SC_PAGESIZE));
    return size;
}

// Atomic, so that resources constructed on different threads still get distinct names and do not
// count each other's mappings.
std::atomic<unsigned long> g_resources{0};

} // namespace

QuarnPageResource::QuarnPageResource()
    : m_name("quarn-pool-" + std::to_string(++g_resources))
{
}

size_t QuarnPageResource::mapped() const
{
    // A memory file's mapping is listed as "/memfd:<name> (deleted)" once its descriptor is closed.
    const std::string path = "/memfd:" + m_name + " (deleted)";
    FILE *maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return m_unnamedBytes;
    size_t total = m_unnamedBytes;
    char *line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, maps)) > 0) {
        std::string_view text(line, size_t(length));
        if (text.back() == '\n')
            text.remove_suffix(1);
        // The compared ending runs from "/memfd:" to "(deleted)", so quarn-pool-1 does not match a
        // line of quarn-pool-11.
        if (text.size() < path.size() || text.substr(text.size() - path.size()) != path)
            continue;
        unsigned long start = 0;
        unsigned long end = 0;
        if (std::sscanf(line, "%lx-%lx", &start, &end) == 2 && end > start)
            total += end - start;
    }
    std::free(line);
    std::fclose(maps);
    return total;
}

void *QuarnPageResource::do_allocate(size_t bytes, size_t alignment)
{
    // A mapping starts on a page, which is all the alignment the pool's blocks ask for.
    if (alignment > pageSize())
        throw std::bad_alloc();
    void *block = map(pages(bytes));
    if (!block)
        throw std::bad_alloc();
    return block;
}

void QuarnPageResource::do_deallocate(void *block, size_t bytes, size_t)
{
    const size_t size = pages(bytes);
    // A block that fails to unmap keeps its place in the count, since it still takes memory.
    if (munmap(block, size) != 0)
        return;
    const auto unnamed = std::find(m_unnamed.begin(), m_unnamed.end(), block);
    if (unnamed != m_unnamed.end()) {
        m_unnamed.erase(unnamed);
        m_unnamedBytes -= size;
    }
}

void *QuarnPageResource::map(size_t size)
{
    const int file = memfd_create(m_name.c_str(), MFD_CLOEXEC);
    if (file >= 0) {
        void *block = ftruncate(file, off_t(size)) == 0
            ? mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
            : MAP_FAILED;
        close(file); // the mapping keeps the memory; it goes with the last unmap
        if (block != MAP_FAILED) {
            // Shared with no child: one forked would otherwise write into the parent's table.
            madvise(block, size, MADV_DONTFORK);
            return block;
        }
    }
    void *block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    try {
        // Listed before it is counted; if the list cannot grow, the block is unmapped, as no
        // caller would ever hold it.
        m_unnamed.push_back(block);
    } catch (const std::bad_alloc &) {
        munmap(block, size);
        throw;
    }
    m_unnamedBytes += size;
    return block;
}

size_t QuarnPageResource::pages(size_t bytes)
{
    const size_t page = pageSize();
    // Rounds up to whole pages, at least one, since a mapping of length 0 is refused: with
    // 4096-byte pages, 0 gives 4096 and 4097 gives 8192.
    return (std::max<size_t>(bytes, 1) + page - 1) / page * page;
}
