// The windowed game from the command-line options (built only with the client).
#pragma once

#include "app/runner/RunOptions.h"

namespace hh {

int RunClientFromOptions(const RunOptions& o);

}  // namespace hh
