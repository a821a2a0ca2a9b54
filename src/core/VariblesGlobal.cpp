/*
 * Expands the shared field list into assignments, so a reset covers every field.
 */
#include "core/VariblesGlobal.h"

namespace hh {

void VariblesGlobal::ResetToInitial() {
#define HH_RESET_FIELD(type, name, initial) name = initial;
  HH_VARIBLES_GLOBAL_FIELDS(HH_RESET_FIELD)
#undef HH_RESET_FIELD
}

}  // namespace hh
