/*
 * Joins the pursuers' three seen flags into one signal each frame, by which StepCueFade raises or
 * lowers the music.
 */
#include "adversaries/ChaseMusic.h"

#include "adversaries/CueFade.h"
#include "core/VariblesGlobal.h"
#include "platform/ScriptRegistry.h"

namespace hh {

bool ChaseMusic::AnyPursuerSees() {
  return VariblesGlobal::PaSee == 1 || VariblesGlobal::MaSee == 1 || VariblesGlobal::DogSee == 1;
}

void ChaseMusic::OnFirstFrame() {
  if (!Music) Music = self().Get<AudioSource>();
}

void ChaseMusic::OnFrame() {
  // With the defaults, a 0.1 s frame adds about 0.18 of volume, or takes off 0.022.
  if (Music)
    StepCueFade(*Music, AnyPursuerSees(), Volume, FadeInSeconds, FadeOutSeconds, deltaTime());
}

HH_SCRIPT(ChaseMusic) {
  r.Field("Volume", &ChaseMusic::Volume);
  r.Field("FadeInSeconds", &ChaseMusic::FadeInSeconds);
  r.Field("FadeOutSeconds", &ChaseMusic::FadeOutSeconds);
}

}  // namespace hh
