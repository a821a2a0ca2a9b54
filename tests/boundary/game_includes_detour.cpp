// A game script reaching for the navmesh queries: must not compile.
#include <DetourNavMeshQuery.h>
