// --set NAME=VALUE: a shared-state field (VariblesGlobal) given a value before the first scene,
// to start a scene in a chosen situation (`--scene badend --set BadEndNumber=0`).
//
// VALUE is read by the field's type: int and float as decimal numbers (the whole text, within
// the type's range), bool as true/false/1/0, a position as "x,y,z", a text as it is. An unknown
// name or a value that does not fit the type is refused with a message naming both; nothing is
// changed then.
#pragma once

#include <string>

namespace hh {

// Applies one "NAME=VALUE"; false with `error` set when it is refused.
bool ApplySharedStateSetting(const std::string& assignment, std::string& error);

}  // namespace hh
