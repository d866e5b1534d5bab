#pragma once

/// Makes the next `operator new` on the calling thread throw `std::bad_alloc`, as it does when memory runs out. Every
/// other allocation, on this thread or another, is served as usual.
void FailNextAllocation();
