#include "screens/IcoPresent.h"

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/WebRequest.h"
#include "screens/ScreenParts.h"

namespace hh {

void IcoPresent::OnFirstFrame() {
  StartSequence(GetRequest(engine().settings().GetString(web_settings::kConnectivityProbe)));
}

Sequence IcoPresent::GetRequest(std::string uri) {
  step = 1;
  std::shared_ptr<WebRequest> request = WebRequest::Get(uri);
  // The wait holds a plain pointer: the request lives in this sequence's frame.
  WebRequest* pending = request.get();
  co_await Until([pending] { return pending->done(); });
  step = -1;
  const bool unreachable = request->connectionError();
  request.reset();  // released whatever the outcome
  if (unreachable) engine().Destroy(&self());
}

void IcoPresent::OnFrame() {
  if (VariblesGlobal::ADrewadShowed == 1) engine().Destroy(&self());
}

void IcoPresent::ShowRewad() {
  VariblesGlobal::ShowADrewad = true;
}

HH_SCRIPT(IcoPresent) {
  r.Op("ShowRewad", &IcoPresent::ShowRewad);
}

}  // namespace hh
