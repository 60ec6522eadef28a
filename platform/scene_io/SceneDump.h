#pragma once
// The live scene as JSON, for the runner's dump-scene command: an array with one
// entry per line for each object (templates left out), in creation order:
//   {"path":"Canvas/MoneyText","name":"MoneyText","tag":"Untagged","active":true,
//    "position":[x,y,z],"scale":[x,y,z],"components":["RectTransform","Text"]}
// "active" is activity in the hierarchy; position and scale are world values.
#include <string>

std::string DumpSceneJson();
