/*
 * Switches a script on and off with its matching hooks, and forwards the other helpers to the
 * engine. Sequences and delayed calls are handed over with the script as their owner, which lets
 * StopSequences pick out its own.
 */
#include "platform/GameScript.h"

#include "platform/Engine.h"

namespace hh {

// Setting the same value again does nothing. On an inactive or destroyed object only the flag
// changes, without a hook.
void GameScript::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  SceneObject& o = object();
  if (o.destroyed() || !o.activeInHierarchy()) return;
  Engine& en = engine();
  en.BeginHold();  // the hook may destroy this script's object
  // The flag flips before the hook runs, so a nested SetEnabled sees the new state and OnDisabled
  // only answers a delivered OnEnabled.
  if (e && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnabled();
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    // Stopped before the hook, so this call cannot stop a sequence that OnDisabled starts.
    en.StopSequences(*this);
    OnDisabled();
  }
  en.EndHold();
}

bool GameScript::isActiveAndEnabled() const {
  return enabled_ && object().activeInHierarchy() && !object().destroyed();
}

const FrameTime& GameScript::time() const {
  return engine().time();
}
float GameScript::deltaTime() const {
  return engine().time().deltaTime;
}
SceneObject* GameScript::Find(const std::string& name) const {
  return engine().Find(name);
}
std::vector<SceneObject*> GameScript::FindAllWithTag(const std::string& tag) const {
  return engine().FindAllWithTag(tag);
}
SceneObject* GameScript::Instantiate(const std::string& path) const {
  return engine().Instantiate(path);
}
SceneObject* GameScript::Instantiate(const std::string& path, const Vec3& position,
                                     const Quat& rotation) const {
  return engine().Instantiate(path, position, rotation);
}
void GameScript::Destroy(SceneObject* obj) const {
  engine().Destroy(obj);
}
void GameScript::DestroyNow(SceneObject* obj) const {
  engine().DestroyNow(obj);
}
void GameScript::StartSequence(Sequence seq) {
  engine().StartSequence(*this, std::move(seq));
}
void GameScript::StopAllSequences() {
  engine().StopSequences(*this);
}
void GameScript::Invoke(std::function<void()> op, float seconds) {
  engine().Invoke(*this, std::move(op), seconds);
}

}  // namespace hh
