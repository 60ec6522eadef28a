#pragma once
// The engine's own components and services, wired into a World.
#include <memory>

#include "platform/core/Boot.h"

class Engine;
class World;

// Starts a run: makes the Engine (current from now on), registers the engine's
// components and then the game's, wires the services into its World, and hands
// the Boot's scene files, assets root, preference store and audio device to
// their services. The game binary, the test harness and the benchmarks all
// start here.
std::unique_ptr<Engine> StartEngine(const Boot& boot = {});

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
