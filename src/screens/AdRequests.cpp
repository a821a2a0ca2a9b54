#include "screens/AdRequests.h"

#include "ads/AdManager.h"

namespace hh {

namespace {
int requests = 0;
}

void RequestInterstitial(Engine& /*engine*/) {
  ++requests;
  // No manager (a scene started on its own, a test): no ad, and the screen goes on.
  if (AdManager::_Instance) AdManager::_Instance->ShowInterstitial();
}

int InterstitialRequests() {
  return requests;
}

}  // namespace hh
