// A game script reaching past the engine's physics wrapper: must not compile.
#include "platform/internal/physics/PhysicsInternal.h"
