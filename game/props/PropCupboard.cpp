#include "PropCupboard.h"
#include "audio/SoundSystem.h"

namespace {
const PropLook kLook{1.0f, "models/cupboard.iqm", "mats/wooddarkb.png"};
// Past the end of the clip: a one-shot holds its last frame.
constexpr float kClipEnd = 1000.0f;
}  // namespace

void PropCupboard::start() {
    startWith(kLook);
    model.playFrom(model.findAnimation("shut"), kClipEnd);
}

void PropCupboard::setOpen(bool on) {
    if (on == open) return;
    open = on;
    SoundSystem::get().playSoundAt(open ? "sfx/cupboard.wav" : "sfx/cupboardshut.wav", position, 1.0f);
    model.play(model.findAnimation(open ? "open" : "shut"), 0.2f);
}

void PropCupboard::update(float dt) {
    MapEntity::update(dt);
    model.advance(dt);
}
