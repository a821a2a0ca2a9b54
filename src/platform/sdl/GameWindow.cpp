/*
 * Opens an SDL window with an OpenGL 3.3 core context and draws an engine's frames into it: the
 * world first, then canvases, crosshair, labels and the ad panel through ImGui. Creation runs in
 * stages and records the ones reached in members, which the destructor reads to undo a window that
 * was only partly built. Rendering settles the font atlas before the ImGui frame starts and leaves
 * the result in the back buffer. Presenting is a separate step that swaps the buffers and then
 * limits how far the GPU may lag behind.
 */
#include "platform/sdl/GameWindow.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/sdl/AdPanel.h"
#include "platform/sdl/ClientInput.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/UIOverlay.h"

namespace hh::gl {

// Any failure returns null, and destroying `w` tears down the stages already reached. `noDisplay`
// becomes true only when SDL video, the window or the context fails; font, ImGui and renderer
// failures leave it false.
std::unique_ptr<GameWindow> GameWindow::Create(const WindowOptions& o, std::string* error,
                                               bool* noDisplay) {
  if (noDisplay) *noDisplay = false;
  // The SDL error is read here, before the destructor of `w` makes SDL calls that could replace
  // it.
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    if (noDisplay) *noDisplay = true;
    return nullptr;
  };
  std::unique_ptr<GameWindow> w(new GameWindow());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
  w->videoInit_ = true;
  // SDL uses these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(o.width, 1), std::max(o.height, 1), flags);
  if (!w->window_) return fail("cannot open a window");

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  w->imguiContext_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no settings file next to the game
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  // The font atlas is baked on a worker while the driver makes the GL context: the bake uses
  // the ImGui context but no OpenGL, and nothing here touches ImGui until the join below. Not
  // earlier: beside SDL loading the video libraries it only slows that loading down (on two
  // cores the start was no faster). Declared after `w`, so a failed start joins it first.
  std::string fontError, fontWarning;
  bool fontsBaked = false;
  // The worker writes the fonts and these three locals, so none of them may be read before the
  // join. The backend is not started yet, so this bake skips the texture upload, which needs
  // OpenGL.
  std::jthread bake([&fonts = w->fonts_, &glyphs = o.glyphs, &fontsBaked, &fontError,
                     &fontWarning] { fontsBaked = fonts.Init(glyphs, &fontError, &fontWarning); });

  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) return fail("cannot create an OpenGL 3.3 core context");
  SDL_GL_MakeCurrent(w->window_, w->context_);
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  if (const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
    const std::string renderer = r;
    for (const char* sw : {"llvmpipe", "softpipe", "swrast", "Software"})
      if (renderer.find(sw) != std::string::npos) w->softwareGl_ = true;
  }

  bake.join();
  if (!fontsBaked) {
    if (error) *error = fontError;
    return nullptr;
  }
  if (!fontWarning.empty()) std::fprintf(stderr, "hollowhouse: %s\n", fontWarning.c_str());

  w->imguiSdl_ = ImGui_ImplSDL2_InitForOpenGL(w->window_, w->context_);
  w->imguiGl_ = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!w->imguiSdl_ || !w->imguiGl_) {
    if (error) *error = "cannot start the ImGui overlay";
    return nullptr;
  }
  // Needs the finished bake and the OpenGL backend; from here on a rebake uploads its own texture.
  w->fonts_.StartBackend();  // the font atlas, also used by world text

  if (!w->renderer_.Init(error) || !w->target_.Init(error)) return nullptr;
  w->rendererReady_ = true;
  return w;
}

// Teardown runs against the order of creation. The context is made current and pending frames are
// waited for first, because the deletions that follow are OpenGL calls. The font texture goes
// while both ImGui and the context still exist.
GameWindow::~GameWindow() {
  Detach();
  if (context_) SDL_GL_MakeCurrent(window_, context_);
  if (context_) WaitForFramesInFlight(0);
  if (rendererReady_) {
    renderer_.Shutdown();
    target_.Shutdown();
  }
  if (imguiContext_ && context_) fonts_.ReleaseTexture();
  if (imguiGl_) ImGui_ImplOpenGL3_Shutdown();
  if (imguiSdl_) ImGui_ImplSDL2_Shutdown();
  if (imguiContext_) ImGui::DestroyContext();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The engine is kept by address and not owned: it has to be detached before it is destroyed, since
// a resize event would still reach it.
void GameWindow::Attach(Engine& engine) {
  Detach();
  attached_ = &engine;
  UpdateScreenSize(engine);
}

void GameWindow::Detach() {
  attached_ = nullptr;
}

void GameWindow::PixelSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
  width = std::max(width, 1);
  height = std::max(height, 1);
}

// Size in window points, which is smaller than the pixel size on a high-DPI display. The floor of
// 1 keeps Render from dividing by zero.
void GameWindow::WindowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
  width = std::max(width, 1);
  height = std::max(height, 1);
}

void GameWindow::UpdateScreenSize(Engine& engine) {
  int pw, ph, ww, wh;
  PixelSize(pw, ph);
  WindowSize(ww, wh);
  engine.device().screenWidth = pw;
  engine.device().screenHeight = ph;
  if (input_) input_->SetScreen(ww, wh, pw, ph);
}

void GameWindow::HandleEvent(const SDL_Event& e) {
  ImGui_ImplSDL2_ProcessEvent(&e);
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && attached_)
    UpdateScreenSize(*attached_);
}

// Runs every frame; characters already requested are skipped, so only a new one makes the atlas
// due for a rebake.
void GameWindow::NoteSceneText(Engine& engine) {
  for (SceneObject* obj : engine.AllObjects()) {
    if (obj->destroyed()) continue;
    if (auto* e = obj->Get<UIElement>(); e && !e->text.empty()) fonts_.Note(e->text);
    if (auto* t = obj->Get<Text3D>(); t && !t->text.empty()) fonts_.Note(t->text);
  }
}

// The current language counts as baked already, so the glyphs given to Create must cover it; only
// a later change triggers a rebake.
void GameWindow::FollowLanguage(std::function<std::string()> current,
                                std::function<std::vector<char32_t>(const std::string&)> glyphs) {
  currentLanguage_ = std::move(current);
  languageGlyphs_ = std::move(glyphs);
  bakedLanguage_ = currentLanguage_ ? currentLanguage_() : "";
}

void GameWindow::DrawCrosshair(const Engine& engine) {
  // Menus have no world camera to aim with.
  if (!input_ || !input_->mouseInUse() || !engine.ActiveCamera()) return;
  ImVec2 size = ImGui::GetIO().DisplaySize;
  ImVec2 c(size.x * 0.5f, size.y * 0.5f);
  // 1.2% of the height, at least 4 points: 1000 gives 12, while 300 would give 3.6 and is raised
  // to 4.
  float r = std::max(4.0f, size.y * 0.012f);
  ImDrawList* list = ImGui::GetForegroundDrawList();
  const ImU32 shadow = IM_COL32(0, 0, 0, 160), ink = IM_COL32(255, 255, 255, 200);
  // The thicker dark cross goes first and shows as an outline round the light one, which keeps it
  // visible on bright scenes.
  for (int pass = 0; pass < 2; ++pass) {
    ImU32 col = pass == 0 ? shadow : ink;
    float t = pass == 0 ? 3.0f : 1.5f;
    list->AddLine(ImVec2(c.x - r, c.y), ImVec2(c.x + r, c.y), col, t);
    list->AddLine(ImVec2(c.x, c.y - r), ImVec2(c.x, c.y + r), col, t);
  }
}

void GameWindow::Render(Engine& engine) {
  auto start = std::chrono::steady_clock::now();
  SDL_GL_MakeCurrent(window_, context_);
  UpdateScreenSize(engine);
  int pw, ph, ww, wh;
  PixelSize(pw, ph);
  WindowSize(ww, wh);

  // A new language, and new characters in the scene's text, are baked before anything draws.
  if (currentLanguage_ && languageGlyphs_) {
    std::string language = currentLanguage_();
    if (language != bakedLanguage_) {
      bakedLanguage_ = language;
      // This drops all earlier requests, so it has to come before NoteSceneText, which adds the
      // scene's characters back.
      fonts_.SetLanguageGlyphs(languageGlyphs_(language));
    }
  }
  NoteSceneText(engine);
  // A rebake replaces the font objects and the texture, so it must happen before either is handed
  // out below and before the ImGui frame begins.
  if (fonts_.NeedsRebuild()) fonts_.Rebuild();

  if (worldScale < 0.999f)
    DrawWorldScaled(engine, pw, ph);
  else
    renderer_.Draw(engine, pw, ph, fonts_.large(), fonts_.atlasTexture());

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // Placed after the SDL backend has written its own mouse state and before ImGui::NewFrame reads
  // it. If a finger went down and up between two frames, `down` is false but the latch still gives
  // one pressed frame, and the next frame sees the release.
  if (input_ && input_->overlayPointer().active) {
    // Fingers drive the overlay as the mouse would; a tap shorter than a frame still clicks.
    OverlayPointer& p = input_->overlayPointer();
    io.MousePos = ImVec2(p.position.x, p.position.y);
    io.MouseDown[0] = p.down || p.pressedLatch;
    p.pressedLatch = false;
  }
  ImGui::NewFrame();
  const float pixelsPerPoint = static_cast<float>(pw) / static_cast<float>(ww);
  DrawCanvases(engine, *ImGui::GetBackgroundDrawList(), fonts_, static_cast<float>(pw),
               static_cast<float>(ph), pixelsPerPoint);
  DrawCrosshair(engine);
  engine.DrawOverlays();
  for (const auto& label : engine.overlayLabels()) {
    // Labels are measured in pixels, ImGui in points: at 2 pixels per point a size of 40 becomes
    // 20, which picks the small font.
    const float px = label.fontSize / pixelsPerPoint;
    const ImFont* font = fonts_.ForSize(px);
    if (!font || label.text.empty()) continue;
    fonts_.Note(label.text);  // baked for the next frame if new
    const Rect& r = label.rect;
    TextLayout layout = LayoutText(*font, label.text, px, r.w / pixelsPerPoint,
                                   r.h / pixelsPerPoint, TextAlign::Left);
    ImVec4 clip(r.x / pixelsPerPoint, r.y / pixelsPerPoint, (r.x + r.w) / pixelsPerPoint,
                (r.y + r.h) / pixelsPerPoint);
    const ImU32 col = ImGui::ColorConvertFloat4ToU32(
        ImVec4(label.color.r, label.color.g, label.color.b, label.color.a));
    for (const auto& line : layout.lines)
      ImGui::GetForegroundDrawList()->AddText(font, layout.size,
                                              ImVec2(clip.x + line.x, clip.y + line.y), col,
                                              line.text.c_str(), nullptr, 0, &clip);
  }
  DrawAdPanel(engine, *ImGui::GetForegroundDrawList(), fonts_, static_cast<float>(pw),
              static_cast<float>(ph), pixelsPerPoint);
  ImGui::Render();
  glViewport(0, 0, pw, ph);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Without this the time below covers issuing the commands, not the GPU's work on them.
  if (finishForTiming) glFinish();
  lastRenderMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A scale of 0.5 draws a 1920x1080 window's world at 960x540 and stretches it; 0.1 is raised to
// 0.25. The overlay is drawn later at full resolution.
void GameWindow::DrawWorldScaled(Engine& engine, int pw, int ph) {
  const float s = std::clamp(worldScale, 0.25f, 1.0f);
  const int w = std::max(1, static_cast<int>(pw * s)), h = std::max(1, static_cast<int>(ph * s));
  if (!target_.Begin(w, h)) {
    // Resetting the scale also makes later frames skip the offscreen attempt.
    worldScale = 1.0f;  // no offscreen target here: draw at full size
    renderer_.Draw(engine, pw, ph, fonts_.large(), fonts_.atlasTexture());
    return;
  }
  renderer_.Draw(engine, w, h, fonts_.large(), fonts_.atlasTexture());
  target_.Stretch(pw, ph);
}

// Call between Render and Present, as the back buffer's content is undefined after a swap. On
// failure `rgba` is untouched, though width and height are already set.
bool GameWindow::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  SDL_GL_MakeCurrent(window_, context_);
  PixelSize(width, height);
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> flipped(row * height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  if (glGetError() != GL_NO_ERROR) return false;
  rgba.resize(flipped.size());
  // OpenGL's rows start at the bottom.
  for (int y = 0; y < height; ++y)
    std::copy_n(&flipped[(height - 1 - y) * row], row, &rgba[y * row]);
  return true;
}

void GameWindow::Present() {
  SDL_GL_SwapWindow(window_);
  framesInFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  // The fence just added counts too: with a limit of 2, this frame may still be pending but the
  // one before it has to finish; with 1, this frame itself is waited for.
  WaitForFramesInFlight(static_cast<size_t>(maxFramesInFlight() - 1));
}

// Waits oldest first until `left` fences remain, and needs the context current. A fence that could
// not be created is dropped without waiting, and one that times out is deleted all the same, so
// the loop ends.
void GameWindow::WaitForFramesInFlight(size_t left) {
  constexpr GLuint64 kPatience = 1'000'000'000;  // nanoseconds: a lost context does not hang us
  while (framesInFlight_.size() > left) {
    GLsync oldest = framesInFlight_.front();
    framesInFlight_.erase(framesInFlight_.begin());
    if (!oldest) continue;
    // The flush bit sends the fence to the GPU; an unsent one might never signal.
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kPatience);
    glDeleteSync(oldest);
  }
}

}  // namespace hh::gl
