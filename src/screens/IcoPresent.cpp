#include "screens/IcoPresent.h"

#include "core/VariblesGlobal.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/Settings.h"
#include "platform/WebRequest.h"
#include "screens/ScreenParts.h"

namespace hh {

void IcoPresent::OnFirstFrame() {
  // Without a person playing, the icon stays and nothing is asked: the probe's answer comes at
  // no fixed frame, so it would make equal runs differ. A setting can ask for it anyway.
  const nlohmann::json* always = engine().settings().Find(web_settings::kProbeWithoutPlayer);
  const bool probe = engine().config().withPlayer || (always && always->is_boolean() && *always);
  if (!probe) {
    step = -1;
    return;
  }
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
