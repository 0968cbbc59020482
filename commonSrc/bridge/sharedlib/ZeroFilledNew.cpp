// The library's own allocation operators: memory from the system allocator, filled with zeros, and a
// null pointer instead of an exception when it runs out. They are linked into liborvplx.so alone and
// kept local to it by the export map, so the JVM and the test programs keep their own allocators.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

void* ZeroFilled(std::size_t size) {
    // calloc already zero-fills; a zero-byte request still needs a unique address.
    return std::calloc(size == 0 ? 1 : size, 1);
}

}  // namespace

void* operator new(std::size_t size) { return ZeroFilled(size); }
void* operator new[](std::size_t size) { return ZeroFilled(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return ZeroFilled(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return ZeroFilled(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
