/*
 * Reads the clock of whichever Engine is current at the call; the fixed step alone is a constant
 * of the class.
 */
#include "engine/Time.hpp"

#include "engine/Engine.hpp"

namespace engine {

double Time::Now() { return Engine::Current().Now(); }
float Time::DeltaTime() { return Engine::Current().DeltaTime(); }
float Time::FixedDeltaTime() { return Engine::kFixedDeltaTime; }
double Time::Realtime() { return Engine::Current().Realtime(); }
uint64_t Time::FrameCount() { return Engine::Current().FrameCount(); }

}  // namespace engine
