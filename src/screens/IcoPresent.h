// IcoPresent: the gift icon of the play screen. It stays only while the device can reach the
// internet: its start sends one GET to the probe address (a setting) and removes the icon when
// the request fails for lack of a connection. Any reply, an error page included, keeps it. The
// request runs on a worker thread; the frame never waits for it.
#pragma once

#include <memory>
#include <string>

#include "platform/GameScript.h"
#include "platform/Sequence.h"

namespace hh {

class WebRequest;

class IcoPresent : public GameScript {
 public:
  // 0 not started, 1 waiting for the reply, -1 finished.
  int step = 0;
  void OnFirstFrame() override;
  void OnFrame() override;
  // The icon's button: raises the shared reward flag.
  void ShowRewad();

 private:
  Sequence GetRequest(std::string uri);
};

}  // namespace hh
