#include "screens/AdRequests.h"

namespace hh {

namespace {
int requests = 0;
}

void RequestInterstitial(Engine& /*engine*/) {
  // The ad manager's request goes here once it exists; every screen calls this one place.
  ++requests;
}

int InterstitialRequests() {
  return requests;
}

}  // namespace hh
