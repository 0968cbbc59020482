#pragma once
// What the processor the library runs on can do.

/// Whether the processor is an ARM one with the NEON vector unit. The answer only chooses a log line.
[[nodiscard]] bool CpuIsArmWithNeon();
