#pragma once
// The engine's own components and services, wired into a World.
class World;

// Registers every engine component under the name scene files use: Camera,
// BoxCollider, MeshCollider, Renderer, TextMesh, Canvas, RectTransform, Text,
// Image, Button, Animator, AudioSource. Safe to call more than once; it also runs
// by itself when the program starts, so no AddComponent<T>() can register an
// engine class under its C++ name first.
void RegisterEngineComponents();

// Hooks the UI button routing into the world's input phase and the draw list
// builder into its draw phase (replacing whatever was there), and registers the
// components.
void InstallEngineServices(World& world);
