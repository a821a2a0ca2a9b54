// A game script reaching for the physics library: must not compile.
#include <btBulletDynamicsCommon.h>
