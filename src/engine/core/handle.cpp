#include "engine/core/handle.h"

namespace engine {
namespace {

/// The free slots form a chain: each entry names the next free one, and 0 ends it.
std::vector<std::uint32_t> nextFree;
std::uint32_t firstFree = 0;

}  // namespace

Tracked::Tracked() {
    if (firstFree != 0) {
        life.slot = firstFree;
        firstFree = nextFree[firstFree];
    } else {
        life.slot = static_cast<std::uint32_t>(Life::generations.size());
        Life::generations.push_back(1);
        nextFree.resize(Life::generations.size());
    }
    life.generation = Life::generations[life.slot];
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!life.IsAlive()) return;
    ++Life::generations[life.slot];
    nextFree[life.slot] = firstFree;
    firstFree = life.slot;
}

void ThrowEmptyHandle() {
    throw EmptyHandleError();
}

}  // namespace engine
