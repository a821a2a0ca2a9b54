// A game script reaching for the navmesh builder: must not compile.
#include <Recast.h>
