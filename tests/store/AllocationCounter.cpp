// The runtime tests' allocation counter, built into this binary too.
#include "engine/render/AllocationCounter.cpp"
