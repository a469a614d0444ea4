#pragma once

namespace yolkrise::bench {

/// Heap allocations made through operator new since the benchmark binary started. The
/// binary replaces the global operator new to count them.
long long AllocationCount();

}  // namespace yolkrise::bench
