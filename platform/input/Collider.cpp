/*
 * Keeps a collider in a list held by the current Engine from Awake to OnDestroy, and works out its
 * world box afresh on request.
 */
#include "platform/input/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/BoxBounds.h"

LiveList<Collider>& Collider::List() { return Engine::Current().State<LiveList<Collider>>(); }

void Collider::Awake() { membership_.Join(List(), this); }

void Collider::OnDestroy() { membership_.Leave(); }

Bounds Collider::WorldBounds() const { return BoundsOf(Box(), PlacementOf(transform())); }
