/*
 * Simulates and draws a burst of quads described by a Look. Directions, speeds and spins come from
 * start; resume puts the particles back at the centre and restores the drift, and update moves and
 * sorts them for render. Particle positions are relative to the effect, so the burst follows it.
 */
#include "FXParticles.h"
#include "audio/SoundSystem.h"
#include "core/GraphicsContext.h"
#include "render/Camera.h"
#include "render/Random.h"
#include "world/EntityAxes.h"
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kLowestDrawn = -1.0f;
constexpr float kFallRate = 50.0f;
constexpr const char* kShader = "shaders/particle.dsh";
}  // namespace

// The Look is held by reference and must outlive the effect. A count of 0 is raised to 1.
FXParticles::FXParticles(const Look& look)
    : look(look),
      count(std::max<uint8_t>(look.count, 1)),
      maxSpin(look.maxSpin),
      speed(look.speed),
      growth(look.growth),
      startSize(look.startSize),
      particles(count),
      renderMode(look.renderMode) {
    lifetime = look.lifetime;
    damage = look.damage;
    mesh.setPositions({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh.setTexCoords({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Two triangles that share the diagonal between corners 1 and 3.
    mesh.setIndices({0, 1, 3, 1, 2, 3});
}

// Velocities and spins are drawn here and left alone by resume, so resuming alone repeats the same
// spread.
void FXParticles::start() {
    Random& random = globalRandom();
    for (Particle& p : particles) {
        float z = random.symmetric(1.0f), y = random.symmetric(1.0f), x = random.symmetric(1.0f);
        vec3 dir(x, y, z);
        float length = glm::length(dir);
        // A vector too short to normalise becomes straight up, which avoids dividing by zero.
        dir = length > 1e-6f ? dir / length : vec3(0, 1, 0);
        p.position = dir * 0.5f;
        p.angle = random.unit() * kTwoPi;
        p.velocity = dir * speed * random.range(0.5f, 1.0f);
        p.spin = random.range(-maxSpin, maxSpin);
        p.size = startSize;
    }
}

void FXParticles::resume() {
    for (Particle& p : particles) {
        p.size = startSize;
        p.position = vec3(0.0f);
        p.angle = globalRandom().unit() * kTwoPi;
    }
    // Falling bursts change the drift as they run, so it must be restored or the next run would
    // begin already falling.
    drift = look.drift;
    if (look.shake > 0.0f) Camera::shakeActive(look.shake);
    if (look.sound) SoundSystem::get().playSoundAt(look.sound, position, look.volume);
}

void FXParticles::update(float dt) {
    FXEntity::update(dt);
    // Drift is shared by the whole burst: one step of 0.1 seconds lowers it by 5 before the
    // particles move.
    if (look.falls) drift.y -= kFallRate * dt;
    for (Particle& p : particles) {
        p.position += (p.velocity + drift) * dt;
        p.angle += p.spin * dt;
        p.size += growth * dt;
    }
    // Sets the drawing order to ascending z, which matters when depth is not used and later quads
    // cover earlier ones. Whole particles are moved, so each keeps its own velocity and spin.
    std::sort(particles.begin(), particles.end(),
              [](const Particle& a, const Particle& b) { return a.position.z < b.position.z; });
}

void FXParticles::render() {
    Camera* camera = Camera::active();
    if (!camera || !isDrawable(this) || !visible) return;
    if (GraphicsContext* graphics = GraphicsContext::instance()) graphics->setDepthMode(renderMode);
    // The material is fetched at the first draw and kept for later firings.
    if (!materialSet) {
        mesh.setMaterial(getMaterial(look.texture, kShader));
        materialSet = true;
    }
    // One facing, taken from the burst's centre, serves all its quads.
    quat facing = lookAlong(camera->transform.position - position, quat(vec3(0.0f)));
    for (const Particle& p : particles) {
        // Compares world height: an effect at 0.5 skips particles more than 1.5 below its centre.
        if (position.y + p.position.y < kLowestDrawn) continue;
        quat turn = facing * glm::angleAxis(p.angle, vec3(0, 0, 1));
        // Applied from right to left: the quad is scaled, turned about its own centre, then moved
        // into place.
        mat4 m = glm::translate(mat4(1.0f), position + p.position) * glm::mat4_cast(turn) *
                 glm::scale(mat4(1.0f), vec3(p.size));
        renderer.draw(mesh, m);
    }
}
