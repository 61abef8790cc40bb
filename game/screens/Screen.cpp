/*
 * Gives the screens their shared base: an own camera, two texts on the interface layer, and two
 * times taken from the program's clock. One time runs from the start of the screen, the other
 * restarts with each phase, and derived screens build their timing on both.
 */
#include "Screen.h"
#include "core/FrameClock.h"
#include "core/GraphicsContext.h"
#include "core/Log.h"

Screen::Screen() {
    mainText.layer = kInterfaceLayer;
    secondText.layer = kInterfaceLayer;
}

Screen::~Screen() {
    // The camera is a member and dies with the screen, so a pointer left active would dangle. The
    // test spares a camera that another screen has made active meanwhile.
    if (Camera::active() == &camera) Camera::setActive(nullptr);
}

void Screen::start() {
    camera.clearColour = vec3(0.0f);
    Camera::setActive(&camera);
    startTick = phaseTick = FrameClock::programTicks();
}

void Screen::render(Game& game) {
    if (GraphicsContext* graphics = GraphicsContext::instance()) {
        graphics->setDepthMode(GraphicsContext::kDepthFlat);
        graphics->setDrawTarget(0);
    }
    Scene::render(game);
}

void Screen::finish() {
    if (doneAction)
        doneAction();
    else
        logMessage("Screen::SetScreen: No done action set.\n");
}

uint32_t Screen::phaseMs() const { return FrameClock::programTicks() - phaseTick; }

void Screen::setPhase(int32_t next) {
    phase = next;
    // Restarting the tick here makes phaseMs() count from zero in the new phase.
    phaseTick = FrameClock::programTicks();
}

// Subtracting as integers before the conversion keeps millisecond differences exact when the tick
// count is large.
float Screen::seconds() const { return float(FrameClock::programTicks() - startTick) * 0.001f; }
