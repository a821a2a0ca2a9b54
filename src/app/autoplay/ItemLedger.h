// ItemLedger: the watch over the items of an autoplay run. Every item of the scene must be in
// one of three places at the end of every frame: in the world (its model shown), in the hand
// (the held name, or the name the hand is putting back this frame), or used up for good (a wheel
// on the car, the petrol poured, the board over its gap). And at most one item shows in the hand.
// An item not yet out (hidden until a fixture frees it) is no fault. A frame that breaks either
// rule is written down with what went wrong.
#pragma once

#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace hh {

class Engine;

class ItemLedger {
 public:
  // Takes the items whose world models the loaded scene holds.
  void Start(Engine& engine);
  // Checks the world after a frame; a change of scene starts the ledger over.
  void Check(Engine& engine);
  const std::vector<std::string>& faults() const { return faults_; }
  size_t itemCount() const { return items_.size(); }

 private:
  struct Item {
    const char* select;
    ObjectRef model;
    bool out = false;  // seen in the world or the hand once (the sawn board is hidden at first)
  };
  std::vector<Item> items_;
  std::vector<std::string> faults_;
  std::string scene_;
};

}  // namespace hh
