// A fixed heap with bump allocation: blocks are handed out upward from the
// bottom, Release drops everything above a mark. The largest free block is
// therefore everything above the top.
#include <cstdint>
#include <memory>

#include "platform/Backend.h"
#include "platform/System.h"

namespace {

constexpr uint32_t defaultHeapSize = 256 * 1024;
constexpr uint32_t blockAlignment = 8;

struct Heap {
  std::unique_ptr<uint8_t[]> arena;
  uint32_t size = 0;
  uint32_t top = 0;
};

Heap heap;

void EnsureArena() {
  if (!heap.arena) SetHeapSize(defaultHeapSize);
}

}  // namespace

void SetHeapSize(uint32_t bytes) {
  heap.arena = std::make_unique<uint8_t[]>(bytes == 0 ? 1 : bytes);
  heap.size = bytes;
  heap.top = 0;
}

void ResetHeapState() { SetHeapSize(defaultHeapSize); }

int32_t MaxAvail() {
  EnsureArena();
  uint32_t free = heap.size - heap.top;
  return free > INT32_MAX ? INT32_MAX : static_cast<int32_t>(free);
}

void GetMem(void*& p, uint32_t size) {
  EnsureArena();
  p = nullptr;
  if (size > heap.size - heap.top) return;
  p = heap.arena.get() + heap.top;
  uint64_t next = (static_cast<uint64_t>(heap.top) + size + blockAlignment - 1) / blockAlignment * blockAlignment;
  heap.top = next > heap.size ? heap.size : static_cast<uint32_t>(next);
}

void Mark(HeapMark& mark) {
  EnsureArena();
  mark = heap.top;
}

void Release(HeapMark mark) {
  EnsureArena();
  if (mark < heap.top) heap.top = mark;
}
