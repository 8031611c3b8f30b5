#pragma once
// Renders the scene's canvases off-screen on request, so a headless run can
// write a frame as a PNG (cardgame --headless --screenshot FILE).

namespace platform {

class Renderer;

// Draws the scene and every root canvas's draw list of this frame, bottom
// first, at the screen size into renderer (call after the scene's frame).
void DrawCanvasFrame(Renderer& renderer);

// Installs App's screenshot writer: it renders every root canvas at the
// screen size into an off-screen target and saves it. The GL context is made
// on first use; without one the writer logs and answers false.
void InstallOffscreenScreenshots();

}  // namespace platform
