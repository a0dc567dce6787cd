// A sweep runs on every position of a dragged slider: its step loop must not
// allocate. Counted by replacing the global allocation functions of this
// test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/spectrum.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace velmora {
namespace {

long AllocationsOf(const ControlState& state) {
  const long before = allocations.load();
  SweepResult r = ComputeSpectrum(state, ',');
  const long count = allocations.load() - before;
  EXPECT_GT(r.pointCount, 1);
  return count;
}

TEST(SweepAllocation, DoesNotGrowWithTheNumberOfSteps) {
  ControlState shortest;  // LiF at 10 kV: 382 steps
  shortest.voltagePosition = kVoltagePositionMin;
  ControlState longest;  // KBr at 120 kV: 723 steps
  longest.crystal = Crystal::KBr;
  longest.voltagePosition = kVoltagePositionMax;
  longest.anode = Anode::Tungsten;
  EXPECT_EQ(AllocationsOf(shortest), AllocationsOf(longest));
  // Only the two short box texts may need memory.
  EXPECT_LE(AllocationsOf(longest), 2);
  ControlState energy;
  energy.axis = AxisMode::Energy;
  EXPECT_LE(AllocationsOf(energy), 2);
}

}  // namespace
}  // namespace velmora
