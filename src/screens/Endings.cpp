/*
 * The fly-over, the car ending's camera and the chapter-two panels are small state machines:
 * OnFrame takes the frame time off their countdowns, and State numbers make one-time steps happen
 * once. OnFirstFrame, where a script has one, looks up objects by name and sets starting values.
 * Scripts reach the rest of the game through shared VariblesGlobal flags such as PauseGame, which
 * one method raises and a later frame clears. The main menu buttons put up the loading panel
 * before they ask for a scene.
 */
#include "screens/Endings.h"

#include <algorithm>

#include "core/InfoBox.h"
#include "core/VariblesGlobal.h"
#include "core/VariblesGlobalText.h"
#include "platform/AddressOpener.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/ScriptRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "screens/AdRequests.h"
#include "screens/ScreenParts.h"

namespace hh {

// --- intro walk

void PromoStart::OnFirstFrame() {
  navMeshAgent = self().Get<NavAgent>();
  if (SceneObject* target = Find("benchCushion782q1")) toPos = target->position();
  if (navMeshAgent) navMeshAgent->SetDestination(toPos);
  VariblesGlobal::tCanvasBlood = 1;
  if (SceneObject* black = AddToCanvas(engine(), "UI/CanvasBlack", "CanvasBlack"))
    mCanvasBlack = black->ref();
}

// Arrival is judged by the distance between the two positions, not by asking the agent, so
// stopping a little short of the cushion still counts. The cleanup runs once because the script's
// own object goes with it.
void PromoStart::OnFrame() {
  if (Distance(toPos, self().position()) > kArrive) return;
  VariblesGlobal::tCanvasBlood = 0;
  if (SceneObject* black = mCanvasBlack.get()) Destroy(black);
  Destroy(&self());
}

// --- chapter-two fly-over

void PromoGame2::OnFirstFrame() {
  Vec3 p = self().position();
  p.y += 3.0f;
  self().SetPosition(p);
  SceneObject* focus = Find("PromoSphere");
  if (focus) PromoSphere = focus->ref();
  Xpos = p.x;
  Ypos = p.y;
  Zpos = p.z;
  if (focus) YYpos = focus->position().y;
  Yrot = 90.0f;
  self().SetEulerAngles({0, Yrot, 0});
  VariblesGlobal::PauseGame = true;
}

void PromoGame2::OnFrame() {
  const float dt = deltaTime();
  SceneObject* focus = PromoSphere.get();
  if (State1 == 0) {
    TimeLeft1 -= dt;
    if (TimeLeft1 <= 0) {
      TimeLeft2 = 6.0f;
      State1 = 1;
      // State2 is tested further down in this same call, so the drift begins in the frame that
      // ends the sinking.
      State2 = 1;
    } else if (self().position().y > 1.8f) {
      // With the default 4 s this lowers the camera by at most 3.6, and it stops sooner once the
      // height is down to 1.8.
      Ypos -= 0.9f * dt;
    }
  }
  if (State2 == 1) {
    TimeLeft2 -= dt;
    if (TimeLeft2 > 0) {
      // From the default 5, SpeedX loses 0.9 a second and gets down to about 1 after some 4.4 s.
      // For the rest of the 6 s the camera keeps that sideways pace and Zpos stands still.
      if (SpeedX > 1.0f) {
        SpeedX -= 0.9f * dt;
        Zpos += 0.9f * dt;
      }
      Ypos += 0.2f * dt;
    } else {
      TimerLeft3 = 7.0f;
      State2 = 0;
      State3 = 1;
    }
  }
  if (State3 == 1) {
    TimerLeft3 -= dt;
    if (TimerLeft3 > 0) {
      YYpos += 1.5f * dt;
      if (!focus) return;
      Vec3 f = focus->position();
      f.y = YYpos;
      focus->SetPosition(f);
    } else {
      AddToCanvas(engine(), "UI/Chapter2", "Chapter2");
      if (SceneObject* block = Find("PanelBlock")) Destroy(block);
      Destroy(&self());
    }
    // Destroy does not leave the method, so this also runs on the final frame. With a focus
    // present it starts about a second before the title card: the sound fades and PauseGame is
    // already cleared.
    if (TimerLeft3 < 1.0f) {
      if (auto* audio = self().Get<AudioSource>()) audio->volume -= dt;
      VariblesGlobal::PauseGame = false;
    }
  }
  Xpos += SpeedX * dt;
  if (!focus) return;
  self().LookAt(focus->position());
  self().SetPosition({Xpos, Ypos, Zpos});
}

// --- ending cameras

void CameraFinish::OnFrame() {
  const float dt = deltaTime();
  Time1 -= dt;
  Time2 -= dt;
  if (Time2 < 0 && State2 == 0) {
    State2 = 1;
    // The quaternion's w comes first, so this is the identity: no rotation.
    Instantiate("Sound/SoundBoxCrash", self().position(), Quat(1, 0, 0, 0));
  }
  if (Time2 < -0.5f && State3 == 0) {
    State3 = 1;
    Instantiate("Sound/SoundBoxCrash2", self().position(), Quat(1, 0, 0, 0));
  }
  // Only the turn waits for Time1; the crash sounds above run on their own countdown.
  if (Time1 > 0) return;
  const Quat target = EulerToQuat({0, Angle, 0});
  self().SetRotation(glm::slerp(self().rotation(), target, std::clamp(dt * Speed, 0.0f, 1.0f)));
  const float y = self().rotation().y;
  // This y is a quaternion component, not degrees: for a pure yaw it is the sine of half the
  // angle. Below 0.5 means a yaw under 60 degrees, which ends the first turn and sends the camera
  // back toward 95.
  if (y < 0.5f && State == 0) {
    State = 1;
    Angle = 95.0f;
    Speed = 0.9f;
  }
  // 0.735 is a yaw of about 94.6 degrees, just short of the 95 being approached (about 0.737). A
  // first target of 90 would give only 0.707 and never get here.
  if (y > 0.735f && State == 1) {
    State = 2;
    Angle = 90.0f;
    Speed = 0.9f;
  }
}

void CameraFilm::OnFirstFrame() {
  StartPos = self().position().y;
  if (SceneObject* focus = Find("PromoSphere")) PromoSphere = focus->ref();
}

void CameraFilm::OnFrame() {
  const float dt = deltaTime();
  StartPos += 0.1f * dt;
  Vec3 p = self().position();
  // Only the height is replaced, so x and z stay as the scene or another script left them.
  p.y = StartPos;
  self().SetPosition(p);
  Timer1 -= dt;
  SceneObject* focus = PromoSphere.get();
  if (!focus) return;
  if (Timer1 < 0) focus->SetPosition(focus->position() + Vec3{0.1f * dt, 0.1f * dt, 0});
  self().LookAt(focus->position());
}

// --- ending panels

void FinishUi::ButtonMainMenu() {
  ShowLoadingPanel(engine());
  engine().LoadScene("main");
}

void FinishUi::RateGame() {
  OpenAddress(engine(), engine().settings().GetString(web_settings::kStorePage));
}

void Game2FinishPromo::OnFirstFrame() {
  using T = VariblesGlobalText;
  // The chain stops at the first label that cannot be set; later labels are then not written and
  // the panels are not hidden.
  if (!SetLabel(*this, "TextRate", T::Text30) || !SetLabel(*this, "TextMain", T::Text31) ||
      !SetLabel(*this, "FinishText", T::Text29))
    return;
  State = 0;
  Show(Panel1.get(), false);
  Show(Panel2.get(), false);
}

void Game2FinishPromo::OnFrame() {
  const float dt = deltaTime();
  Timer1 -= dt;
  if (Timer1 < 0 && State == 0) {
    State = 1;
    Show(Panel1.get(), true);
  }
  // Each sound loses dt per frame, so a volume of 1 is silent after one second, and max keeps it
  // from going negative.
  if (State == 1)
    for (const char* name : {"Finish1", "Finish2"})
      if (SceneObject* o = Find(name))
        if (auto* audio = o->Get<AudioSource>()) audio->volume = std::max(0.0f, audio->volume - dt);
  // Both timers count from the scene's start: Panel2 follows 10 s after Panel1.
  Timer2 -= dt;
  // Requiring State 1 keeps the panels in order: if Timer2 were set to 5 and Timer1 to 18, both
  // would appear at 18 s.
  if (Timer2 < 0 && State == 1) {
    State = 2;
    Show(Panel2.get(), true);
  }
}

void Game2FinishPromo::ButtonMainMenu() {
  ShowLoadingPanel(engine());
  engine().LoadScene("1");
}

void Game2FinishPromo::RateGame() {
  OpenAddress(engine(), OwnStorePage(engine()));
}

// --- death counter and signs

void failure::OnFirstFrame() {
  engine().time().timeScale = 1.0f;
  a = 0;
}

void failure::OnFrame() {
  const std::string count = LabelText(*this, "IcoSkullText");
  if (count == "2") {
    Show(failpanel.get(), true);
    // Writing "0" back keeps the next frame from taking this branch again.
    SetLabel(*this, "IcoSkullText", "0");
    RequestInterstitial(engine());
  } else if (count == "1") {
    // The first frame at "1" takes a from 0 to 1 and then to 2; later frames only raise it
    // further, so the request is made once.
    a += 1;
    if (a == 1) {
      a = 2;
      RequestInterstitial(engine());
    }
  }
}

// The result points at the table's own string, not a copy, so callers must not free it.
const std::string* SignText(int number) {
  using T = VariblesGlobalText;
  switch (number) {
    case 1:
      return &T::NO_translate1;
    case 2:
      return &T::NO_translate2;
    case 3:
      return &T::Text19;
    case 4:
      return &T::Text36;
    case 5:
      return &T::Text47;
    case 6:
      return &T::Text48;
    case 7:
      return &T::Text52;
    default:
      return nullptr;
  }
}

void Pictures::OnFirstFrame() {
  const std::string* text = SignText(Number);
  // A number without a slot, such as the default 0, leaves the sign's existing text alone.
  if (!text) return;
  if (auto* t = self().Get<Text3D>()) t->text = *text;
}

HH_SCRIPT(PromoStart) {
  r.Finds({"benchCushion782q1", "Canvas"});
  r.Templates({"UI/CanvasBlack"});
}
// Only the starting speed and the first phase's length are registered as fields; the later 6 s and
// 7 s are set in OnFrame.
HH_SCRIPT(PromoGame2) {
  r.Field("SpeedX", &PromoGame2::SpeedX);
  r.Field("TimeLeft1", &PromoGame2::TimeLeft1);
  r.Finds({"PromoSphere", "Canvas"});
  r.Templates({"UI/Chapter2"});
}
HH_SCRIPT(CameraFinish) {
  r.Field("Angle", &CameraFinish::Angle);
  r.Field("Speed", &CameraFinish::Speed);
  r.Field("Time1", &CameraFinish::Time1);
  r.Field("Time2", &CameraFinish::Time2);
  r.Templates({"Sound/SoundBoxCrash", "Sound/SoundBoxCrash2"});
}
HH_SCRIPT(CameraFilm) {
  r.Field("Timer1", &CameraFilm::Timer1);
  r.Finds({"PromoSphere"});
}
HH_SCRIPT(FinishUi) {
  r.Templates({"UI/PanelLoad"});
  r.Op("ButtonMainMenu", &FinishUi::ButtonMainMenu);
  r.Op("RateGame", &FinishUi::RateGame);
}
HH_SCRIPT(Game2FinishPromo) {
  r.Field("Panel1", &Game2FinishPromo::Panel1);
  r.Field("Panel2", &Game2FinishPromo::Panel2);
  r.Field("Timer1", &Game2FinishPromo::Timer1);
  r.Field("Timer2", &Game2FinishPromo::Timer2);
  r.Finds({"TextRate", "TextMain", "FinishText"});
  r.Templates({"UI/PanelLoad"});
  r.Op("ButtonMainMenu", &Game2FinishPromo::ButtonMainMenu);
  r.Op("RateGame", &Game2FinishPromo::RateGame);
}
HH_SCRIPT(failure) {
  r.Field("failpanel", &failure::failpanel);
  r.Finds({"IcoSkullText"});
}
HH_SCRIPT(Pictures) {
  r.Field("Number", &Pictures::Number);
}

}  // namespace hh
