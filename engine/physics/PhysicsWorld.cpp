/*
 * Forwards the public calls to PhysicsWorldImpl, so that code using the world needs no Bullet
 * headers.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace Engine {
PhysicsWorld::PhysicsWorld() : impl(std::make_unique<PhysicsWorldImpl>(*this)) {}

// Defaulted here because unique_ptr needs the complete PhysicsWorldImpl to delete it; that
// destructor also clears the world pointers of colliders and bodies still listed.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Find<PhysicsWorld>() : nullptr;
}

Vec3 PhysicsWorld::Gravity() const {
    return impl->Gravity();
}
void PhysicsWorld::SetGravity(Vec3 gravity) {
    impl->SetGravity(gravity);
}
void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    impl->SetLayerCollision(layerA, layerB, collide);
}
bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return impl->LayersCollide(layerA, layerB);
}
void PhysicsWorld::Step(float dt) {
    impl->Step(dt);
}

void PhysicsWorld::StepBulletOnly(float dt) {
    impl->StepBulletOnly(dt);
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask) {
    return impl->Raycast(origin, direction, maxDistance, hit, layerMask, queriesHitTriggers);
}

void PhysicsWorld::Adopt(Scene& scene) {
    // Skips inactive subtrees and components that already have a world, so a second call adds
    // nothing twice; Bullet objects follow at the next sync.
    for (GameObject* root : scene.Roots()) impl->Adopt(*root);
}

std::size_t PhysicsWorld::BodyCount() const {
    return impl->BodyCount();
}

std::size_t PhysicsWorld::DormantCount() const {
    // Applies pending joins and leaves first, unless a step or its reports are running.
    return impl->DormantCount();
}

void PhysicsWorld::ReserveSpares(std::size_t count) {
    // Adds to the stock: 10 and then 5 make 15 more spares.
    impl->ReserveSpares(count);
}

void PhysicsWorld::ReserveHeadroom() {
    impl->ReserveHeadroom();
}

std::size_t PhysicsWorld::SpareCount() const {
    return impl->SpareCount();
}
}  // namespace Engine
