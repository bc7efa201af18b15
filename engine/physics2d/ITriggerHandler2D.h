#pragma once

namespace engine {

class Collider2D;

// Implemented next to Component by what reacts to trigger contacts. Every such component on the
// object of either collider hears of the contact, with the other collider (as with physics
// messages, a disabled component hears too). `other` is valid during the call; keep a Ref to
// hold on to it.
class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
