/*
 * Turns the differences between successive frames into marks, points and samples. ObserveScene
 * picks the route for the active scene and snapshots its doors and fixtures; ObserveFrame then
 * compares the live state with those snapshots and with the held name, death count and sight flags
 * remembered from the frame before. The remembered values are updated along the way, so that one
 * change is not reported again in the next frame. Within a frame the watches are read before the
 * hand, because a tool spent on a lock or fixture must not be marked a second time when it leaves
 * the hand.
 */
#include "app/routemap/RouteTrail.h"

#include <limits>

#include "core/VariblesGlobal.h"
#include "interactables/Door.h"
#include "interactables/DoorBase.h"
#include "interactables/HandPickup.h"
#include "interactables/ToolFixture.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsComponents.h"

namespace hh::routemap {

namespace {

using V = VariblesGlobal;

// The pursuer nearest to a point (its name and position); false when the scene has none.
bool NearestPursuer(Engine& engine, const Vec3& at, std::string& name, Vec3& where) {
  // The largest float doubles as "none found". In that case name and where stay untouched, so the
  // defaults the callers put there survive.
  float best = std::numeric_limits<float>::max();
  for (SceneObject* bot : engine.FindAllWithTag(DoorBase::kPursuerTag)) {
    const float d = glm::length(bot->position() - at);
    if (d < best) {
      best = d;
      name = bot->name();
      where = bot->position();
    }
  }
  return best < std::numeric_limits<float>::max();
}

// The world model of a held name: the pick-up nearest to the player that writes that name.
SceneObject* PickupOf(Engine& engine, const std::string& held, const Vec3& player) {
  SceneObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (SceneObject* obj : engine.AllObjects()) {
    if (!obj || obj->destroyed()) continue;
    for (GameScript* s : obj->scripts()) {
      auto* pickup = dynamic_cast<HandPickup*>(s);
      // Several pick-ups may write the same name, so the search goes on through all objects and
      // keeps the nearest one.
      if (!pickup || pickup->heldName() != held) continue;
      const float d = glm::length(obj->position() - player);
      if (d < bestDistance) {
        bestDistance = d;
        best = obj;
      }
    }
  }
  return best;
}

// Where an item that left the hand for good went: the nearest solid thing with a script (the car,
// the canoe) within reach, else the player's own place.
Vec3 UsedAt(Engine& engine, const Vec3& player, float reach) {
  Vec3 best = player;
  // Starting at the reach instead of the largest float makes the limit part of the comparison: a
  // thing exactly at the reach no longer counts.
  float bestDistance = reach;
  for (SceneObject* obj : engine.AllObjects()) {
    if (!obj || obj->destroyed() || !obj->activeInHierarchy() || obj->scripts().empty() ||
        OnWalker(*obj))
      continue;
    const auto* c = obj->Get<Collider>();
    // Triggers are not solid, and a character's own collider is not a thing an item is used on.
    if (!c || c->isTrigger || dynamic_cast<const CharacterMover*>(c)) continue;
    bool pickup = false;
    for (GameScript* s : obj->scripts()) pickup = pickup || dynamic_cast<TapPickup*>(s);
    if (pickup) continue;
    Vec3 lo, hi;
    c->WorldBounds(lo, hi);
    // Clamping the player into the box gives the box's nearest point, so a large thing counts by
    // its side and not its middle. With a box from x = 2 to 6 and the player level with it at x =
    // 0, the distance is 2, yet the place returned is the centre, x = 4. A player inside the box
    // is at distance 0.
    const Vec3 nearest = glm::clamp(player, lo, hi);
    const float d = glm::length(nearest - player);
    if (d < bestDistance) {
      bestDistance = d;
      best = (lo + hi) * 0.5f;
    }
  }
  return best;
}

}  // namespace

const char* MarkKindName(MarkKind k) {
  switch (k) {
    case MarkKind::Start:
      return "start";
    case MarkKind::End:
      return "end";
    case MarkKind::Taken:
      return "took";
    case MarkKind::Used:
      return "used";
    case MarkKind::PutDown:
      return "put down";
    case MarkKind::Opened:
      return "opened";
    case MarkKind::Seen:
      return "seen by";
    case MarkKind::Caught:
      return "caught by";
  }
  return "";
}

void RouteTrail::Mark(SceneRoute& r, MarkKind kind, const Vec3& at, const std::string& what) {
  // Stamped with now_, so a mark made before ObserveFrame sets the clock carries the time of the
  // frame before. The source starts out unset; ObserveSight fills it in afterwards.
  r.marks.push_back({kind, at, what, now_, false, Vec3{0}});
}

SceneRoute& RouteTrail::Enter(Engine& engine, const std::string& scene) {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].scene == scene) {
      // A scene visited again goes on with its old route and keeps the plan captured on the first
      // visit.
      current_ = static_cast<int>(i);
      return scenes_[i];
    }
  SceneRoute r;
  r.scene = scene;
  r.geometry = CaptureMapGeometry(engine);
  // This may move the routes in memory, so a SceneRoute reference taken before Enter must not be
  // used after it.
  scenes_.push_back(std::move(r));
  current_ = static_cast<int>(scenes_.size()) - 1;
  return scenes_.back();
}

void RouteTrail::WatchScene(Engine& engine) {
  watches_.clear();
  for (SceneObject* obj : engine.AllObjects()) {
    if (!obj || obj->destroyed()) continue;
    for (GameScript* s : obj->scripts()) {
      Watch w;
      // The door test comes first, and the first matching script ends the search, so an object
      // gets at most one watch.
      if (auto* door = dynamic_cast<DoorBase*>(s)) {
        w.door = true;
        w.open = door->Open;
        if (auto* locked = dynamic_cast<Door*>(s)) w.locked = locked->Lock;
      } else if (auto* fixture = dynamic_cast<ToolFixture*>(s)) {
        // A fixture without a tool is kept with an empty name, which later makes it "opened" and
        // not "used".
        w.tool = fixture->gate().tool ? fixture->gate().tool : "";
      } else {
        continue;
      }
      w.script = s->typeName();
      w.object = obj->ref();
      w.active = obj->activeInHierarchy();
      w.position = obj->position();
      w.rotation = obj->rotation();
      watches_.push_back(std::move(w));
      break;
    }
  }
}

bool RouteTrail::ObserveWatches(SceneRoute& r, const std::string& heldBefore) {
  bool used = false;
  for (Watch& w : watches_) {
    if (w.done) continue;
    SceneObject* obj = w.object.get();
    // The place comes from the snapshot, since the object may have moved or be gone by now.
    const Vec3 at = w.position;
    if (w.door) {
      auto* door = obj ? dynamic_cast<DoorBase*>(obj->FindScript(w.script)) : nullptr;
      if (!door) continue;
      auto* locked = dynamic_cast<Door*>(door);
      if (w.locked && locked && !locked->Lock) {
        // Only the lock's flag is cleared, not the whole watch: the door can still report its
        // opening, in this frame or a later one.
        w.locked = false;
        // With nothing in the hand the mark falls back on the lock's own key name.
        Mark(r, MarkKind::Used, at, heldBefore.empty() ? locked->LockNameKey : heldBefore);
        used = true;
      }
      if (!w.open && door->Open) {
        Mark(r, MarkKind::Opened, at, obj->name());
        w.done = true;
      }
      continue;
    }
    // A fixture gives way: it is gone, switched off, moved or turned.
    const bool gone = !obj || obj->destroyed() || !obj->activeInHierarchy();
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // below 0.999 means a turn of more than about 5 degrees. The absolute value is needed because
    // q and -q are the same rotation.
    const bool moved = !gone && (glm::length(obj->position() - w.position) > 0.05f ||
                                 std::abs(glm::dot(obj->rotation(), w.rotation)) < 0.999f);
    if (!gone && !moved) continue;
    w.done = true;
    if (!w.tool.empty()) {
      Mark(r, MarkKind::Used, at, w.tool);
      used = true;
    } else {
      // The reference may give no object any more, and then there is no name to read.
      Mark(r, MarkKind::Opened, at, obj ? obj->name() : "fixture");
    }
  }
  return used;
}

void RouteTrail::ObserveHand(Engine& engine, SceneRoute& r, const Vec3& player,
                             bool usedThisFrame) {
  // Only a change of the held name matters. Going straight from one item to another runs both
  // halves below: the old item is closed, then the new one is taken.
  if (V::SelectObject == held_) return;
  if (!held_.empty()) {
    SceneObject* model = heldObject_.get();
    // A model active in the world again means the item was put down; a missing or inactive one
    // means it was used up.
    if (model && model->activeInHierarchy()) {
      Mark(r, MarkKind::PutDown, model->position(), held_);
    } else if (!usedThisFrame) {
      Mark(r, MarkKind::Used, UsedAt(engine, player, kUseReach), held_);
    }
  }
  held_ = V::SelectObject;
  heldObject_ = ObjectRef();
  if (held_.empty()) return;
  SceneObject* model = PickupOf(engine, held_, player);
  Mark(r, MarkKind::Taken, model ? model->position() : player, held_);
  // Remembered now, because once the name has left the hand this reference is what tells a
  // put-down from a use.
  if (model) heldObject_ = model->ref();
}

void RouteTrail::ObserveSight(Engine& engine, SceneRoute& r, const Vec3& player) {
  const int flags[3] = {V::PaSee, V::MaSee, V::DogSee};
  for (int i = 0; i < 3; ++i) {
    // A sighting begins when a flag goes from zero to non-zero; while it stays set nothing more is
    // marked.
    const bool began = sees_[i] == 0 && flags[i] != 0;
    sees_[i] = flags[i];
    if (!began) continue;
    std::string who = "a pursuer";
    Vec3 from = player;
    const bool found = NearestPursuer(engine, player, who, from);
    bool repeat = false;
    // Searched from the newest mark back, and only the latest sighting by the same pursuer is
    // compared. After one at 10 s, another at 12 s and 1 m away is dropped, while one at 14 s is
    // marked. A dropped sighting does not move the time forward.
    for (auto it = r.marks.rbegin(); it != r.marks.rend(); ++it)
      if (it->kind == MarkKind::Seen && it->what == who) {
        repeat = now_ - it->time < kSightMergeSeconds &&
                 glm::length(it->position - player) < kSightMergeMetres;
        break;
      }
    if (repeat) continue;
    Mark(r, MarkKind::Seen, player, who);
    r.marks.back().hasSource = found;
    r.marks.back().source = from;
  }
}

void RouteTrail::Observe(Engine& engine) {
  ObserveScene(engine);
  ObserveFrame(engine);
}

void RouteTrail::ObserveScene(Engine& engine) {
  const std::string& scene = engine.activeSceneName();
  SceneObject* player = engine.Find("FPSController");
  const uint64_t playerId = player ? player->id() : 0;
  if (scene != scene_ || current_ < 0) {
    // A frame that ended the scene with an item in the hand, read only now (a window run reads
    // each frame as the next begins): the item ended it, where the player last stood.
    if (current_ >= 0 && haveLast_ && !held_.empty() &&
        engine.lastSceneRequest() != sceneRequest_ && engine.lastSceneRequest() == scene)
      Mark(scenes_[current_], MarkKind::Used, last_, held_);
    // Both marks belong to the scene being left, so they must be made before Enter changes
    // current_.
    if (current_ >= 0 && haveLast_)
      Mark(scenes_[current_], MarkKind::End, last_, "left for " + scene);
    Enter(engine, scene);
    scene_ = scene;
    WatchScene(engine);
    haveLast_ = false;
    newLeg_ = true;
    // An item carried in from the scene before is adopted silently, so it gets no second "taken"
    // mark here.
    held_ = V::SelectObject;
    heldObject_ = ObjectRef();
    deaths_ = V::Death;
    playerId_ = playerId;
    sceneRequest_ = engine.lastSceneRequest();
  } else if (playerId != playerId_) {  // the scene started over: new objects, the same plan
    WatchScene(engine);
    haveLast_ = false;
    newLeg_ = true;
    playerId_ = playerId;
  }
}

void RouteTrail::ObserveFrame(Engine& engine) {
  ObserveScene(engine);
  now_ = engine.time().time;
  SceneObject* player = engine.Find("FPSController");
  SceneRoute& r = scenes_[current_];
  if (!player) return;
  // The flag is used up only once a player exists, so frames without one do not lose the start of
  // the leg.
  bool newLeg = newLeg_;
  newLeg_ = false;
  const Vec3 pos = player->position();
  if (V::Death > deaths_) {
    std::string who = "a pursuer";
    Vec3 where = pos;
    // The catch is placed where the player stood in the frame before, if that is known.
    const Vec3 at = haveLast_ ? last_ : pos;
    NearestPursuer(engine, at, who, where);
    Mark(r, MarkKind::Caught, at, who);
  }
  // Assigned even when the count has fallen, so that the next death after a reset is still seen as
  // a rise.
  deaths_ = V::Death;

  const std::string heldBefore = held_;
  // If the hand was empty before, the name held now is passed instead, which covers an item taken
  // and used within one frame.
  bool used = ObserveWatches(r, heldBefore.empty() ? V::SelectObject : heldBefore);
  ObserveHand(engine, r, pos, used);
  // The frame asked for another scene with an item still in the hand: the item ended the scene
  // (the key that starts the car).
  if (engine.lastSceneRequest() != sceneRequest_) {
    sceneRequest_ = engine.lastSceneRequest();
    if (!held_.empty() && !sceneRequest_.empty() && sceneRequest_ != scene_ && !used)
      Mark(r, MarkKind::Used, UsedAt(engine, pos, kUseReach), held_);
  }
  ObserveSight(engine, r, pos);

  if (now_ >= nextPursuerSample_) {
    // Counted from this frame and not from a fixed grid: a sample at 0.52 s makes the next one due
    // at 1.02 s.
    nextPursuerSample_ = now_ + kPursuerSampleSeconds;
    for (SceneObject* bot : engine.FindAllWithTag(DoorBase::kPursuerTag))
      r.pursuers.push_back({bot->position(), now_});
  }
  if (r.points.empty()) Mark(r, MarkKind::Start, pos, "of the route");
  if (haveLast_ && glm::length(pos - last_) > kTeleportStep) newLeg = true;
  // Measured from the last kept point, not the last frame, so slow steps add up: at 0.02 m a frame
  // in a straight line, the third frame reaches 0.06 m and is kept.
  if (r.points.empty() || newLeg || glm::length(pos - r.points.back().position) >= kPointSpacing) {
    // The gap before a new leg is left out, so teleports and restarts do not count as walking.
    if (!newLeg && !r.points.empty()) r.walked += glm::length(pos - r.points.back().position);
    r.points.push_back({pos, now_, newLeg});
  }
  last_ = pos;
  haveLast_ = true;
}

void RouteTrail::Finish() {
  if (current_ < 0) return;
  SceneRoute& r = scenes_[current_];
  // Without a frame observed in the current scene there is no last position, and so no end mark.
  if (haveLast_) Mark(r, MarkKind::End, last_, "the run ends");
}

}  // namespace hh::routemap
